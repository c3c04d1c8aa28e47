/*
 * Draws the table's past rounds as columns of won and lost marks beside a fixed legend. The
 * constructor only builds the frame; the columns are made afresh from the table's history at each
 * kUpdateHistory notice.
 */
#include "tables/hundred/hhistory.h"

#include "tables/hundred/hundred_scene.h"

namespace niu {
namespace {

constexpr uint8_t kWon = 21;
// A mark's row alone tells which hand it stands for, so this order has to agree with the legend's.
// Hand 0 comes last.
constexpr int kHandsFromTop[] = {1, 2, 3, 4, 0};

}  // namespace

Hhistory::Hhistory() : SidePanel("bai34_n.png", "hundred_tab_history.png") {
    observe(kUpdateHistory, &Hhistory::refleshData);

    const std::vector<Picture> names = frames("bai%d_n.png", 35, 39);
    const float height = sidePanel->height() - 40;
    LinearBox* legend =
        place(sidePanel.get(), column({names.front().width(), height}), Anchor::Left, {40, 0});
    for (const Picture& name : names) legend->append(sprite(name), {.top = 10, .bottom = 18});

    // The list starts 10 past the legend and ends 30 before the panel's edge: a panel of 800 and a
    // legend of 100 give 620, from 150 to 770.
    const Size strip{sidePanel->width() - legend->width() - 80, height};
    roundList = place(sidePanel.get(), make<ListView>(Direction::Horizontal, strip, 12, Align::Centre),
                      Anchor::Left, {legend->width() + 50, 0});
}

void Hhistory::refleshData() {
    const roomHScene* table = roomHScene::getInstance();
    if (!table) return;
    const Picture won("bai31_n.png");
    const Picture lost("bai32_n.png");
    roundList->clear();
    for (const scoreInfo& round : table->history()) {
        LinearBox* marks = roundList->append(column({won.width(), roundList->height()}));
        for (const int hand : kHandsFromTop)
            marks->append(sprite(round[hand] == kWon ? won : lost), {.top = 10, .bottom = 16});
    }
    // Brings the end of the history into view.
    roundList->jumpToEnd();
}

}  // namespace niu
