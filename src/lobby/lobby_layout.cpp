#include <span>

#include "app/myinfo.h"
#include "lobby/lobby_scene.h"
#include "ui/player_look.h"

namespace niu {

using namespace lobbyTag;

namespace {

constexpr Color kOnlineColor{252, 183, 83};
constexpr size_t kButtonsLeftOfStart = 3;

/// A bottom bar with its ground, waiting below the screen.
Node* addBottomBar(Node* lobby) {
    Sprite* ground = sprite("bai53_n.png");
    const Size size{lobby->width(), 2 * ground->height()};
    Box* bar = put(lobby, box(size), {size.width / 2, -size.height}, Anchor::Bottom);
    place(bar, ground, Anchor::Bottom);
    const Picture strip("duih3_n.png");
    put(ground, nineSlice(strip, {size.width, strip.height()}), {ground->width() / 2, ground->height() - 12},
        Anchor::Bottom);
    return bar;
}

Label* addOnlineText(Node* bar) {
    return place(bar, label("在线:...", 30, kOnlineColor), Anchor::Bottom,
                 {0.27f * bar->width(), bar->height() / 2 + 16}, {.tag = kOnlineCount});
}

/// Spreads buttons over a width, with no more than `widestMargin` on either side of each.
LinearBox* buttonRow(std::span<Button* const> buttons, float width, float widestMargin) {
    const Size size = buttons.front()->size();
    const auto count = static_cast<float>(buttons.size());
    const float margin = std::min((width / count - size.width) / 2, widestMargin);
    LinearBox* line = row({count * (size.width + 2 * margin), size.height});
    for (Button* item : buttons) line->append(item, {.left = margin, .right = margin});
    return line;
}

}  // namespace

void lobbyScene::showBaseUI() {
    place(this, sprite("bai50_n.jpg"), Anchor::Centre, {}, {.z = -1});
    buildTopBar();
    buildStartBar();
    buildPlainBar();
    buildHornBar();
    if (globals().firstPayOpen) buildFirstPayButton();
}

Button* lobbyScene::barButton(const std::string& stem, int tag) {
    return button(stem + "_n.png", stem + "_s.png")->tagged(tag)->onTap(this, &lobbyScene::buttonClicked);
}

void lobbyScene::buildTopBar() {
    Node* player = buildPlayerGroup();
    const Size size{width(), player->height() + 10};
    topBar = put(this, box(size), screenAt(Anchor::Top) + Vec2{0, size.height}, Anchor::Top);

    // On a narrow screen the full plate would reach the coin bar.
    Sprite* plate = put(topBar, sprite("bai51_n.png"), size.at(Anchor::Top), Anchor::Top);
    plate->setScale(globals().layoutScale);
    titleSprite = place(plate, sprite("bai522_n.png"));
    place(topBar, player, Anchor::TopLeft, {0, -10});

    settingsButton = barButton("sz", kSettings);
    place(topBar, settingsButton.get(), Anchor::TopRight, {-settingsButton->width() / 2, -14});
    if (me().sid == kLoginGuest && globals().cardOpen == 1) showNewSettingTips(kBindingDot);
    place(topBar, barButton("gg", kNotice), Anchor::TopRight, {-2 * settingsButton->width(), -14});
}

Node* lobbyScene::buildPlayerGroup() {
    headBox = button("lobbybox.png", "lobbybox.png")->tagged(kHead)->onTap(this, &lobbyScene::buttonClicked);
    Sprite* coinBar = sprite("bai54_n.png");
    Sprite* coin = put(coinBar, sprite("jb_n.png"), coinBar->size().at(Anchor::Left));
    Button* buyCoins = put(coinBar, barButton("bai55", kBuyCoins), coinBar->size().at(Anchor::Right));
    const float halfCoin = coin->width() / 2;
    coinsText =
        label("", 24, kPlayerTextColor)->fitWidth(coinBar->width() - halfCoin - buyCoins->width() / 2 - 6);
    place(coinBar, coinsText.get(), Anchor::Left, {halfCoin + 4, 0});

    const float margin = 0.2f * headBox->width();
    Box* group = box({margin + headBox->width() + 4 + halfCoin + coinBar->width(), headBox->height()});
    avatarImage =
        place(group, sprite(kStockHead, headBox->size() - Size{8, 8}), Anchor::Left, {margin + 4, 0});
    place(group, headBox.get(), Anchor::Left, {margin, 0});
    backButton = place(group, barButton("bai18", kBack), Anchor::Left, {margin, 0});
    place(group, coinBar, Anchor::BottomRight, {0, 4});

    const Size nameSize = coinBar->size() + Size{halfCoin - 4, 0};
    nicknameText = place(place(group, box(nameSize), Anchor::TopRight),
                         label("", 24, kPlayerTextColor)->fitWidth(nameSize.width), Anchor::Left);
    return group;
}

std::vector<Button*> lobbyScene::functionButtons() {
    std::vector<Button*> buttons{barButton("hd", kActivity), barButton("ph", kRank), barButton("ck", kSafe),
                                 barButton("dh", kExchange), barButton("sc", kShop)};
    if (globals().otherGameOpen) buttons.push_back(barButton("gd", kMoreGames));
    return buttons;
}

void lobbyScene::buildStartBar() {
    startBar = addBottomBar(this);
    Button* start =
        button("ks_n.png", "ks_s.png")->caption("ks1_n.png")->onTap([this] { startBtnClicked(); });
    place(startBar, start, Anchor::Bottom);

    const std::vector<Button*> buttons = functionButtons();
    const std::span all(buttons);
    const float side = (width() - start->width()) / 2;
    const float widestMargin = buttons.front()->width() / 2;
    place(startBar, buttonRow(all.first(kButtonsLeftOfStart), side, widestMargin), Anchor::BottomLeft);
    place(startBar, buttonRow(all.subspan(kButtonsLeftOfStart), side, widestMargin), Anchor::BottomRight);

    if (globals().otherGameOpen) moreGamesButton = buttons.back();
    if (moreGamesButton && globals().moreGamesDot)
        put(moreGamesButton, sprite("jiang_n.png"), moreGamesButton->size().at(Anchor::Top), Anchor::Bottom);
    onlineText = addOnlineText(startBar);
}

void lobbyScene::buildPlainBar() {
    plainBar = addBottomBar(this);
    place(plainBar, buttonRow(functionButtons(), width(), width()), Anchor::Bottom);
    onlineTextCopy = addOnlineText(plainBar);
}

void lobbyScene::buildHornBar() {
    hornBar = place(this, sprite("bai56_n.png"), Anchor::Top, {0, -(headBox->height() + 14)});
    put(hornBar, barButton("bai57", kHorn), hornBar->size().at(Anchor::Right), Anchor::Left);
}

void lobbyScene::buildFirstPayButton() {
    Sprite* gift = sprite("sclb01.png");
    gift->run(act::forever(act::animate(frames("sclb0%d.png", 1, 4), 0.2f)));
    Button* offer =
        button("sclb01.png", "sclb01.png")->caption(gift)->onTap(this, &lobbyScene::buttonClicked);

    // Only a wide screen has room beside the tiles; on others it stands below them.
    constexpr float kRoomyWidth = 1240;
    const bool roomy = width() >= kRoomyWidth;
    offer->setScale(roomy ? 1 : 0.8f);
    put(this, offer, {0, roomy ? height() / 2 : 0.8f * startBar->height()}, Anchor::Left,
        {.z = 10, .tag = kFirstPay});
}

}  // namespace niu
