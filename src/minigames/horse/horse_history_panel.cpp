/*
 * Keeps up to seven result rows as children of one node in the order of their arrival, so the
 * children themselves are the list. showHistory replaces them from the codes, while
 * makeOneHirstoryContent adds a single result to those already there.
 */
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
    // The odds go in first because the sign before them is placed by their width: figures 40 wide
    // put it at -75.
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
    // The list may be thousands long, and only its end can stay.
    auto code = pairCodes.end();
    // Counts back to the seventh valid code from the end, or to the start of a shorter list; an
    // empty one leaves no rows.
    for (size_t rows = 0; rows < kMostRows && code != pairCodes.begin();)
        if (findHorsePair(*--code)) ++rows;
    for (; code != pairCodes.end(); ++code) historyVectorDeal(*code);
}

void HorseHistoryPanel::historyVectorDeal(int pairCode) {
    if (const HorsePair* pair = findHorsePair(pairCode))
        makeOneHirstoryContent(pair->first, pair->second, pair->odds);
}

void HorseHistoryPanel::makeOneHirstoryContent(int first, int second, int odds) {
    const auto& historyRows = historyRowsLayer->children();
    if (historyRows.size() == kMostRows) historyRows.front()->removeFromParent();
    // With the oldest row gone, at most six move down, so the lowest ends 120 + 6 * 50 = 420 below
    // the top.
    for (Node* older : historyRows) older->setPosition(older->position() - Vec2{0, kRowStep});
    put(historyRowsLayer, makeRow(first, second, odds),
        historyRowsLayer->size().at(Anchor::Top) - Vec2{0, 120});
}

}  // namespace niu
