/*
 * Lays out the betting screen of the horse race and draws it from the state in horseTable. The
 * constructor builds the panels and then fills in player, chip and status; upAllBets later redraws
 * the totals from the state. A tap on a pair runs through pairClicked, which lets subMoney check
 * status and coins and then sends the bet. Sending changes neither the state nor the totals here;
 * they show a bet once the state holds it and upAllBets runs.
 */
#include "minigames/horse/horse_bet_scene.h"

#include "app/public_data.h"
#include "minigames/fun_message_factory.h"
#include "minigames/horse/horse_race.h"
#include "minigames/messages/horse_messages.h"
#include "services/audio_manage.h"
#include "shop/fast_pay.h"
#include "shop/quick_buy.h"
#include "ui/alert_view.h"
#include "ui/toast.h"

namespace niu {
namespace {

/// In ten-thousands.
constexpr std::array<int64_t, 5> kChips = {1, 5, 10, 99, 999};
constexpr float kCoinsRoom = 192;
constexpr float kTotalRoom = 270;
/// What the logo and the money panel keep for themselves at the left.
constexpr float kLeftColumn = 340;
/// On a wider screen the columns stay together in the middle.
constexpr float kWidestBoard = 1240;

AtlasLabel* goldFigures(float room) {
    return atlasLabel("0", "pm_wjbs.png", {20, 27})->fitWidth(room);
}

/// Shrinks a panel that hangs on the right edge so that it keeps clear of the left column.
void fitBesideLeftColumn(Node* panel) {
    // The panel hangs by its right edge, so its x less the left column is the width it may fill.
    // With x at 1240 and a panel 1000 wide, the room is 900 and the scale 0.9, or 0.7 on a narrow
    // screen.
    const float room = panel->position().x - kLeftColumn;
    panel->setScale(std::min(isNarrow(visibleSize()) ? 0.7f : 1.0f, room / panel->width()));
}

void goToShop() {
    constexpr size_t kOfferRoom = 2;
    // The offer uses index 2, so with fewer than three rooms in the list no shop opens.
    if (globals().roomList.size() <= kOfferRoom) return;
    fastPay::show(quickBuyProductAt(kOfferRoom), formatted("现有金币%lld不足以下注哦^_^)", me().coins));
}

}  // namespace

HorseBetScene::HorseBetScene() {
    place(this, sprite("pm_bj.jpg"));
    boardNode = place(this, box({std::min(width(), kWidestBoard), height()}));
    place(this, button("pm_fh.png")->onTap([] { post(kHorseBack); }), Anchor::TopLeft, {10, -10});
    Sprite* logo = sprite("pm_logo.png");
    put(boardNode, logo, {logo->width() - 20, height() - 30}, Anchor::Top);
    addStatusBar(logo->size());
    // The status bar has to exist by now, since its height decides where the money panel begins.
    addMoneyPanel(height() - logo->height() - statusBar->height() - 45);
    addHorsePanel();
    addBetPanel();
    // These calls need the labels and titles that the panels above created. The bet totals keep
    // their 0 until upAllBets is called.
    showPlayer();
    showChip();
    changeTableStatusTitle();
}

void HorseBetScene::addStatusBar(Size logo) {
    statusBar =
        put(boardNode, sprite("pm_kssjd.png"), {logo.width - 25, height() - logo.height - 35}, Anchor::Top);
    statusTitle1 = place(statusBar, sprite("pm_statustitle1.png"), Anchor::Left, {35, 0});
    statusTitle2 = place(statusBar, sprite("pm_statustitle2.png"), Anchor::Left, {25, 0});
    // Its place along the bar is set by changeTableStatusTitle, beside whichever title is visible.
    countdownLabel = place(statusBar, atlasLabel("0", "pm_sysjsz.png", {20, 23}), Anchor::Left);
}

void HorseBetScene::addMoneyPanel(float top) {
    Sprite* panel = put(boardNode, sprite("pm_m.png"), {10, top}, Anchor::TopLeft);
    Sprite* player = place(panel, sprite("pm_txd.png"), Anchor::Top, {0, -14});
    playerPicture = put(player, sprite("pm_testU.jpg", {72, 72}), {46, 52});
    nameLabel = put(player, label("", 24, kCream)->fitWidth(kCoinsRoom), {92, 92}, Anchor::TopLeft);
    coinsLabel = put(player, goldFigures(kCoinsRoom), {92, 18}, Anchor::BottomLeft);

    ownTotalLabel = place(place(panel, sprite("pm_wdxz.png"), Anchor::Top, {0, -134}),
                          goldFigures(kTotalRoom), Anchor::Bottom, {0, 13});
    tableTotalLabel = place(place(panel, sprite("pm_wjzz.png"), Anchor::Top, {0, -240}),
                            goldFigures(kTotalRoom), Anchor::Bottom, {0, 13});

    Button* chip = place(panel, button("pm_xzan.png", "pm_xzan_s.png"), Anchor::Bottom, {0, 26});
    chip->onTap([this] { moreBtnClicked(); });
    place(chip, sprite("pm_xzjez.png"), Anchor::Top, {0, -18});
    chipLabel = put(chip, whiteFigures(""), {chip->width() / 2 - 16, 60}, Anchor::Top);
    chipUnitSign = put(chip, sprite("pm_wz.png"), {}, Anchor::Left);
}

void HorseBetScene::addHorsePanel() {
    constexpr PerHorse<int> kOffsets = {0, 145, 290, 425, 560, 700};
    constexpr PerHorse<const char*> kNamePlates = {"pm_1_dl.png", "pm_2_ct.png", "pm_3_lj.png",
                                                   "pm_4_zy.png", "pm_5_zd.png", "pm_6_jy.png"};
    Sprite* panel =
        put(boardNode, sprite("pm_mqc.png"), {boardNode->width(), height() - 65}, Anchor::TopRight);
    fitBesideLeftColumn(panel);
    for (int i = 0; i < kHorses; ++i) {
        Sprite* horse = sprite(formatted("pm_horse%d.png", i + 1));
        // This is the picture's middle, so the offsets fix left edges: the second horse begins at
        // 15 + 145 = 160, whatever its width. The name plate shares the x and stands centred
        // below.
        const float x = horse->width() / 2 + 15 + kOffsets[i];
        put(panel, horse, {x, 105});
        put(panel, sprite(kNamePlates[i]), {x, 14});
    }
}

void HorseBetScene::addBetPanel() {
    Sprite* panel =
        put(boardNode, sprite("pm_xzand.png"), {boardNode->width() - 40, height() / 2 - 100}, Anchor::Right);
    fitBesideLeftColumn(panel);
    for (int i = 0; i < std::ssize(kHorsePairs); ++i) {
        const HorsePair& pair = kHorsePairs[i];
        // The first horse picks the row and the second the column, counted back from the last
        // horse. Pair 1-6 stands in row 0, column 0, pair 1-2 in row 0, column 4, and pair 5-6 in
        // row 4, column 0.
        const int row = pair.first - 1, column = kHorses - pair.second;
        auto* pairButton = make<HorsePairButton>(pair);
        // A bet names its pair by a code that counts from 1, while the buttons and the bets in the
        // table state are indexed from 0.
        pairButton->onTap([this, i] { pairClicked(i + 1); });
        // Each row starts 20 further left than the one above it. Neighbours in a row overlap by
        // 10, and rows are 3 apart.
        pairButtons[i] = put(panel, pairButton,
                             {178 - 20 * row + column * (pairButton->width() - 10),
                              panel->height() - 54 - row * (pairButton->height() + 3)});
    }
}

void HorseBetScene::showPlayer() {
    // Without a picture of the player, the one set in addMoneyPanel stays.
    if (me().getImg()) playerPicture->setPicture(me().getImg());
    nameLabel->setText(me().nickname);
    coinsLabel->setText(formatted("%lld", me().coins));
}

void HorseBetScene::changeTableStatusTitle() {
    // Any status but kBetting, including the initial 0, shows the second title, so exactly one of
    // the two is visible.
    const bool betting = horseTable().tableStatus == HorseTableBean::kBetting;
    statusTitle1->setVisible(betting);
    statusTitle2->setVisible(!betting);
    const float x = betting ? statusTitle1->bounds().right() + 15 : statusTitle2->bounds().right() + 10;
    countdownLabel->setPosition({x, statusBar->height() / 2});
}

void HorseBetScene::upAllBets() {
    const HorseTableBean& table = horseTable();
    int64_t tableTotal = 0;
    for (size_t i = 0; i < pairButtons.size(); ++i) {
        // Rounds down to whole ten-thousands: 25,000 on a pair counts as 2. The table total adds
        // up these rounded figures, so two such pairs give 40,000. The player's own total is
        // summed from exact coins.
        const int64_t onPair = table.allBets[i] / kTenThousand;
        pairButtons[i]->showOwnBet(table.myBets[i]);
        pairButtons[i]->showTableTotal(onPair);
        tableTotal += onPair;
    }
    ownTotalLabel->setText(formatted("%lld", totalOf(table.myBets)));
    tableTotalLabel->setText(formatted("%lld", saturatingMul(tableTotal, kTenThousand)));
}

void HorseBetScene::resetBet() {
    // The state is emptied first, because upAllBets draws from it and would bring the old bets
    // back.
    horseTable().myBets = {};
    horseTable().allBets = {};
    for (HorsePairButton* pairButton : pairButtons) pairButton->reset();
    upAllBets();
}

void HorseBetScene::pairClicked(int pairCode) {
    // The chip 99 stands for 990,000 coins.
    const int64_t amount = kChips[chipIndex_] * kTenThousand;
    if (!subMoney(amount)) return;
    sendFunMessage<HorseUserBetPacket>([&](HorseUserBetPacket& bet) {
        bet.pairCode = static_cast<uint8_t>(pairCode);
        bet.amount = amount;
    });
}

// Checks whether a bet may be placed and tells the player if not; it takes no coins. A closed
// round is reported before any lack of money, so the shop is offered only while betting is open.
// With 40,000 coins, a minimum of 30,000 and a chip of 50,000, the last test refuses.
bool HorseBetScene::subMoney(int64_t amount) {
    // Sounds for a refused bet too.
    audioManage::playEffect("pm_betSound.mp3");
    const HorseTableBean& table = horseTable();
    if (table.tableStatus != HorseTableBean::kBetting) {
        toast("亲,本次跑马已经开始，请等待下一局^_^!");
    } else if (me().coins < table.minMoney) {
        question(goToShop)->show(formatted("资产过%lld 才可以下注哦^_^", table.minMoney));
    } else if (me().coins < amount) {
        question(goToShop)->show("现有金币不足以下注哦^_^");
    } else {
        return true;
    }
    return false;
}

void HorseBetScene::moreBtnClicked() {
    // Steps through 1, 5, 10, 99 and 999; from index 4 the remainder leads back to 0.
    chipIndex_ = (chipIndex_ + 1) % kChips.size();
    showChip();
}

void HorseBetScene::showChip() {
    chipLabel->setText(formatted("%lld", kChips[chipIndex_]));
    // Has to follow setText, since the label's right edge moves with the number of figures.
    chipUnitSign->setPosition(chipLabel->bounds().at(Anchor::Right));
}

}  // namespace niu
