/*
 * Builds the table's screen and carries it from construction to exit. The constructor lays out
 * background, labels and managers through showUI and then merely records the arriving players;
 * their widgets appear when the entering transition has finished, which is also when a snapshot is
 * requested. The dialogs for a lost seat or a lost connection lead back through turnToLobby, which
 * tells the server and changes the scene. A static pointer names the newest table, so an older one
 * must not clear it on its way out.
 */
#include "tables/five_seat/room_scene.h"

#include "app/broadcasts.h"
#include "app/local_info.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "net/message_factory.h"
#include "net/messages/table_messages.h"
#include "services/audio_manage.h"
#include "tables/chat/chat_manage.h"
#include "tables/five_seat/card_manage.h"
#include "tables/five_seat/count_down_manage.h"
#include "tables/five_seat/op_manage.h"
#include "tables/five_seat/settlement_manage.h"
#include "tables/five_seat/user_info_manage.h"
#include "ui/alert_view.h"
#include "ui/navigation.h"
#include "ui/toast.h"
#include "ui/transitions.h"

namespace niu {
namespace {

constexpr int kBackgroundZ = -100;
constexpr int kOnBackgroundZ = -99;
constexpr int kButtonsTag = 100;

}  // namespace

roomScene::roomScene(Kind kind, const Arrival& arrival)
    : roomKind(kind),
      geometry(visibleSize(), getBackCard()->size(), Picture("room9_n.png").size(), globals().cardScale),
      boardTask(arrival.boardTask),
      baseStake(arrival.baseStake) {
    instance_ = this;
    // Comes before the players are added: if a uid appears twice, addPlayer removes the first
    // entry's widgets and cards, which needs cards_ to exist.
    showUI();
    for (const userdata& player : arrival.players) addPlayer(player);
}

roomScene::~roomScene() {
    // The table id belongs to the newer table, if there is one.
    if (getInstance() != this) return;
    instance_ = nullptr;
    me().tableId = 0;
}

void roomScene::showUI() {
    addTable();
    // Low enough for the top bar to come down without covering a task.
    tasks_ = put(this, make<TaskBoard>(), screenAt(Anchor::Top) - Vec2{0, 160}, {.z = kOnBackgroundZ});
    // Hidden and not left out, so other code can call tasks_ without asking for the kind of room.
    tasks_->setVisible(roomKind == kMatchedRoom);
    stakeLabel_ = place(this, label("", 24), Anchor::TopLeft, {10, -10}, {.z = kOnBackgroundZ});

    chartButton_ =
        place(this, button("px_n.png", "px_s.png")->onTap([this] { showPaixing(); }), Anchor::TopRight);
    // Placed from the button's width, so the button has to exist first. The time ends 20 to the
    // left of it.
    timeLabel_ = place(this, label("", 24), Anchor::TopRight, {-20 - chartButton_->width(), -10});
    // Called once by hand so that the label has a text before the scheduled update, which comes
    // every 60 seconds.
    updateTime();
    schedule(&roomScene::updateTime, 60);
    addManagers();
}

// The seats keep to the screen's edges, so on a wide screen the table stretches to reach them.
void roomScene::addTable() {
    constexpr float kDrawnForWidth = 1280;
    Sprite* table = place(this, sprite("room1_n.jpg"), Anchor::Centre, {}, {.z = kBackgroundZ});
    // Stretches sideways only. A screen 1600 wide gives 1600 / 1280 = 1.25, while one of 1024
    // would give 0.8 and is held at 1.
    table->setScale(std::max(1.0f, width() / kDrawnForWidth), 1);
    place(this, sprite("table_emblem.png"), Anchor::Centre, {0, -6}, {.z = kBackgroundZ});
}

// Message and seat handlers call straight through these references, so they are set during
// construction, before any message can be handled.
void roomScene::addManagers() {
    cards_ = add(cardManage::cardNode(*this));
    buttons_ = add(opManage::opNode(*this), {.tag = kButtonsTag});
    clock_ = add(countDownManage::cdNode(geometry.aboveMyCards(26 + Picture("an5_n.png").height())));
    settlement_ = add(settlementManage::smNode(*this), {.z = 1});
    // These two stay in front of the banker's flag, which comes later at z 1.
    infoCard_ = add(userInfoManage::umNode(), {.z = 2});
    chat_ = add(chatManage::chatNode(), {.z = 2});
}

void roomScene::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    // Draws the players recorded by the constructor. On a return to the table there are none yet,
    // and the snapshot requested below brings them.
    showAllPlayerInTable();
    me().returnToTable = false;
    sendMessage<getTableInfoMsg>();
    tasks_->showBoardTaskInfo(boardTask);
    // The constructor stored the number without a label text. Filling the label now also settles
    // its bounds, from which the room number below takes its place.
    setBaseStake(baseStake);
    if (roomKind == kPrivateRoom)
        put(this, label(formatted("房间ID:%d", me().tableId), 24), stakeLabel_->bounds().origin,
            Anchor::TopLeft);
    // The flag is cleared as it is read, so the tip shows once per automatic match.
    if (std::exchange(globals().autoMatch, false)) scheduleOnce(&roomScene::showAutoMatchTip, 0.3f);
    audioManage::playMusic("backmusic.mp3");
    observe(kUpdateMyInfo, &roomScene::updateAllPlayerMoney);
}

void roomScene::onExitTransitionDidStart() {
    audioManage::stopMusic();
    // A scheduled readycmd must not run for a table that is being left.
    unschedule(&roomScene::readycmd);
    BaseLayer::onExitTransitionDidStart();
}

void roomScene::onKeyReleased(Key key) {
    if (key == Key::Back) buttons_->turnBackClicked();
}

void roomScene::onSocketDisconnected() {
    stopHeartBeat();
    AlertView::create()
        ->setPositiveButton([this] { reStartSocket(); })
        ->setNegativeButton([this] { turnToLobby(); })
        ->showOne("您的网络已经断开，是否重连？");
}

// Does not wait for the reply to the leave request; the scene changes at once. A private room
// returns to its own lobby.
void roomScene::turnToLobby() {
    sendMessage<leaveMsg>();
    myTransition::transitionLetf(roomKind == kPrivateRoom ? navigation().privateLobbyScene()
                                                          : navigation().lobbyScene(kRoomsLobby));
}

// Offers a single button, so the way on is turnToLobby, which sends a leave request even if the
// seat is already gone.
void roomScene::showDialogToLobby(const std::string& text) {
    AlertView::create()->setPositiveButton([this] { turnToLobby(); })->showOne(text, this);
}

void roomScene::showPaixing() {
    chartButton_->setVisible(false);
    if (child(kChartTag)) return;
    // It takes its own touches, which would otherwise reach the seats and buttons under it.
    Button* chart = button("px2_n.png", "px2_n.png")->onTap([this] { hidePaixing(); });
    const Vec2 edge = screenAt(Anchor::Right);
    // Starts one chart width beyond the right edge and slides in: a chart 300 wide begins 300
    // outside the screen.
    put(this, chart, edge + Vec2{chart->width(), 0}, Anchor::Right, {.z = kOverlayZ, .tag = kChartTag});
    chart->run(act::moveTo(0.15f, edge));
}

// Also brings back the button that showPaixing hid. The result lets a caller know whether there
// was a chart to close.
bool roomScene::hidePaixing() {
    if (!child(kChartTag)) return false;
    removeChild(kChartTag);
    chartButton_->setVisible(true);
    return true;
}

void roomScene::closeInfoCard() {
    infoCard_->reset();
}

void roomScene::showChat() {
    chat_->show(chatManage::kFiveSeat);
}

void roomScene::updateTime() {
    timeLabel_->setText(localInfo::getNowTime());
}

// Sets number and label together, so later changes of the stake should come through here.
void roomScene::setBaseStake(int stake) {
    baseStake = stake;
    stakeLabel_->setText(formatted("底注:%d", stake));
}

void roomScene::showAutoMatchTip() {
    toast("亲，您的金币已经超过房间限制，已进入更高场次进行游戏！");
}

}  // namespace niu
