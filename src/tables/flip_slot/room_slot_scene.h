#pragma once

#include "tables/flip_slot/light_chase.h"
#include "tables/flip_slot/slot_reels.h"
#include "ui/base_layer.h"

namespace niu {

/// The flip slot, a one-player card machine that is played over the API: bet, change up to three of the five
/// cards, settle. The server decides every card and coin; this layer keeps the stake in bounds and shows
/// them.
class roomSlotScene : public BaseLayer {
public:
    /// `config` is the data of a "Slots.getConfig" reply.
    explicit roomSlotScene(const Json::Value& config);
    ~roomSlotScene() override;
    static Scene* createScene(const Json::Value& config) { return sceneOf(make<roomSlotScene>(config)); }

private:
    static constexpr char kBet[] = "Slots.bet";
    static constexpr char kChangeCard[] = "Slots.changeCard";
    static constexpr char kSettlement[] = "Slots.settlement";
    static constexpr int kSettled = 4;
    static constexpr int kChangesPerGame = 3;
    static constexpr int kAllReels = kHandSize;
    static constexpr int64_t kStakeStep = 10'000;
    static constexpr int64_t kHighestStake = 99'990'000;

    /// Where the game stands for the player. A reply or a spin that belongs to another phase changes nothing.
    enum class Phase { Betting, BetSent, Playing, ChangeSent };
    enum Tag {
        kBackTag = 1,
        kQuickBuyTag,
        kMinusTag,
        kPlusTag,
        kBetTag,
        kSettleTag,
        kMaximumTag,
        kFirstChangeTag = 100,
        kChangeRowTag = 240,
        kCoinRainTag,
        kAnnouncementTag,
    };

    // room_slot_scene.cpp: coming, going and the lobby connection.
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onKeyReleased(Key key) override;
    void onMessage(Message& message) override;
    /// Also while a bet is unanswered, which the server may have taken.
    bool mayBeOpen() const { return slotStatus != kSettled || phase_ == Phase::BetSent; }
    void askToLeave(const std::string& warning);
    void turnToLobby();
    void kickoutTologin();

    // slot_layout.cpp
    void showUI();
    void addPlayerBox(Node* infoRow);
    void addCounters(Node* infoRow);
    void addChangeRow(const Node* frame);
    void addControls();
    Button* control(Tag tag, Picture normal, Picture pressed, Picture disabled = {});
    void updateMyInfo();
    void updateBetMoneyLB() { stakeLabel_->setText(std::to_string(stake)); }
    void updateExchangeTime() { changesLabel_->setText(std::to_string(changesLeft)); }
    void updateResult() { prizeLabel_->setText(std::to_string(prize)); }
    void setBettingEnable(bool usable);
    void setExchangeEnable(bool usable);
    void showSettleButton(bool shown);

    // slot_stake.cpp: the buttons.
    void buttonClicked(Widget* sender, TouchPhase touch);
    void holdStakeButton(void (roomSlotScene::*step)(), TouchPhase touch);
    void subMoney();
    void addMoney();
    void stakeMaximum();
    void setStake(int64_t amount);
    static void buyGoods(const std::string& reason);

    // slot_game.cpp: requests and replies.
    void bet();
    void exchangeClicked(Widget* sender);
    /// Like every request about the coins, it waits for those before it, so that it meets the bet or change
    /// that is on its way, also when the scene is gone by the time they are answered.
    void gameOver() { callApi(kSettlement); }
    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqError(const httpRspMsg& reply) override;
    void onBet(const httpRspMsg& reply);
    void onChange(const httpRspMsg& reply);
    void onChangeRefused(const httpRspMsg& reply);
    void onSettlement(const httpRspMsg& reply);
    void takeHand(const Json::Value& data);
    void startSetting();
    void resetOpBtn();
    void onReelsAtRest();
    void afterOpenCardSetting();
    void afterExchangeSetting();
    void showHand();
    void offerChange();

    // slot_results.cpp
    void showCowNum(int type);
    void showResult(int64_t betSum, int64_t reward);
    Node* announce(float staySeconds);
    void removeNode(Node* announcement);

    const std::string costs;
    const std::string odds;
    const int enterMinMoney;
    int slotStatus = kSettled;
    int changesLeft = kChangesPerGame;
    int64_t stake = kStakeStep;
    int changingReel = kAllReels;
    int handType = CardTypeNoBull;
    int64_t prize = 0;
    Phase phase_ = Phase::Betting;

    Ref<Sprite> slotPanel;
    Ref<SlotReels> reelWindow;
    Ref<LightChase> lights_;
    Ref<Label> coinsText_;
    Ref<Label> oddsLabel_;
    Ref<AtlasLabel> prizeLabel_;
    Ref<AtlasLabel> changesLabel_;
    Ref<AtlasLabel> stakeLabel_;
    Ref<Node> changeRow_;
    Ref<Button> minusButton_;
    Ref<Button> plusButton_;
    Ref<Button> maximumButton_;
    Ref<Button> betButton_;
    Ref<Button> settleButton_;
};

}  // namespace niu
