#include "tables/hundred/chip_manage.h"

#include "app/myinfo.h"
#include "app/public_data.h"
#include "net/message_factory.h"
#include "services/audio_manage.h"
#include "tables/hundred/hundred_scene.h"
#include "tables/hundred/numbers.h"
#include "ui/toast.h"

namespace niu {
namespace {

// More chips than these would only be hidden by the others.
constexpr int64_t kMostOfOneKind = 200;
constexpr size_t kMostOnTable = 3000;

/// The table, while the player may bet at it.
const roomHScene* tableToBetAt() {
    const roomHScene* table = roomHScene::getInstance();
    return table && !table->bankerIsMe() ? table : nullptr;
}

}  // namespace

chipManage::chipManage() {
    chipLayer = add(make<Node>());
    effects = add(showAnimation::animationNode(), {.z = 5});
}

void chipManage::showChipBtn(float rackWidth, float line) {
    const float step = rackWidth / kChipCount;
    for (int index = 0; index < kChipCount; ++index) {
        Button* chip = button(chipPicture(index), {}, disabledChipPicture(index));
        const float left = visibleSize().width - step * static_cast<float>(kChipCount - index);
        chipButtons.emplace_back(put(this, chip->onTap(this, &chipManage::chipBtnClicked), {left, line},
                                     Anchor::Left, {.tag = kFirstChipTag + index}));
    }
    clearAllChip();
}

void chipManage::showChoose(int index) {
    chosenIndex = index;
    removeChild(kRingTag);
    if (index != kNone)
        put(this, chipRing(), chipButtons[index]->bounds().centre(), {.z = -1, .tag = kRingTag});
}

void chipManage::resetEnable() {
    if (chipButtons.empty() || !tableToBetAt()) return;
    const auto affordable = [](int index) {
        return me().coins >= globals().hundredCoinMultiple * kChipValues[index];
    };
    // The smallest chip can always be taken, so that a player who is short of coins is offered some.
    for (int index = 1; index < kChipCount; ++index) chipButtons[index]->setActive(affordable(index));
    if (chosenIndex == kNone || !affordable(chosenIndex)) showChoose(affordable(0) ? 0 : kNone);
}

bool chipManage::onTouchDown(const Touch& touch) {
    const roomHScene* table = tableToBetAt();
    if (!table) return false;
    const Vec2 point = toLocal(touch.position);
    for (int16_t area = 1; area <= kHundredAreas; ++area) {
        if (!table->areaRect(area).contains(point)) continue;
        if (chosenIndex == kNone) {
            toast("请选择下注筹码");
            return false;
        }
        sendMessage<hUserBet>([&](hUserBet& bet) {
            bet.area = area;
            bet.amount = kChipValues[chosenIndex];
            bet.x = static_cast<int>(point.x);
            bet.y = static_cast<int>(point.y);
        });
        return true;
    }
    return false;
}

Sprite* chipManage::lay(int64_t value, Vec2 point) {
    Sprite* chip = tableChip(value);
    if (!chip) return nullptr;
    if (chipLayer->children().size() >= kMostOnTable) chipLayer->children().front()->removeFromParent();
    return put(chipLayer.get(), chip, point);
}

void chipManage::chipIn(int64_t value, Vec2 point) {
    const Sprite* chip = lay(value, point);
    const showAnimation::Type burst = showAnimation::typeOf(value);
    if (burst == showAnimation::kNone) return;
    audioManage::setAudio("audio_raise_100w.mp3");
    effects->showtype(burst,
                      point - Vec2{0, chip->height() * (burst == showAnimation::kSmall ? 0.7f : 0.3f)});
}

void chipManage::chipInAllMoney(int64_t amount, int area) {
    const roomHScene* table = roomHScene::getInstance();
    if (!table) return;
    for (auto value = kChipValues.rbegin(); value != kChipValues.rend(); amount %= *value++) {
        for (int64_t count = std::min(amount / *value, kMostOfOneKind); count > 0; --count)
            lay(*value, table->getRandPosBy(area));
    }
}

void chipManage::clearAllChip() {
    resetEnable();
    chipLayer->removeAllChildren();
}

void chipManage::showRack(bool shown) {
    showChoose(kNone);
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
    put(this, resultNumber("", true), start + Vec2{badge->width(), 0}, Anchor::Left, {.tag = kRoundsTag});
    updateBankerTime(table->banker().bankerTimes);
}

void chipManage::showAllBtn() {
    showRack(true);
    resetEnable();
}

void chipManage::updateBankerTime(int rounds) {
    if (auto* number = child<AtlasLabel>(kRoundsTag)) number->setText(std::to_string(rounds));
}

void chipManage::showTouchTips() {
    const roomHScene* table = tableToBetAt();
    if (!table || chipButtons.empty()) return;
    Sprite* pointer = put(this, sprite("bai81_n.png"), chipButtons.front()->bounds().centre() + Vec2{0, 10},
                          Anchor::TopLeft, {.z = 1, .tag = kPointerTag});
    showTip("选择筹码");

    const Action pulses = act::repeat(act::sequence({act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1)}), 3);
    const Action tipsMove = act::sequence(
        {act::call([this] { removeChild(kTipTag); }), act::moveTo(0.5f, table->areaRect(3).centre())});
    pointer->run(act::sequence({act::delay(0.4f), pulses, act::delay(0.4f), tipsMove,
                                act::call([this] { showTip("点击下注"); }), pulses, act::delay(0.2f),
                                act::call([this] { tipsRemove(); })}));
}

void chipManage::showTip(const char* text) {
    Sprite* tip = put(this, sprite("bai80_n.png"), child(kPointerTag)->position() + Vec2{10, -10},
                      Anchor::TopLeft, {.tag = kTipTag});
    place(tip, label(text, 30));
}

void chipManage::tipsRemove() {
    removeChild(kPointerTag);
    removeChild(kTipTag);
}

}  // namespace niu
