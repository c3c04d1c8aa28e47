#include "lobby/private_lobby.h"

#include "app/myinfo.h"
#include "app/public_data.h"
#include "lobby/lobby_scene.h"
#include "lobby/private_room_dialogs.h"
#include "net/message_factory.h"
#include "net/messages/lobby_messages.h"
#include "services/audio_manage.h"
#include "tables/five_seat/room_scene.h"
#include "ui/alert_view.h"
#include "ui/forms.h"
#include "ui/loading.h"
#include "ui/news.h"
#include "ui/toast.h"
#include "ui/transitions.h"

namespace niu {
namespace {

enum Tag { kBackTag = 100, kCreateTag, kSearchTag };
enum Column { kNumberColumn, kNameColumn, kPlayersColumn, kLockColumn, kColumns };

constexpr float kRefreshSeconds = 10;

float columnWidth() {
    return visibleSize().width / float{kColumns};
}

template <class T>
void putInColumn(Node* row, Column column, T* node) {
    put(row, node, {(static_cast<float>(column) + 0.5f) * columnWidth(), row->height() / 2});
}

void goBack() {
    myTransition::transitionLetf(lobbyScene::createScene(kRoomsLobby));
}

void enterWith(const std::string& password) {
    Loading::show("进入房间中...");
    requestPrivateRoom(password);
}

}  // namespace

privateLobby::privateLobby() : rowSize_(width(), Picture("room87_n.png").height()) {
    place(this, sprite("b_n.jpg"), Anchor::Centre, {}, {.z = -100});
    const float listTop = addHeader(addTopBar());
    table_ =
        add(make<TableView>(static_cast<TableSource*>(this), Direction::Vertical, Size{width(), listTop}));
}

// This and the next give the height at which what they built ends.
float privateLobby::addTopBar() {
    Sprite* bar = place(this, sprite("duih2_n.png"), Anchor::Top);
    place(bar, nineSlice("duih3_n.png", {width(), Picture("duih3_n.png").height()}), Anchor::Bottom, {0, 12});

    constexpr float kShadow = 12;
    Box* items = place(this, box({width(), bar->height() - kShadow}), Anchor::Top);
    const auto wired = [this](Button* item, Tag tag) {
        return item->tagged(tag)->onTap(this, &privateLobby::buttonClicked);
    };
    Button* back =
        place(items, wired(button("room83_n.png", "room83_s.png"), kBackTag), Anchor::Left, {20, 0});
    Button* create =
        place(items, wired(button("an8_n.png", "an8_s.png"), kCreateTag), Anchor::Right, {-20, 0});
    place(create, sprite("wen23_n.png"), Anchor::Centre, {0, 2});
    Button* find = put(items, wired(button("room94_n.png", "room95_s.png"), kSearchTag),
                       create->bounds().at(Anchor::Left), Anchor::Right);
    roomNumberBox = put(items, editBox("sr2_n.png", "请输入房间ID", 12),
                        find->bounds().at(Anchor::Left) + Vec2{0, 2}, Anchor::Right);

    if (globals().layoutScale > 0.75f) {
        Sprite* title = put(items, sprite("duih4_n.png"), {2 * back->width(), 0}, Anchor::BottomLeft);
        put(title, sprite("sr1_n.png"), title->size().at({0.5f, 0.45f}));
    }
    return height() - bar->height() + kShadow;
}

float privateLobby::addHeader(float top) {
    const Picture strip("room93_n.png");
    Box* header = put(this, box({width(), strip.height()}), {0, top}, Anchor::TopLeft, {.z = -99});
    place(header, sprite(strip));
    putInColumn(header, kNumberColumn, label("房间ID", 30, kCream));
    putInColumn(header, kNameColumn, label("房间名", 30, kCream));
    putInColumn(header, kPlayersColumn, label("人数", 30, kCream));
    putInColumn(header, kLockColumn, label("密码", 30, kCream));
    for (int i = 1; i < kColumns; ++i)
        put(header, sprite("room93s_n.png"), {i * columnWidth(), strip.height() / 2});
    return top - strip.height();
}

Node* privateLobby::tableCellAtIndex(TableView*, size_t index) {
    const privateRoom& room = privateRoomList[index];
    Node* row = make<Node>(rowSize_);
    place(row, sprite("room87_n.png"));
    putInColumn(row, kNumberColumn, label(formatted("%d", room.roomNumber), 28));
    putInColumn(row, kNameColumn, label(room.roomName, 28)->fitWidth(columnWidth()));
    putInColumn(row, kPlayersColumn, label(formatted("%d/%d", room.playerCount, room.maxPlayers), 28));
    if (room.isLocked()) {
        putInColumn(row, kLockColumn, sprite("room96_n.png"));
    } else {
        putInColumn(row, kLockColumn, label("无", 28));
    }
    return row;
}

void privateLobby::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    getPrivateRoomList();
    schedule(&privateLobby::getPrivateRoomList, kRefreshSeconds);
}

void privateLobby::onKeyReleased(Key key) {
    if (key == Key::Back) goBack();
}

void privateLobby::buttonClicked(Widget* sender) {
    playClick();
    if (sender->tag() == kBackTag) return goBack();
    if (refuseOffline()) return;
    if (sender->tag() == kCreateTag) return createRoom::show();
    search();
}

void privateLobby::tableCellTouched(TableView*, size_t index) {
    if (index >= privateRoomList.size()) return;
    playClick();
    const privateRoom& room = privateRoomList[index];
    me().tableId = room.roomNumber;
    if (refuseOffline()) return;
    if (room.isLocked()) return inputPrivatePsw::show();
    gotoPrivateRoom();
}

void privateLobby::search() {
    unschedule(&privateLobby::getPrivateRoomList);
    const int64_t number = leadingNumber(roomNumberBox->text());
    Loading::show("搜索房间中...");
    sendMessage<searchPrivateRoomMsg>([number](searchPrivateRoomMsg& request) {
        request.roomNumber = std::in_range<int>(number) ? static_cast<int>(number) : 0;
    });
}

void privateLobby::getPrivateRoomList() {
    sendMessage<getRoomListMsg>();
}

void privateLobby::gotoPrivateRoom() {
    enterWith("");
}

void privateLobby::onMessage(Message& message) {
    Loading::remove();
    switch (message.cmd) {
        case createPrivateRoomMsg::kId:
            return message.failed() ? toast(message.text) : enterWith(globals().privateRoomPassword);
        case getRoomListMsg::kId: return onRoomList(message.as<getRoomListMsg>());
        case enterPrivateRoomMsg::kId:
            return message.failed() ? toast(message.text) : onEntered(message.as<enterPrivateRoomMsg>());
        case searchPrivateRoomMsg::kId:
            return message.failed() ? toast(message.text)
                                    : onRoomFound(message.as<searchPrivateRoomMsg>().room);
        case hasNewsMsg::kId: showNews(message.as<hasNewsMsg>());
    }
}

void privateLobby::onRoomList(const getRoomListMsg& reply) {
    if (reply.failed()) return;
    privateRoomList = reply.rooms;
    table_->reloadData();
}

void privateLobby::onRoomFound(const privateRoom& room) {
    me().tableId = room.roomNumber;
    if (room.isLocked()) return inputPrivatePsw::show();
    question(gotoPrivateRoom)->showOne(formatted("已找到房间“%s”，是否进入？", room.roomName));
}

void privateLobby::onEntered(const enterPrivateRoomMsg& reply) {
    // The reply does not name the room, by which the table finds its prices.
    me().roomId = kPrivateRoomId;
    myTransition::transitionRight(roomScene::createScene(
        roomScene::kPrivateRoom, {.players = reply.players, .baseStake = reply.baseStake}));
}

}  // namespace niu
