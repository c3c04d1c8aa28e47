// Who sits where at the five-seat table, and the widgets that show them.

#include "app/myinfo.h"
#include "app/public_data.h"
#include "shop/quick_buy.h"
#include "tables/five_seat/card_manage.h"
#include "tables/five_seat/room_scene.h"
#include "tables/five_seat/user_info_manage.h"
#include "ui/player_look.h"

namespace niu {
namespace {

constexpr int kCoinsLabelTag = 100;
// Above the table at -100 but negative, so that the picture lies behind the frame around it.
constexpr int kPictureZ = -50;
constexpr int kTagsPerSeat = 10;

// Seat 3 with kCoins, which is 4, gives 34. Dividing by ten returns the seat, which
// playerBtnClicked relies on, so a widget number must stay below ten.
int seatTag(int seat, int widget) {
    return seat * kTagsPerSeat + widget;
}

// Guards the array of positions against the -1 that getSeatIdByUid returns for an unknown player.
bool isSeat(int seat) {
    return seat >= 0 && seat < kSeats;
}

// For the own uid findPlayer returns this record and not the map entry, so fresh values must be
// copied here to be seen.
void copyToOwnRecord(const userdata& player) {
    myinfo& own = me();
    own.playerStatus = player.playerStatus;
    own.seat = player.seat;
    own.coins = player.coins;
    own.rankScore = player.rankScore;
    own.profileJson = player.profileJson;
    own.tips = player.tips;
    own.games = player.games;
    own.wins = player.wins;
    own.shownId = player.shownId;
}

}  // namespace

void roomScene::addPlayer(const userdata& player) {
    // Removing an earlier entry first lets a repeated player replace it and not count twice
    // towards the limit. At a full table a further player is dropped before the own record is
    // touched.
    delPlayer(player.uid);
    if (playerMap.size() >= kSeats) return;
    if (player.uid == me().uid) copyToOwnRecord(player);
    playerMap[player.uid] = player;
}

void roomScene::delPlayer(int uid) {
    // The seat must be looked up before the entry is erased, as the tags of the widgets derive
    // from it. An unknown uid gives -1 and nothing is removed.
    if (const int seat = getSeatIdByUid(uid); isSeat(seat)) {
        removeOnePlayerInTable(seat);
        removeChild(kMultipleTag + seat);
        if (uid == bankerUid) removeChild(kBankerTag);
    }
    playerMap.erase(uid);
}

// Clears seat widgets, cards and records. Unlike delPlayer it does not touch the multiples or the
// banker's flag.
void roomScene::delAllPlayer() {
    removeAllPlayerInTable();
    playerMap.clear();
}

// Null for anyone not in the map, the own player included, even though the own record always
// exists. A pointer to another player ends with the erasing of that entry, so it must not be kept
// across delPlayer or addPlayer.
userdata* roomScene::findPlayer(int uid) {
    const auto found = playerMap.find(uid);
    if (found == playerMap.end()) return nullptr;
    return uid == me().uid ? &me() : &found->second;
}

userdata* roomScene::findPlayerbyseatid(int seat) {
    // Goes through findPlayer so that the own seat again yields the own record.
    for (const auto& [uid, player] : playerMap)
        if (player.seat == seat) return findPlayer(uid);
    return nullptr;
}

int roomScene::getSeatIdByUid(int uid) const {
    const auto found = playerMap.find(uid);
    return found == playerMap.end() ? -1 : found->second.seat;
}

// Gives the position under which the seat was last drawn. Removing the seat's widgets resets it to
// kNoPos, which other methods read as not on screen.
PosID roomScene::getPosIdBySeatId(int seat) const {
    return isSeat(seat) ? setPosMap[seat] : kNoPos;
}

void roomScene::showAllPlayerInTable() {
    for (const auto& [uid, player] : playerMap) showOnePlayerInTable(uid);
}

void roomScene::showOnePlayerInTable(int uid) {
    const int seat = getSeatIdByUid(uid);
    // Positions are relative to the own seat. It comes from the map if the own player is seated
    // there, else from the own record.
    const PosID pos = posOfSeat(seat, findPlayer(me().uid) ? getSeatIdByUid(me().uid) : me().seat);
    if (pos == kNoPos) return;
    // Makes redrawing repeatable. It also resets the seat's position, so the new one has to be
    // stored after it.
    removeOnePlayerInTable(seat);
    setPosMap[seat] = pos;

    const userdata& player = *findPlayer(uid);
    Button* frame = button("room9_n.png", "room9_n.png")->onTap(this, &roomScene::playerBtnClicked);
    put(this, frame, geometry.boxCenter(pos), {.tag = seatTag(seat, kBox)});
    if (player.vip == 1) addVipBadge(frame, {-2, 0});

    addNickname(player.nickname, seat, pos);
    addCoinsBox(seat, pos);
    // Needs both the stored position and the coins box, whose label is still empty until now.
    updateOnePlayerMoney(uid);
    addPicture(player, seat, pos);
}

// On a dark plate, since some names stand on the table's gold rim. A long name keeps its size and is cut
// short; the info card shows it whole.
void roomScene::addNickname(const std::string& nickname, int seat, PosID pos) {
    Label* name = label(nickname, 20)->cutAt(1.4f * geometry.boxSize.width, Align::Centre);
    // The plate is never narrower than the box. With a box 100 wide, a name of 60 would need 78
    // and gets 100, and a name cut at 140 gets 158.
    Widget* plate = nineSlice("name_plate.png", {std::max(name->width() + 18, geometry.boxSize.width), 28});
    place(plate, name, Anchor::Centre, {0, 1});
    if (pos == kOwnPos) plate->setScale(globals().tileScale);
    put(this, plate, geometry.boxCenter(pos) + Vec2{0, geometry.boxSize.height / 2}, Anchor::Bottom,
        {.tag = seatTag(seat, kNickname)});
}

void roomScene::addCoinsBox(int seat, PosID pos) {
    const bool own = pos == kOwnPos;
    Sprite* holder = sprite(own ? "room12_n.png" : "room11_n.png");
    Vec2 top = geometry.boxCenter(pos) - Vec2{0, geometry.boxSize.height / 2};
    // The room for the figures starts at 16 and is 22 narrower than the holder: 98 for a holder
    // 120 wide.
    Rect figures{{16, 0}, holder->size() - Size{22, 0}};
    if (own) {
        const float scale = globals().tileScale;
        holder->setScale(scale);
        top += Vec2{scale < 1 ? 16 : 0, 4};
        const Sprite* coin = place(holder, sprite("room14_n.png"), Anchor::Left);
        const Button* plus =
            place(holder, button("room13_n.png")->onTap([this] { addMoneyBtnClicked(); }), Anchor::Right);
        // The figures fit between coin and plus button with a gap of 2 on either side. With a
        // holder of 160 and both pictures 30 wide they start at 32 and get 96.
        figures = {{coin->width() + 2, 0}, holder->size() - Size{coin->width() + plus->width() + 4, 0}};
    } else {
        put(holder, sprite("room10_n.png"), holder->size().at(Anchor::Left));
    }
    // Created empty; updateOnePlayerMoney finds it by its tag inside the holder and writes the
    // amount.
    put(holder, label("", own ? 20 : 18)->fitWidth(figures.size.width), figures.at(Anchor::Left),
        Anchor::Left, {.tag = kCoinsLabelTag});
    put(this, holder, top, Anchor::Top, {.tag = seatTag(seat, kCoins)});
}

void roomScene::addPicture(const userdata& player, int seat, PosID pos) {
    put(this, headOf(player, geometry.boxSize - Size{18, 18}), geometry.boxCenter(pos) + Vec2{0, 2},
        {.z = kPictureZ, .tag = seatTag(seat, kPicture)});
    // The picture arrives later in httpReqImg, which then changes the sprite put up here.
    if (!player.getImg()) fetchHead(player);
}

void roomScene::httpReqImg(const httpRspImg& reply) {
    const int uid = static_cast<int>(leadingNumber(reply.tag));
    // The own picture is kept even if the own player is not on screen at the moment.
    if (uid == me().uid) me().saveImg(reply.image);
    // The player may have left while the picture was loading. A position other than kNoPos also
    // means that the uid is in the map, so findPlayer below cannot return null.
    if (posOf(uid) == kNoPos) return;
    findPlayer(uid)->saveImg(reply.image);
    if (auto* picture = child<Sprite>(seatTag(getSeatIdByUid(uid), kPicture)))
        picture->setPicture(reply.image);
}

// The seat must be a valid index, which callers check or get from a loop over the seats. The old
// position goes to the card manager while kNoPos takes its place.
void roomScene::removeOnePlayerInTable(int seat) {
    cards_->removePlayerCard(std::exchange(setPosMap[seat], kNoPos));
    for (const int widget : {kBox, kPicture, kNickname, kCoins}) removeChild(seatTag(seat, widget));
}

void roomScene::removeAllPlayerInTable() {
    for (int seat = 0; seat < kSeats; ++seat) removeOnePlayerInTable(seat);
}

void roomScene::updateOnePlayerMoney(int uid) {
    // Passing this check means that the player is in the map, so the record read below exists.
    if (posOf(uid) == kNoPos) return;
    if (Node* holder = child(seatTag(getSeatIdByUid(uid), kCoins)))
        holder->child<Label>(kCoinsLabelTag)->setText(formatted("%lld", findPlayer(uid)->coins));
}

void roomScene::updateAllPlayerMoney() {
    for (const auto& [uid, player] : playerMap) updateOnePlayerMoney(uid);
}

void roomScene::playerBtnClicked(Widget* sender) {
    // A frame is tagged with kBox, so 31 / 10 gives seat 3. If that seat has no player, nothing
    // opens.
    const int seat = sender->tag() / kTagsPerSeat;
    if (const userdata* player = findPlayerbyseatid(seat))
        infoCard_->showInfo(*player, getPosIdBySeatId(seat), getBoxCenterBySeatid(seat));
}

void roomScene::addMoneyBtnClicked() {
    const product* goods = quickBuyProduct(globals().getRoomConfigByRoomid(me().roomId));
    // Without a product for this room the tap does nothing.
    if (!goods) return;
    // Both texts take the price as a string first and the number of coins second; a changed
    // wording must keep that order for the call below.
    const char* terms = goods->isOnPhoneBill() ? "通过手机话费支付%s购买%d金币?" : "支付%s购买%d金币?";
    shop().fastPay(goods->name, formatted(terms, goods->price, goods->exchangenum));
}

}  // namespace niu
