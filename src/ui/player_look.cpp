/*
 * Turns a player's data into the picture, badge and text lines that screens show.
 */
#include "ui/player_look.h"

#include "services/http_req.h"

namespace niu {

Sprite* headOf(const userdata& player, Size size, Picture standIn) {
    return sprite(player.picture ? Picture(player.picture) : std::move(standIn), size);
}

void fetchHead(const userdata& player) {
    httpReq::getInstance()->loadImg(player.picUrl, std::to_string(player.uid));
}

void addVipBadge(Node* head, Vec2 offset, int tag) {
    // An earlier badge can only be found by its tag. Without one nothing is removed, and a second
    // call adds a second badge.
    if (tag != Node::kNoTag) head->removeChild(tag);
    place(head, sprite("room302_n.png"), Anchor::TopLeft, offset, {.z = 2, .tag = tag});
}

// The id is passed apart from the player, so it need not be the uid. Any sex other than kMale
// gives the female line.
std::vector<std::string> profileLines(const userdata& player, int shownId) {
    return {formatted("昵称:%s", player.nickname),
            formatted("ID :%d", shownId),
            player.sex == kMale ? "性别:男" : "性别:女",
            formatted("金币:%lld", player.coins),
            formatted("战绩:%d总/%d胜", player.games, player.wins),
            formatted("星券:%d", player.coupons),
            formatted("提示:%d", player.tips)};
}

}  // namespace niu
