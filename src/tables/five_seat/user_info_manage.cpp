/*
 * Shows one card at a time with a player's profile lines, the price of an emoticon and a row of
 * emoticons to tap. targetUid carries the card's player from showInfo to the tap, which sends a
 * chat message to that uid and closes the card.
 */
#include "tables/five_seat/user_info_manage.h"

#include "app/myinfo.h"
#include "app/public_data.h"
#include "net/message_factory.h"
#include "net/messages/table_messages.h"
#include "ui/player_look.h"

namespace niu {
namespace {

constexpr const char* kEmoticons[] = {"cegicon.png", "lgicon.png", "spjicon.png", "mgicon.png", "zqicon.png"};
constexpr float kEmoticonGap = 10;

}  // namespace

void userInfoManage::reset() {
    targetUid = 0;
    removeAllChildren();
}

void userInfoManage::showInfo(const userdata& player, PosID pos, Vec2 boxCenter) {
    // Must come before the uid is stored, because it sets targetUid to 0.
    reset();
    targetUid = player.uid;

    // The picture's pointer is on its left edge, a quarter from the top.
    Widget* card = imageView("txk_n.png");
    const bool toTheLeft = isOnRight(pos);
    card->setTouchable(true);
    card->setFlippedX(toTheLeft);
    card->setFlippedY(pos == kOwnPos);
    // Shifts the card by a quarter of its height to bring the pointer level with the box's centre:
    // a card 200 high goes down 50, or up 50 at the own seat, where the flip puts the pointer in
    // the lower half.
    const Vec2 offset{toTheLeft ? -40 : 40, card->height() / (pos == kOwnPos ? 4 : -4)};
    put(this, card, boxCenter + offset, toTheLeft ? Anchor::Right : Anchor::Left);

    LinearBox* list = column(card->size() - Size{50, 32});
    // Of the 50 taken off the width, 32 goes to the pointer's side and 18 to the other.
    place(card, list, Anchor::Left, {toTheLeft ? 18 : 32, 0});
    addLines(list, player);
    addEmoticons(list);
}

void userInfoManage::addLines(LinearBox* list, const userdata& player) {
    for (const std::string& line : profileLines(player, player.shownId)) {
        Box* holder = list->append(box({list->width(), 35}));
        place(holder, label(line, 24, kCream)->fitWidth(list->width()), Anchor::Left);
    }
}

void userInfoManage::addEmoticons(LinearBox* list) {
    Sprite* plaque = list->append(sprite("txk1_n.png"), {.top = 6, .bottom = 8});
    // If the room has no configuration, the plaque stays without a price.
    if (const roomConfig* room = globals().getRoomConfigByRoomid(me().roomId))
        place(plaque, label(formatted("使用一次魔法表情%d金币", room->magiccoin), 16));

    LinearBox* icons = list->append(row({list->width(), Picture(kEmoticons[0]).height()}));
    int kind = 0;
    for (const char* picture : kEmoticons) {
        Widget* icon = icons->append(imageView(picture), {.right = kEmoticonGap});
        // Tags run from 1 to 5 in the order of kEmoticons and are sent as the message's content,
        // so reordering the pictures changes what a tap sends.
        icon->setTag(++kind);
        icon->setTouchHandler([this](Widget* sender, TouchPhase) { onMagicImage(sender); });
    }
}

void userInfoManage::onMagicImage(Widget* sender) {
    // The own card has the icons too, but a tap on them sends nothing and leaves the card open.
    if (targetUid <= 0 || targetUid == me().uid) return;
    sendMessage<chatMsg>([&](chatMsg& message) {
        message.target = targetUid;
        message.kind = chatMsg::kMagicFace;
        message.content = formatted("%d", sender->tag());
    });
    // Comes after the message is filled, since it removes the card that holds the sender and
    // clears the target.
    reset();
}

}  // namespace niu
