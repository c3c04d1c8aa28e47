#pragma once

#include "net/messages/hundred_messages.h"
#include "net/messages/table_messages.h"
#include "tables/chat/chat_manage.h"
#include "tables/hundred/chip_manage.h"
#include "tables/hundred/hcard_manage.h"
#include "tables/hundred/hcount_down.h"
#include "ui/base_layer.h"

namespace niu {

// One of the table's lists has changed.
inline constexpr Broadcast<> kUpdateBankerList{"updatebankerlist"};
inline constexpr Broadcast<> kUpdateStandingList{"updatestandinglist"};
inline constexpr Broadcast<> kUpdateHistory{"updatehistory"};

/// The hundred-player table: everybody bets on four areas, whose hands each play against the banker's. The
/// server drives the rounds. Areas are numbered from 1; hand 0 is the banker's and hand n that of area n.
class roomHScene : public BaseLayer {
public:
    /// For `getCardPos`.
    static constexpr int kDeck = kHundredHands;

    /// Which of the two banker buttons is offered.
    enum BankerMode { kMustStay = -1, kMayCancel = 0, kMayApply = 1 };

    roomHScene();
    ~roomHScene() override;

    /// The table as the reply to the seat request describes it.
    static Scene* createScene(const loginGameMsg& joined);
    static roomHScene* getInstance() { return instance_; }

    const HbankerInfo& banker() const { return banker_; }
    bool bankerIsMe() const;
    int64_t coinsToBeBanker() const { return coinsToBeBanker_; }
    const HundredHand& hand(int number) const { return hands_[number]; }
    cardCode getCardValue(int number, int index) const { return hands_[number].cards[index]; }
    /// The bottom left corner of a hand, or the centre of the deck.
    Vec2 getCardPos(int number) const { return handPoints_[number]; }
    const Rect& areaRect(int area) const { return areaRects_[area - 1]; }
    Vec2 getRandPosBy(int area) const;

    // The side panels show these, and keep downloaded pictures in the rows.
    std::vector<HplayerInfo>& standingPlayers() { return standingPlayers_; }
    std::vector<HplayerInfo>& bankerQueue() { return bankerQueue_; }
    const std::vector<scoreInfo>& history() const { return history_; }
    int standingPages() const { return standingPages_; }

    /// Shows what the player won or lost on an area; the last area's is followed by the result panel.
    void showOneResult(int area);

private:
    enum Tag {
        kBackTag = 1,
        kOwnFrameTag = 2,
        kBuyTag = 3,
        kBankerCoinsTag = 4,
        kBankerPictureTag = 5,
        kBankerTag = 6,
        kPlateTag = 100,  ///< Plus the area.
        kResultPanelTag = 105,
        kApplyTag = 106,
        kHistoryTag = 108,
        kStandingTag = 109,
        kChatTag = 110,
        kCancelTag = 111,
        kOddsTag = 112,
        kSafeTag = 113,
        kWinLightTag = 200,
        kAreaTag = 299,  ///< Plus the area.
        kVipTag = 400,
        kBankruptOfferTag = 500,
    };
    static constexpr int kBackdropZ = -100;
    static constexpr int kFrameZ = -99;
    static constexpr int kBarZ = -97;
    static constexpr int kControlsZ = 10;
    static constexpr int kCardsZ = 11;
    static constexpr int kResultPanelZ = 12;
    static constexpr int kChatZ = 14;

    // hundred_scene.cpp: entry, exit, buttons and HTTP
    void onEnterTransitionDidFinish() override;
    void onKeyReleased(Key key) override;
    // The connection retries by itself, and this table stays quiet about it.
    void onSocketDisconnected() override {}
    void httpReqError(const httpRspMsg&) override {}
    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqImg(const httpRspImg& picture) override;
    void takeRelief(const httpRspMsg& reply);
    void takeVip(const httpRspMsg& reply);
    void buttonClicked(Widget* sender);
    void bankerBtnClicked(Widget* sender);
    void askToLeave();
    void turnToLobby();
    void openSafe() const;
    void showTips();
    void getPlayerList();
    void clearPlayerData();
    void clearBankerData();
    void clearScoreData();

    // hundred_layout.cpp
    void showUI();
    void addTopButtons();
    void addAreas(float bottom);
    Node* addOwnInfo(Node* bar);
    void addDealerRow();
    void showBanker();
    void showVip();
    void changeBankerBtn(BankerMode mode);
    void updateMyInfo();
    void updateAllBetInfo();
    void updateMyBetInfo();
    void updateBankerInfo();

    // hundred_round.cpp
    void onMessage(Message& message) override;
    void onLogin(const Message& reply);
    void onStatus(const hstatusPush& push);
    void onOthersBets(const hPlayerBetInfo& push);
    void onBankerRemoved(const hKickoutBanker& push);
    void onBankerChanged(const hChangeBanker& push);
    void onApplied(const hReqBeBanker& reply);
    void onCancelled(const Message& reply);
    void onOwnBet(const hUserBet& reply);
    void onGameOver(const hGameOver& push);
    void onChat(const chatMsg& line);
    void onBalance(const hPushNewMoney& push);
    void onKicked(const kickoutGameMsg& push);
    void onList(Message& reply);
    void onSnapshot(const getTableInfoMsg& reply);
    void restoreBanker(const HbankerInfo& banker);
    void switchBanker();
    void offerBankruptcyAid();
    void leaveWith(const std::string& text);

    // hundred_results.cpp
    void showTotalResult();
    /// Keeps the result panel clear of the outer areas' totals and over the middle ones.
    void fitResultPanel(Sprite* panel) const;
    void resetAll();

    static inline roomHScene* instance_ = nullptr;

    Ref<chipManage> chips_;
    Ref<HcountDown> clock_;
    Ref<HcardManage> cards_;
    Ref<chatManage> chat_;
    Ref<Label> coinsLabel_;
    Ref<Sprite> ownPicture_;
    Ref<Button> ownFrame_;
    std::array<Ref<AtlasLabel>, kHundredAreas> totalLabels_;
    std::array<Ref<AtlasLabel>, kHundredAreas> ownBetLabels_;
    std::array<Rect, kHundredAreas> areaRects_;
    std::array<Vec2, kHundredHands + 1> handPoints_;
    float frameHeight_ = 0;

    HbankerInfo banker_;
    uint8_t seconds_ = 0;
    int minBet_ = 0;
    int64_t coinsToBeBanker_ = 0;
    bool bankruptOfferAllowed_ = true;

    AreaAmounts ownBets_{};
    AreaAmounts areaTotals_{};
    HundredHands hands_{};
    int64_t ownTotal_ = 0;
    int64_t stake_ = 0;
    int64_t bankerTotal_ = 0;

    int standingPages_ = 0;
    std::vector<HplayerInfo> standingPlayers_;
    std::vector<HplayerInfo> bankerQueue_;
    std::vector<scoreInfo> history_;
};

}  // namespace niu
