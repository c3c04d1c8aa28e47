#pragma once

#include "dragontiger/net/dt_records.h"
#include "ui/base_layer.h"

namespace niu {

class DTBetArea;
class DTChatView;
class DTChipManager;
class DTInfoView;
class DTLushuView;
struct DTGameOverPacket;
struct DTGetTableInfoPacket;
struct DTPlayerBetPacket;
struct DTReqBeBankerPacket;
struct DTUserBetPacket;

/// The dragon-tiger table. Everybody bets on dragon, tie or tiger against a banker from a queue, and the
/// server runs the rounds. The table has a connection and a command table of its own while it is on screen.
class DTGameScene : public BaseLayer {
public:
    DTGameScene();
    ~DTGameScene() override;

    static Scene* createScene() { return sceneOf(make<DTGameScene>()); }

private:
    // dt_game_layout.cpp
    void addBetRow(Node* root);
    void addCornerPanels(Node* root);
    void addPlayerBar(Node* root);
    void addChipBar(Node* root, float bottom);
    void addBankerSeat(Node* root);
    void addClock(Node* root, float top);
    void addTopButtons(Node* root);
    void addBankerRounds(Node* root, float bottom);
    void showTouchTips();

    // dt_game_scene.cpp: the connection, the way in and out, and what is not about the round
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onKeyReleased(Key key) override;
    void onSocketConnected() override;
    void onSocketConnecting() override;
    void onSocketDisconnected() override;
    void onResume() override;
    void onPause() override;
    void reStartSocket() override;
    void startHeartBeat() override;
    void sendHeartBeat() override;
    void onMessage(Message& message) override;
    void onFailure(Message& message);
    // These two take what has not failed: the steps to a seat, and all that follows.
    void onSeatMessage(Message& message);
    void onTableMessage(Message& message);
    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqImg(const httpRspImg& reply) override;

    void onUpdateUserInfo();
    void onMyHeadTouch();
    void onBankerHeadTouch() { showCard(banker, true); }
    void showChatView();
    void showCard(const DTplayerInfo& player, bool showBankerTimes);
    void onBuyMoneyClick();
    void alertAndLeave(const std::string& text);
    void onBackClick();
    void exitDTGame();

    // dt_game_round.cpp
    void handlerGetTableInfo(const DTGetTableInfoPacket& snapshot);
    void updateClockStatus(int seconds);
    void updateClock();
    void clearTable();
    void onBetRectTouch(DTSide side, Vec2 point);
    void handlerUserBet(const DTUserBetPacket& reply);
    void handlerPlayerBet(const DTPlayerBetPacket& push);
    void handlerGameOver(const DTGameOverPacket& push);
    void notifyOver(DTSide winner, int64_t ownWin);
    void showTotals(const DTAmounts& totals, const DTAmounts& figures);
    void showOwnBets(const DTAmounts& bets);
    /// Null for a number that is no area's.
    DTBetArea* area(int side) const;

    // dt_game_bank.cpp
    bool isBanker() const;
    void updateBanker(const DTplayerInfo& info);
    void handlerChangeBank(const DTplayerInfo& info);
    void handlerReqBeBanker(const DTReqBeBankerPacket& reply);
    void onReqBankerClick(Widget* sender);
    /// `applied`: the player is the banker or waits to be.
    void setApplied(bool applied);
    void updateBankerControls();

    DTplayerInfo banker;
    int clockSeconds_ = 0;
    int64_t minBankerCoins_ = 0;
    int64_t minBetCoins_ = 0;
    int64_t winTotal_ = 0;

    std::array<Ref<DTBetArea>, kDTAreas> areas_;
    Ref<DTChipManager> chipBar_;
    Ref<DTInfoView> infoView_;
    Ref<DTLushuView> road_;
    Ref<DTChatView> chatView_;
    Ref<Sprite> ownPicture_;
    Ref<Label> ownCoins_;
    Ref<Sprite> bankerPicture_;
    Ref<Label> bankerCoins_;
    Ref<Widget> bankerRoundsBox_;
    Ref<AtlasLabel> bankerRounds_;
    Ref<Button> requestButton_;
    Ref<Button> stepDownButton_;
    Ref<Sprite> clockBox_;
    Ref<AtlasLabel> clock_;
};

}  // namespace niu
