#include "minigames/horse/horse_history_panel.h"

#include "minigames/horse/horse_look.h"

namespace niu {
namespace {

constexpr size_t kMostRows = 7;
constexpr float kRowStep = 50;

Sprite* makeRow(int first, int second, int odds) {
    Sprite* plate = sprite("pm_lspl_x.png");
    LinearBox* horses = plate->add(row(plate->size()));
    horses->append(whiteFigures(formatted("%d", first)), {.left = 20});
    horses->append(sprite("pm_zs.png"));
    horses->append(whiteFigures(formatted("%d", second)));
    horses->append(sprite(formatted("pm_%dh.png", first)), {.left = 10});
    horses->append(sprite(formatted("pm_%dh.png", second)), {.left = 20});
    const AtlasLabel* figures = place(plate, whiteFigures(formatted("%d", odds)), Anchor::Right, {-30, 0});
    place(plate, sprite("pm_x.png"), Anchor::Right, {-figures->width() - 35, 0});
    return plate;
}

}  // namespace

HorseHistoryPanel::HorseHistoryPanel() : FunOverlay("pm_lspl_k.png") {
    place(panel(), sprite("pm_lszhz.png"), Anchor::Top, {-120, -25});
    place(panel(), sprite("pm_lsplz.png"), Anchor::Top, {140, -25});
    historyRowsLayer = panel()->add(make<Node>(panel()->size()));
}

void HorseHistoryPanel::showHistory(std::span<const uint8_t> pairCodes) {
    historyRowsLayer->removeAllChildren();
    for (const uint8_t code : pairCodes) {
        if (const HorsePair* pair = findHorsePair(code))
            makeOneHirstoryContent(pair->first, pair->second, pair->odds);
    }
}

void HorseHistoryPanel::makeOneHirstoryContent(int first, int second, int odds) {
    const auto& rows = historyRowsLayer->children();
    if (rows.size() == kMostRows) rows.front()->removeFromParent();
    for (Node* older : rows) older->setPosition(older->position() - Vec2{0, kRowStep});
    put(historyRowsLayer, makeRow(first, second, odds),
        historyRowsLayer->size().at(Anchor::Top) - Vec2{0, 120});
}

}  // namespace niu
