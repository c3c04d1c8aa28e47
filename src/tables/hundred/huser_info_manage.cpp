/*
 * Turns the user's own data, a banker's or a list row's into lines of text and passes them to
 * `reopen` with a font size, a point and a corner. The constructor places the card by that corner
 * and spreads the lines evenly down it. A touch off the card fades the popup out and removes it.
 */
#include "tables/hundred/huser_info_manage.h"

#include "app/myinfo.h"
#include "net/messages/blocks.h"
#include "ui/player_look.h"

namespace niu {
namespace {

constexpr Size kPadding{48, 28};

}  // namespace

void HuserInfoManage::showMy(Vec2 point, Corner corner) {
    reopen(profileLines(me(), me().uid), 24, point, corner);
}

void HuserInfoManage::showBanker(const HbankerInfo& banker, Vec2 point, Corner corner) {
    std::vector<std::string> lines = profileLines(banker, banker.shownId);
    lines.push_back(formatted("当庄剩余:%d次", banker.bankerTimes));
    reopen(lines, 22, point, corner);
}

void HuserInfoManage::showInfo(const HplayerInfo& row, Vec2 point, Corner corner) {
    userdata player;
    player.nickname = row.nickname;
    player.coins = row.coins;
    player.profileJson = row.profileJson;
    parseProfile(player);
    reopen(profileLines(player, player.shownId), 24, point, corner);
}

HuserInfoManage::HuserInfoManage(const std::vector<std::string>& lines, float fontSize, Vec2 cardPoint,
                                 Corner cardCorner) {
    const bool right = cardCorner == kTopRight || cardCorner == kBottomRight;
    const bool top = cardCorner == kTopRight || cardCorner == kTopLeft;
    infoCard = add(sprite("bai306_n.png"));
    infoCard->setFlippedX(!right);
    infoCard->setFlippedY(!top);
    // The two flags act as fractions of the card's size: `kTopRight` gives {1, 1}, so the full
    // width and height are subtracted and the top right corner lands on the point.
    const Vec2 origin = cardPoint - infoCard->size().at({right, top});
    setCorner(*infoCard, {origin.x, std::max(0.0f, std::min(origin.y, height() - infoCard->height()))});

    const Size inside = infoCard->size() - kPadding;
    const float step = inside.height / static_cast<float>(lines.size());
    // Half the padding and half a row below the top edge: a card 228 high with four lines has rows
    // of 50 and starts at 228 - 39 = 189.
    Vec2 start{kPadding.width / 2, infoCard->height() - (kPadding.height + step) / 2};
    for (const std::string& line : lines) {
        put(infoCard.get(), label(line, fontSize, kCream)->fitWidth(inside.width), start, Anchor::Left);
        start.y -= step;
    }
}

void HuserInfoManage::touchBegan(const Touch& touch) {
    if (!infoCard->hitTest(touch.position)) hideit();
}

void HuserInfoManage::hideit() {
    // A fade that is already running is left alone, so further touches don't start it again.
    if (!hasActions()) run(act::sequence({act::fadeOut(0.1f), act::removeSelf()}));
}

}  // namespace niu
