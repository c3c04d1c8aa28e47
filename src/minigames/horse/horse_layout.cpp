/*
 * Puts together the views of the horse race when the scene is made, and ties buttons and
 * broadcasts to the scene's steps. The course, the board and the race views come first, then the
 * chat, history and help panels with a side button each. The constructor starts no round but
 * leaves the scene in the state that clearRace gives.
 */
#include "minigames/fun_message_factory.h"
#include "minigames/horse/horse_scene.h"
#include "minigames/messages/horse_messages.h"

namespace niu {
namespace {

constexpr Color kPaleGold{245, 191, 88};
/// Small enough to keep clear of the far lane's jockey.
constexpr float kBadgeScale = 0.7f;
/// Left of the chat button, and clear of the pairs on the board.
constexpr Size kBubbleRoom{290, 100};

// The round buttons at the right edge, from the bottom up.
enum SideRow { kChatRow, kHistoryRow, kHelpRow };

}  // namespace

HorseScene::HorseScene() : FunBaseLayer(horseTable()) {
    runScene = add(make<HorseRunScene>());
    betScene = add(make<HorseBetScene>());
    onlineLabel = place(this, label("在线玩家:0", 24, kPaleGold), Anchor::BottomRight, {-20, 5});
    addRaceViews();
    loadChatUI();
    loadHirstoryUI();
    loadHelpUI();
    // clearRace reaches into the course, the badges, the strip, the result box and the sprites, so
    // it can run here only after addRaceViews.
    clearRace();
    observe(kHorseBack, &HorseScene::backClick);
    observe(kHorseBetting, &HorseScene::showBetScence);
}

void HorseScene::addRaceViews() {
    rankBadge1 = put(this, make<HorsePhoto>(1), {120, height() - 40}, Anchor::TopLeft);
    rankBadge1->setScale(kBadgeScale);
    // The first badge is scaled before this, since the second one's place comes from its bounds.
    rankBadge2 =
        put(this, make<HorsePhoto>(2), {rankBadge1->bounds().right() + 25, height() - 40}, Anchor::TopLeft);
    rankBadge2->setScale(kBadgeScale);
    betPlane = add(make<HorseBetStrip>());
    flashSprite = place(this, sprite("pm_fj_pmjszz.png", visibleSize()));
    goSprite = place(this, sprite("pm_fj_djs_0.png"));
    resultBox = place(this, make<HorseResultBox>());
    backToBetMenu =
        place(this, button("pm_fh.png")->onTap([this] { showBetScence(); }), Anchor::TopLeft, {10, -10});
}

Button* HorseScene::addSideButton(Picture picture, int row) {
    Button* side = button(std::move(picture));
    // A button reckons its place from its own height, so the three pictures must be equally tall
    // for even gaps: at 80 high they sit at 150, 235 and 320.
    return place(this, side, Anchor::BottomRight, {0, 150 + row * (side->height() + 5)});
}

void HorseScene::loadChatUI() {
    Button* chatButton = addSideButton("pm_lt.png", kChatRow);
    // The room for bubbles starts 290 + 6 left of the chat button, so its right edge stops 6 short
    // of it, and its bottom is 4 higher than the button's. The button must therefore be in place
    // already.
    const FunChatPanel::Look look{
        .panel = "pm_lspl_k.png",
        .field = "pm_ltsrk.png",
        .fieldBox = {{25, 21}, {469, 60}},
        .fieldColor = {255, 186, 79},
        .placeholderColor = kPaleGold,
        .listCorner = {35, 105},
        .tallestList = 280,
        .send = "pm_ltfs.png",
        .sendAt = {-90, 50},
        .bubbleRoom = {chatButton->bounds().origin - Vec2{kBubbleRoom.width + 6, -4}, kBubbleRoom},
    };
    const auto sendChat = [](const std::string& text) {
        sendFunMessage<HorseChatPacket>([&](HorseChatPacket& chat) { chat.chatText = text; });
    };
    chatLayer = add(make<FunChatPanel>(look, chatButton, sendChat));
    place(chatLayer->panel(), sprite("pm_ltz.png"), Anchor::Top, {0, -15});
    place(chatLayer->panel(), sprite("pm_ltk.png"), Anchor::Centre, {0, 20});
}

void HorseScene::loadHirstoryUI() {
    historyLayer = add(make<HorseHistoryPanel>());
    addSideButton("pm_ls.png", kHistoryRow)->onTap([this] { showHirstoryBox(); });
}

void HorseScene::loadHelpUI() {
    helpLayer = add(make<FunOverlay>("pm_lspl_k.png"));
    addSideButton("pm_help.png", kHelpRow)->onTap([this] { showHelpBox(); });
    Widget* panel = helpLayer->panel();
    place(panel, sprite("pm_helpTitle.png"), Anchor::Top, {0, -25});
    place(panel, sprite("pm_helpcontent.png"), Anchor::Centre, {0, 20});
    const Vec2 middle = panel->size().centre() - Vec2{0, 120};
    put(panel, label("1.选择下注额度", 24, kHorseGold), {120, middle.y});
    put(panel, label("2.下注喜欢的组合", 24, kHorseGold), middle);
    put(panel, label("3.观看比赛结果", 24, kHorseGold), middle + Vec2{220, 0});
}

}  // namespace niu
