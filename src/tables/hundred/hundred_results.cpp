#include "net/message_factory.h"
#include "services/audio_manage.h"
#include "tables/hundred/hundred_scene.h"
#include "tables/hundred/numbers.h"

namespace niu {
namespace {

constexpr float kWidestTotal = 250;
/// The result panel's contents.
constexpr int kFaceTag = 1;

AtlasLabel* signedNumber(int64_t amount, bool gain) {
    return resultNumber(formatted(gain ? "+%lld" : "%lld", amount), gain);
}

/// The stake times the multiple, and under it what that came to.
void fillPlate(Node* plate, int64_t amount, int multiple, int64_t result) {
    const bool gain = result > 0;
    AtlasLabel* stake = resultNumber(std::to_string(amount), gain);
    LinearBox* product = row({0, stake->height()});
    product->append(stake);
    product->append(sprite(gain ? "x2_n.png" : "x1_n.png"));
    product->append(resultNumber(std::to_string(multiple), gain));
    product->setSize({product->used(), product->height()});

    const Vec2 middle = plate->size().centre();
    put(plate, sprite("hundred_plate.png"), middle);
    put(plate, shrunkTo(plate->width(), product), middle + Vec2{0, 4}, Anchor::Bottom);
    put(plate, shrunkTo(plate->width(), signedNumber(result, gain)), middle - Vec2{0, 4}, Anchor::Top);
}

/// A caption and its amount, both with their bottom (0), middle or top (1) at a fraction of the panel's
/// height.
void addTotal(Node* panel, Picture caption, float level, float side, int64_t amount, bool gain) {
    const Vec2 point = panel->size().at({0.45f, level});
    const float half = put(panel, sprite(std::move(caption)), point, Anchor{0.5f, side})->width() / 2;
    put(panel, shrunkTo(kWidestTotal, signedNumber(amount, gain)), point + Vec2{half, 0}, Anchor{0, side});
}

void fadeIn(Node* node, float seconds) {
    node->setOpacity(0);
    node->run(act::fadeIn(seconds));
}

}  // namespace

void roomHScene::showOneResult(int area) {
    const int i = area - 1;
    removeChild(kPlateTag + area);
    Sprite* plate = put(this, sprite("kong_n.png"), areaRect(area).at(Anchor::Bottom) + Vec2{0, 30},
                        Anchor::Top, {.z = kCardsZ, .tag = kPlateTag + area});
    fadeIn(plate, 0.3f);
    ownBetLabels_[i]->setText("");

    const int64_t result = hands_[area].areaResult;
    Node* field = child(kAreaTag + area);
    field->removeChild(kWinLightTag);
    if (result > 0) place(field, sprite("bai4_s.png"), Anchor::Centre, {}, {.tag = kWinLightTag});
    if (result == 0) {
        place(plate, sprite("shuzi5_n.png"));
    } else {
        const bool bankWon = (result > 0) == bankerIsMe();
        fillPlate(plate, bankerIsMe() ? areaTotals_[i] : ownBets_[i], hands_[bankWon ? 0 : area].multiple,
                  result);
    }
    if (area == kHundredAreas) scheduleOnce(&roomHScene::showTotalResult, 0.5f);
}

void roomHScene::showTotalResult() {
    removeChild(kResultPanelTag);
    Sprite* panel = add(sprite("bai40_n.png"), {.z = kResultPanelZ, .tag = kResultPanelTag});
    // What the panel shows is laid out on a face of the picture's own size, which shrinks with the panel.
    Node* face = panel->add(box(panel->size()), {.tag = kFaceTag});
    fitResultPanel(panel);
    fadeIn(panel, 0.4f);

    const bool bankGained = bankerTotal_ >= 0;
    const bool won = bankerIsMe() ? bankGained : stake_ == 0 || ownTotal_ > 0;
    if (bankerIsMe()) {
        addTotal(face, "bai41_n.png", 0.5f, 0.5f, bankerTotal_, bankGained);
    } else {
        place(face, sprite("bai401_n.png"), Anchor::Right, {-10, 0});
        addTotal(face, "bai42_n.png", 0.55f, 0, ownTotal_, won);
        addTotal(face, "bai41_n.png", 0.45f, 1, bankerTotal_, bankGained);
    }
    put(face, sprite(won ? "bai43_n.png" : "bai44_n.png"), {-10, -10}, Anchor::BottomLeft);
    audioManage::setAudio(won ? "audio_win.mp3" : "audio_lose.mp3");

    updateMyInfo();
    updateBankerInfo();
    sendMessage<hGetLuShu>();
}

void roomHScene::fitResultPanel(Sprite* panel) const {
    // The areas' totals stay until the next round. The panel lies across the middle of the screen, over the
    // middle areas' totals and names. On a narrow screen it narrows, and its face shrinks with it, so as to
    // leave the outer totals whole beside it, as wide as they are drawn now; it keeps its height to still
    // cover the names, and would rise if that did not reach above the totals.
    constexpr float kGap = 8;     // beside the outer totals
    constexpr float kMargin = 3;  // above the middle ones
    const auto figures = [](const AtlasLabel& total) { return total.toParent().bounds(total.drawnArea()); };
    const float middle = width() / 2;
    const float halfRoom = std::min(middle - figures(*totalLabels_.front()).right(),
                                    figures(*totalLabels_.back()).left() - middle) -
                           kGap;
    const Size full = panel->picture().size();
    const float scale = std::min(1.0f, 2 * halfRoom / full.width);
    panel->setSize({full.width * scale, full.height});
    Node* face = panel->child(kFaceTag);
    face->setScale(scale);
    face->setPosition({0, full.height * (1 - scale) / 2});

    float totalsTop = 0;
    for (int area = 2; area < kHundredAreas; ++area)
        totalsTop = std::max(totalsTop, figures(*totalLabels_[area - 1]).top() + kMargin);
    const float rise = std::max(0.0f, totalsTop - (height() + full.height) / 2);
    panel->setPosition(size().centre() + Vec2{0, rise});
}

void roomHScene::resetAll() {
    hands_ = {};
    ownBets_ = areaTotals_ = {};
    ownTotal_ = stake_ = 0;
    for (int area = 1; area <= kHundredAreas; ++area) {
        child(kAreaTag + area)->removeChild(kWinLightTag);
        totalLabels_[area - 1]->setText("");
        ownBetLabels_[area - 1]->setText("");
        removeChild(kPlateTag + area);
    }
    unschedule(&roomHScene::showTotalResult);
    removeChild(kResultPanelTag);
    cards_->resetCardManage();
    chips_->clearAllChip();
}

}  // namespace niu
