#pragma once

#include <map>

#include "app/userdata.h"
#include "tables/cards/card_sprites.h"
#include "tables/five_seat/choose_bar.h"
#include "tables/five_seat/seat_geometry.h"
#include "tables/five_seat/task_board.h"
#include "ui/base_layer.h"

namespace niu {

class cardManage;
class chatManage;
class countDownManage;
class opManage;
class settlementManage;
class userInfoManage;
struct callBankerMsg;
struct chatMsg;
struct confirmBankerMsg;
struct exchangeTableMsg;
struct getTableInfoMsg;
struct getTipsMsg;
struct kickoutGameMsg;
struct leaveMsg;
struct loginGameMsg;
struct openCardMsg;
struct openMyCardMsg;
struct readyMsg;
struct setMulMsg;
struct startGameMsg;

enum FiveSeatPlayerStatus { kPlayerReady = 3, kPlayerInHand = 4, kPlayerFinished = 5 };
enum FiveSeatTableStatus { kTableCalling = 2, kTableMultiples = 3, kTablePicking = 4 };

/// Whether a hand counts without any picking.
constexpr bool isBigCardType(int type) {
    return type == CardTypeBomb || type == CardTypeFiveFlower || type == CardTypeFiveSmall;
}

/// The five-seat Niu-Niu table. The server decides everything and may skip or repeat any step, so each
/// handler acts on the state that it finds. Its code is split into the screen (room_scene.cpp), the seats,
/// the messages about the table, and the hand with its bidding and its picking.
class roomScene : public BaseLayer {
    CardSheet cardSheet_;  // First, since the geometry measures a card.

public:
    enum Kind { kPrivateRoom = 1, kMatchedRoom = 2 };

    /// What the reply to a seat request says; empty for a return to the table.
    struct Arrival {
        std::vector<userdata> players{};
        BoardTask boardTask{};
        int baseStake = 0;
    };

    roomScene(Kind kind, const Arrival& arrival);
    ~roomScene() override;
    static Scene* createScene(Kind kind, const Arrival& arrival) {
        return sceneOf(make<roomScene>(kind, arrival));
    }
    static roomScene* getInstance() { return instance_; }

    // What the table's own nodes read and call.

    const Kind roomKind;
    const SeatGeometry geometry;
    std::vector<playerInfo> handPlayers;  ///< In the order of the deal.
    ChosenCards chooseCards{};
    std::array<int16_t, 4> mulOptions{};

    PosID getPosIdBySeatId(int seat) const;
    Vec2 getPosBySeatid(int seat) const { return geometry.cardOrigin(getPosIdBySeatId(seat)); }
    Vec2 getBoxCenterBySeatid(int seat) const { return geometry.boxCenter(getPosIdBySeatId(seat)); }
    PosID posOf(int uid) const { return getPosIdBySeatId(getSeatIdByUid(uid)); }

    CardType getCardtype() const;
    bool isChosen(cardCode code) const;
    bool hasChosenThree() const;
    void chooseCard(cardCode code);
    void unChooseCard(cardCode code);
    void showBeBankerUI();

    /// Whether the chart of hand types was shown.
    bool hidePaixing();
    void closeInfoCard();
    void showChat();
    void turnToLobby();

private:
    /// A player's widgets are tagged with ten times the seat plus one of these.
    enum SeatWidget { kBox = 1, kPicture, kNickname, kCoins };
    enum Tag {
        kCalledTag = 110,    // Plus the seat.
        kDeclinedTag = 115,  // Plus the seat.
        kBankerTag = 120,
        kMultipleTag = 130,  // Plus the seat.
        kChooseBarTag = 140,
        kCoinRainTag = 151,
        kCouponRainTag,
        kChartTag,
    };

    // The screen.
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onKeyReleased(Key key) override;
    void onSocketDisconnected() override;
    void httpReqError(const httpRspMsg&) override {}
    void showUI();
    void addTable();
    void addManagers();
    void showPaixing();
    void updateTime();
    void setBaseStake(int stake);
    void showAutoMatchTip();
    void showDialogToLobby(const std::string& text);

    // The seats.
    void addPlayer(const userdata& player);
    void delPlayer(int uid);
    void delAllPlayer();
    userdata* findPlayer(int uid);
    userdata* findPlayerbyseatid(int seat);
    int getSeatIdByUid(int uid) const;
    void showOnePlayerInTable(int uid);
    void showAllPlayerInTable();
    void removeOnePlayerInTable(int seat);
    void removeAllPlayerInTable();
    void addNickname(const std::string& nickname, int seat, PosID pos);
    void addCoinsBox(int seat, PosID pos);
    void addPicture(const userdata& player, int seat, PosID pos);
    void httpReqImg(const httpRspImg& reply) override;
    void updateOnePlayerMoney(int uid);
    void updateAllPlayerMoney();
    void playerBtnClicked(Widget* sender);
    void addMoneyBtnClicked();

    // Messages about the table.
    void onMessage(Message& message) override;
    void onLogin(const Message& reply);
    void onQuickMatch(const Message& reply);
    void onTableChanged(const exchangeTableMsg& reply);
    void onSeated(const loginGameMsg& reply);
    void onReady(const readyMsg& reply);
    void onChat(const chatMsg& push);
    void onMagicFace(const chatMsg& push);
    void onLeft(const leaveMsg& reply);
    void onKicked(const kickoutGameMsg& push);
    void onSnapshot(const getTableInfoMsg& snapshot);
    void seatFromSnapshot(const std::vector<userdata>& players);
    void resumeWaiting();
    void resumeMyTurn();
    void resumePicking();

    // The hand's beginning and end.
    void onHandMessage(Message& message);
    void onDeal(const startGameMsg& push);
    void onSettlement(const gameOverMsg& push);
    void showTaskRewards(const gameOverMsg& settlement);
    void gameoverManage();
    void readycmd();

    // The bidding.
    void onBankerCall(const callBankerMsg& push);
    void onBankerConfirmed(const confirmBankerMsg& push);
    void onMultiple(const setMulMsg& push);
    void showBeBankerFlag(int uid, bool called);
    void blinkBankerFlags();
    void removeBankerFlags();
    void playBankerTick();
    void showTheBankerAnimation(int uid, bool animate);
    void showMultiple();
    void showMulNum(int uid, int multiple);
    void removeMulNums();

    // The picking.
    void onLastCards(const openMyCardMsg& push);
    void onHint(const getTipsMsg& reply);
    void onOpened(const openCardMsg& push);
    void startPicking();
    void stopPicking();
    void showChooseBar();
    void showChosenCards();
    void showChooseResult(int type);
    void showNoBull();
    void showBigCardType(int type);
    void showResultText(std::string_view text, bool bull);
    void showTipsCost(int cost);

    static inline roomScene* instance_ = nullptr;

    Ref<cardManage> cards_;
    Ref<opManage> buttons_;
    Ref<countDownManage> clock_;
    Ref<settlementManage> settlement_;
    Ref<userInfoManage> infoCard_;
    Ref<chatManage> chat_;
    Ref<TaskBoard> tasks_;  ///< Hidden in a private room.
    Ref<Label> stakeLabel_;
    Ref<Label> timeLabel_;
    Ref<Button> chartButton_;

    /// The seated players by user id. Of the own entry only the seat counts, which the own record may lose
    /// to any message while the widgets still stand there; the rest is in `myinfo`.
    std::map<int, userdata> playerMap;
    std::array<PosID, kSeats> setPosMap{};
    BoardTask boardTask;
    CardTypeTask cardTypeTask;
    int baseStake = 0;
    int bankerUid = 0;
    int topBarShowCount = 0;
};

}  // namespace niu
