/*
 * Lets the player choose a chip and bet it by touching an area, and draws the chips that lie on
 * the table. A touch only sends a message; chips are laid by chipIn and chipInAllMoney, on a layer
 * of their own that can be emptied without touching the rack. The choice is kept as an index into
 * the chip values, and resetEnable brings it and the buttons in line with the player's coins.
 */
#include "tables/hundred/chip_manage.h"

#include "app/myinfo.h"
#include "app/public_data.h"
#include "net/message_factory.h"
#include "services/audio_manage.h"
#include "tables/chips/touch_tips.h"
#include "tables/hundred/hundred_scene.h"
#include "tables/hundred/numbers.h"
#include "ui/toast.h"

namespace niu {
namespace {

// More chips than these would only be hidden by the others.
constexpr int64_t kMostOfOneKind = 200;

/// The table, while the player may bet at it.
const roomHScene* tableToBetAt() {
    const roomHScene* table = roomHScene::getInstance();
    return table && !table->bankerIsMe() ? table : nullptr;
}

}  // namespace

chipManage::chipManage() {
    chipLayer = add(make<Node>());
    effects = add(showAnimation::animationNode(), {.z = showAnimation::kZ});
}

void chipManage::showChipBtn(float rackWidth, float line) {
    const float step = rackWidth / kChipCount;
    for (int index = 0; index < kChipCount; ++index) {
        Button* chip = button(chipPicture(index), {}, disabledChipPicture(index));
        // Counts back from the right edge: with a screen of 1000, a rack of 500 and five chips,
        // the left edges are 500, 600, 700, 800 and 900.
        const float left = visibleSize().width - step * static_cast<float>(kChipCount - index);
        chipButtons.emplace_back(put(this, chip->onTap(this, &chipManage::chipBtnClicked), {left, line},
                                     Anchor::Left, {.tag = kFirstChipTag + index}));
    }
    // Has to follow the loop, since resetEnable does nothing while there are no buttons.
    clearAllChip();
}

// The ring is made anew for each choice and lies behind the buttons. With kNone the old one just
// goes.
void chipManage::showChoose(int index) {
    chosenIndex = index;
    removeChild(kRingTag);
    if (index != kNone)
        put(this, chipRing(), chipButtons[index]->bounds().centre(), {.z = -1, .tag = kRingTag});
}

// For the banker, or without a table, the buttons and the choice stay as they are.
void chipManage::resetEnable() {
    if (chipButtons.empty() || !tableToBetAt()) return;
    // The player must hold a multiple of the chip's value: if the multiple is 4, a chip of 1000
    // needs 4000 coins.
    const auto affordable = [](int64_t value) { return me().coins >= globals().hundredCoinMultiple * value; };
    // The smallest chip can always be taken, so that a player who is short of coins is offered some.
    for (int index = 0; index < kChipCount; ++index)
        chipButtons[index]->setActive(index == 0 || affordable(kChipValues[index]));
    // An affordable choice is kept. Otherwise the smallest chip is chosen, or none if even that
    // costs too much, although its button stays active.
    if (!isChooseChip() || !affordable(getChooseMoney())) showChoose(affordable(kChipValues[0]) ? 0 : kNone);
}

void chipManage::setAllUnable() {
    showChoose(kNone);
    for (const Ref<Button>& chip : chipButtons) chip->setActive(false);
}

bool chipManage::onBetAreaTouched(Vec2 point) {
    const roomHScene* table = tableToBetAt();
    if (!table) return false;
    // Areas count from 1, and the first one that contains the point takes the bet. The result
    // tells onTouchDown whether a bet was sent.
    for (int16_t area = 1; area <= kHundredAreas; ++area) {
        if (!table->areaRect(area).contains(point)) continue;
        if (!isChooseChip()) {
            toast("请选择下注筹码");
            return false;
        }
        sendMessage<hUserBet>([&](hUserBet& bet) {
            bet.area = area;
            bet.amount = getChooseMoney();
            bet.x = static_cast<int>(point.x);
            bet.y = static_cast<int>(point.y);
        });
        return true;
    }
    return false;
}

void chipManage::chipIn(int64_t value, Vec2 point) {
    const Sprite* chip = layChip(chipLayer, value, point);
    const showAnimation::Type burst = showAnimation::typeOf(value);
    if (burst == showAnimation::kNone) return;
    audioManage::setAudio("audio_raise_100w.mp3");
    effects->showtype(burst,
                      point - Vec2{0, chip->height() * (burst == showAnimation::kSmall ? 0.7f : 0.3f)});
}

// Works from the largest chip down, handing the remainder on: with chips of 1000 and 100, 2300
// becomes two and three. What is left below the smallest chip isn't shown. The remainder is taken
// from the full amount, so chips cut off by kMostOfOneKind aren't made up for by smaller ones.
void chipManage::chipInAllMoney(int64_t amount, int area) {
    const roomHScene* table = roomHScene::getInstance();
    if (!table) return;
    for (auto value = kChipValues.rbegin(); value != kChipValues.rend(); amount %= *value++) {
        for (int64_t count = std::min(amount / *value, kMostOfOneKind); count > 0; --count)
            layChip(chipLayer, *value, table->getRandPosBy(area));
    }
}

void chipManage::clearAllChip() {
    resetEnable();
    chipLayer->removeAllChildren();
}

void chipManage::showRack(bool shown) {
    setAllUnable();
    removeChild(kBadgeTag);
    removeChild(kRoundsTag);
    for (const Ref<Button>& chip : chipButtons) chip->setVisible(shown);
}

void chipManage::hideAllBtn() {
    showRack(false);
    const roomHScene* table = roomHScene::getInstance();
    if (!table || chipButtons.empty()) return;
    const Vec2 start = chipButtons.front()->position();
    const Sprite* badge = put(this, sprite("bai82_n.png"), start, Anchor::Left, {.tag = kBadgeTag});
    // Starts empty, as updateBankerTime finds the label by its tag and fills it in. While there is
    // no badge, that method does nothing.
    put(this, resultNumber("", true), start + Vec2{badge->width(), 0}, Anchor::Left, {.tag = kRoundsTag});
    updateBankerTime(table->banker().bankerTimes);
}

void chipManage::showAllBtn() {
    showRack(true);
    // Needed because showRack has just disabled the chips.
    resetEnable();
}

void chipManage::updateBankerTime(int rounds) {
    if (auto* number = child<AtlasLabel>(kRoundsTag)) number->setText(std::to_string(rounds));
}

bool chipManage::showTouchTips() {
    const roomHScene* table = tableToBetAt();
    if (!table || chipButtons.empty()) return false;
    add(make<TouchTips>("bai81_n.png", "bai80_n.png", chipButtons.front()->bounds().centre() + Vec2{0, 10},
                        table->areaRect(3).centre()),
        {.z = 1});
    return true;
}

}  // namespace niu
