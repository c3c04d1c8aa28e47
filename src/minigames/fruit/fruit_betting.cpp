/*
 * Runs the betting side of the fruit machine. initTable brings the screen in line with the table's
 * status; the keys then check the player's coins and send bets, and showBets draws the figures
 * kept in the shared table record. Sending a bet changes no figure by itself: they move when
 * upAllBets reads the records again.
 */
#include "minigames/fruit/coin_unit.h"
#include "minigames/fruit/fruit_scene.h"
#include "minigames/fun_message_factory.h"
#include "minigames/messages/fruit_messages.h"
#include "services/audio_manage.h"
#include "shop/shop_model.h"

namespace niu {
namespace {

/// What a player who arrives in the middle of a round is told to wait.
constexpr int kWaitSeconds = 15;
/// The chip key steps through these.
constexpr int64_t kChipCounts[] = {1, 5, 10, 99};

}  // namespace

void FruitScene::initTable() {
    const FruitTableBean& table = fruitTable();
    if (table.tableStatus == FruitTableBean::kBetting) {
        // The round may have begun while the player was away, with the last one's result still up.
        clearRound();
        bettingLabel->setVisible(true);
        allButtonSetEnable(true);
        startCountdown(table.leftTime - 1);
    } else if (table.tableStatus == FruitTableBean::kRunning && !lights_.isPlaying()) {
        // A light run that is already playing is left alone; without one, the player gets a
        // cleared board and a fixed wait.
        clearRound();
        bettingLabel->setVisible(false);
        allButtonSetEnable(false);
        startCountdown(kWaitSeconds);
    }
}

void FruitScene::beginXiaZhu() {
    audioManage::playEffect("wrslot_popcoin.mp3");
    initTable();
}

void FruitScene::clearRound() {
    // The old timer stops here, before initTable starts a new countdown.
    unscheduleTimer();
    lights_.splashOver();
    clearWins();
    for (const auto& row : betRows) row->setOwnVisible(true);
    countdownFigure->setVisible(true);
    timesSign->setVisible(false);
    dkCloseClick();
}

void FruitScene::upAllBets() {
    showBets();
    onUpdateUserInfo();
}

void FruitScene::showBets() {
    const FruitTableBean& table = fruitTable();
    // A bet of 3,000 at a unit of 1,000 shows as 3.
    const int divisor = fruit::coinUnitFor(table.betUnit).divisor;
    for (int area = 0; area < FruitTableBean::kAreas; ++area)
        betRows[area]->showFigures(table.myBets[area] / divisor, table.allBets[area] / divisor);
}

void FruitScene::allButtonSetEnable(bool enable) {
    for (const auto& row : betRows) row->setUsable(enable);
    repeatButton->setUsable(enable);
    chipButton->setUsable(enable);
}

void FruitScene::areaClick(fruit::Area area) {
    audioManage::playEffect(formatted("wrslot_add_%d.mp3", static_cast<int>(area)));
    if (!subMoney(chipCount)) return;
    sendFunMessage<FruitUserBetPacket>([&](auto& bet) {
        // The message counts areas from 1, the client from 0, so area 7 goes out as 8. The amount
        // is in coins: 10 chips at a unit of 1,000 send 10,000.
        bet.area = static_cast<uint8_t>(area + 1);
        bet.amount = chipCount * fruitTable().betUnit;
    });
}

void FruitScene::testClick() {
    audioManage::playEffect("wrslot_add_7.mp3");
    // Whether the repeated bets fit is for the server to say.
    if (subMoney(0)) sendFunMessage<FruitXuYaPacket>();
}

void FruitScene::changZhushu() {
    // Finds the first count above the current one: 10 gives 99, and 99 finds none and starts again
    // at 1. The list must stay in ascending order.
    const auto* next = std::upper_bound(std::begin(kChipCounts), std::end(kChipCounts), chipCount);
    chipCount = next == std::end(kChipCounts) ? kChipCounts[0] : *next;
    showChipCount();
}

void FruitScene::showChipCount() {
    chipLabel->setText(formatted(fruit::coinUnitFor(fruitTable().betUnit).chipFormat, chipCount));
}

bool FruitScene::subMoney(int64_t chips) {
    // Nothing is deducted. With a minimum of 5,000 and a unit of 1,000, one chip needs 5,000 coins
    // and ten need 10,000; zero chips test the minimum alone.
    if (me().coins >= std::max(fruitTable().minMoney, chips * fruitTable().betUnit)) return true;
    goToShop();
    return false;
}

void FruitScene::goToShop() {
    shop().buyRoomMostExpensiveGoods(formatted("您的金币不足%lld，无法下注！", fruitTable().minMoney));
}

}  // namespace niu
