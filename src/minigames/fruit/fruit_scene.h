#pragma once

#include "minigames/fruit/bet_row.h"
#include "minigames/fruit/light_show.h"
#include "minigames/fruit/result_window.h"
#include "minigames/fun_base_layer.h"
#include "minigames/fun_chat_panel.h"

namespace niu {

/// The fruit slot, 果趣园: the player bets on eight areas, and a light runs round a ring of twenty cells to
/// those that the server drew.
class FruitScene : public FunBaseLayer, private LightShow::Stage {
public:
    FruitScene();
    static Scene* createScene() { return sceneOf(make<FruitScene>()); }

private:
    // fruit_layout.cpp
    void loadUI();
    void addRing();
    void addBetRows();
    void addCentre();
    void addConsole();
    void addPlayer();
    void loadChatUI();
    Rect bubbleRoomAbove(const Node& chatButton) const;
    void loadHelpUI();

    // fruit_scene.cpp: messages, panels and the ways out
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onMessage(Message& message) override;
    void onKeyReleased(Key key) override;
    void onUpdateUserInfo() override;
    void onKickedOut() override;
    void onInOtherGame() override;
    void kickoutTologin() override;
    void unscheduleTimer() override;
    void backClick();
    void showhelp() { helpLayer->toggle(); }
    void sendChat(const std::string& text);
    /// The help button shows while nothing lies over it.
    void menuhelpSetEnable();

    // fruit_betting.cpp
    void initTable() override;
    void upAllBets() override;
    void showSeconds(const std::string& figures) override { countdownFigure->setText(figures); }
    void showBets();
    void beginXiaZhu();
    void clearRound();
    void allButtonSetEnable(bool enable);
    void areaClick(fruit::Area area);
    void testClick();
    void changZhushu();
    void showChipCount();
    void payButyonClick() { goToShop(); }
    /// Whether the player may bet that many chips; if not, offers coins.
    bool subMoney(int64_t chips);
    void goToShop();

    // fruit_round.cpp
    void playResult();
    void showLamp(int cell, bool lit) override { cellLights[cell]->setVisible(lit); }
    void showJackpotLamp(bool lit) override;
    void settle(int cell) override;
    void showResult() override;
    void blinkResult() override;
    void settlement(int multiplier);
    void myshow(int cell);
    void splashAtlas(int cell);
    void clearWins();
    void showResultWindow();
    void dkCloseClick();

    Ref<Sprite> board;
    std::vector<Ref<Sprite>> cellLights;
    std::vector<Ref<fruit::BetRow>> betRows;
    Ref<fruit::CapButton> repeatButton;
    Ref<fruit::CapButton> chipButton;
    Ref<Label> chipLabel;
    Ref<AtlasLabel> countdownFigure;
    Ref<Sprite> bettingLabel;
    Ref<Sprite> jackpotLamp;
    Ref<Sprite> timesSign;
    Ref<AtlasLabel> multiplierFigure;
    Ref<AtlasLabel> coinsFigure;
    Ref<fruit::ResultWindow> resultWindow;
    Ref<Button> helpMenu;
    Ref<FunOverlay> helpLayer;
    Ref<FunChatPanel> chatPanel;

    const Picture jackpotLampOn = "sgj_jp_s.png";
    const Picture jackpotLampOff = "sgj_jp_n.png";
    LightShow lights_{*this};
    int64_t chipCount = 1;
    FruitTableBean::Bets ownWin{};
    FruitTableBean::Bets tableWin{};
};

}  // namespace niu
