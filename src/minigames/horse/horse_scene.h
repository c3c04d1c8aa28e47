#pragma once

#include "minigames/fun_base_layer.h"
#include "minigames/fun_chat_panel.h"
#include "minigames/horse/horse_bet_scene.h"
#include "minigames/horse/horse_bet_strip.h"
#include "minigames/horse/horse_history_panel.h"
#include "minigames/horse/horse_result_box.h"
#include "minigames/horse/horse_run_scene.h"

namespace niu {

struct HorseChatPacket;

/// Betting begins, and the board is to come back.
inline constexpr Broadcast<> kHorseBetting{"ccc"};

/// The horse race. The server runs the rounds; the scene shows the board while betting is open, and plays
/// each result out as a countdown, a race, a photo flash and the result box.
class HorseScene : public FunBaseLayer {
public:
    HorseScene();
    static Scene* createScene() { return sceneOf(make<HorseScene>()); }

private:
    // Layout, in horse_layout.cpp.
    void addRaceViews();
    Button* addSideButton(Picture picture, int row);
    void loadChatUI();
    void loadHirstoryUI();
    void loadHelpUI();
    void showHirstoryBox() { historyLayer->toggle(); }
    void showHelpBox() { helpLayer->toggle(); }

    // Coming, going and messages, in horse_scene.cpp.
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onKeyReleased(Key key) override;
    void onResume() override;
    void onKickedOut() override;
    void onInOtherGame() override;
    void kickoutTologin() override;
    void backClick();
    void showMessage();
    void onMessage(Message& message) override;
    void onSeated();
    void onTableStatus();
    void onChat(const HorseChatPacket& chat);
    void initTable() override;
    void upAllBets() override;
    void onUpdateUserInfo() override { betScene->showPlayer(); }
    void showSeconds(const std::string& figures) override { betScene->showSeconds(figures); }

    // The round, in horse_round.cpp.
    void beginXiaZhu();
    void showBetScence();
    /// Drops whatever is being played out, and shows the board at once.
    void abandonRound();
    void bringBoardBack(float seconds);
    void clearRace();
    void startGame();
    void showGoDJS();
    void opendoor();
    void horseRun();
    void showRank(int first, int second);
    void stopAllHorseAnimtion();
    void showflash();
    void stopRaceTimers();
    void unscheduleTimer() override;

    Ref<HorseRunScene> runScene;
    Ref<HorseBetScene> betScene;
    Ref<HorseBetStrip> betPlane;
    Ref<HorsePhoto> rankBadge1;
    Ref<HorsePhoto> rankBadge2;
    Ref<Sprite> goSprite;
    Ref<Sprite> flashSprite;
    Ref<HorseResultBox> resultBox;
    Ref<Button> backToBetMenu;
    Ref<Label> onlineLabel;
    Ref<FunChatPanel> chatLayer;
    Ref<HorseHistoryPanel> historyLayer;
    Ref<FunOverlay> helpLayer;

    std::optional<HorseRace> race_;  // From a result until the board comes back.
    Ranking finishOrder_{};
    int goCount = 0;
    int gateFrame = 0;
    int flashCount = 0;
};

}  // namespace niu
