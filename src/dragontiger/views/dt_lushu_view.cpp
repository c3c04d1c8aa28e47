/*
 * Shows the rounds held in history_ on three tabbed pages. A settled round comes in through
 * addHistory() and a server's list through onMessage(); both change history_ and then call
 * refresh(), which redraws the current tab alone. The others catch up when showTab() selects them.
 * The road and record tables pull their cells from this object as their source, while the beads
 * are rebuilt as plain sprites. Pages must be built before showTab() runs, as refresh() uses their
 * labels and tables.
 */
#include "dragontiger/views/dt_lushu_view.h"

#include "dragontiger/net/dt_messages.h"
#include "net/message_factory.h"

namespace niu {
namespace {

constexpr size_t kBeadRows = 6;
constexpr float kBeadGap = 4;

/// The outcomes in the order in which the panel lists them.
struct Legend {
    DTSide side;
    const char* icon;
    const char* countText;
    float across;  ///< Where its count stands, as a fraction of the panel's width.
};
// The index doubles as the index into Tab::counts, so labels and sides follow this order.
constexpr std::array<Legend, kDTAreas> kLegends{{
    {kDragon, "longhu36_n.png", "龙:%d", 0.2f},
    {kTiger, "longhu37_n.png", "虎:%d", 0.5f},
    {kTie, "longhu38_n.png", "和:%d", 0.8f},
}};

constexpr const char* kTitles[] = {"longhu35-3_n.png", "longhu35-4_n.png", "longhu35-5_n.png"};
constexpr const char* kChosenTitles[] = {"longhu35-3_s.png", "longhu35-4_s.png", "longhu35-5_s.png"};

Picture beadOf(DTSide winner) {
    return winner == kDragon ? "longhu36-1_n.png" : winner == kTie ? "longhu38-1_n.png" : "longhu37-1_n.png";
}

Size roadCellSize() {
    const Picture bead = beadOf(kTie);
    return {bead.width(), bead.height() * DTHistory::kRoadRows};
}

}  // namespace

DTLushuView::DTLushuView() {
    for (int index = 0; index < kTabs; ++index) addTab(index);
    buildRoadPage(tabs_[kRoadTab]);
    buildBeadPage(tabs_[kBeadTab]);
    buildRecordPage(tabs_[kRecordTab]);
    showTab(kRoadTab);
    observe(kSocketMessage, &DTLushuView::onMessage);
}

void DTLushuView::addTab(int index) {
    const float scale = dtCornerScale();
    Tab& tab = tabs_[index];
    tab.page = put(this, sprite("longhu35_n.png"), {5, 6 / scale}, Anchor::BottomLeft);
    tab.page->setScale(scale);

    tab.button = button("longhu35-2_n.png")->onTap([this, index] { showTab(index); });
    tab.button->setScale(scale);
    // Tab 2 starts two scaled button widths from the page's left edge, so the buttons stand side
    // by side on its top edge.
    put(this, tab.button.get(),
        tab.page->bounds().at(Anchor::TopLeft) + Vec2{index * tab.button->width() * scale, 0},
        Anchor::BottomLeft);
}

void DTLushuView::buildRoadPage(Tab& tab) {
    const Size page = tab.page->size();
    const Sprite* title = place(tab.page, sprite("longhu35-8_n.png"), Anchor::Top);
    for (size_t i = 0; i < kLegends.size(); ++i) {
        Sprite* icon = put(tab.page, sprite(kLegends[i].icon),
                           {page.width * kLegends[i].across + 5, page.height - 6}, Anchor::TopRight);
        tab.counts[i] = put(icon, label("0", 18, kDTCoinColor), icon->size().at(Anchor::Right) + Vec2{4, 0},
                            Anchor::Left);
    }
    const float rows = roadCellSize().height;
    addTable(tab, {{7, (page.height - title->height() - rows) / 2}, {page.width - 14, rows}});
}

void DTLushuView::buildBeadPage(Tab& tab) {
    Sprite* legend = place(tab.page, sprite("longhu35-6_n.png"), Anchor::BottomLeft);
    Vec2 offset{0, legend->height() / 4 + 5};
    // The factors 1, 0 and -1 put the dragon above the centre, the tiger on it and the tie below.
    for (int i = 0; i < kDTAreas; ++i)
        place(legend, sprite(kLegends[i].icon), Anchor::Centre, offset * (1.0f - i));
    // The origin for getCenterPoint(): the right edge of the legend at the top of the page, hence
    // the negative heights there.
    beads_ = put(tab.page, make<Node>(), {legend->width(), tab.page->height()});
}

void DTLushuView::buildRecordPage(Tab& tab) {
    const Size page = tab.page->size();
    const Sprite* legend = place(tab.page, sprite("longhu35-7_n.png"), Anchor::BottomLeft);
    for (size_t i = 0; i < kLegends.size(); ++i) {
        tab.counts[i] = put(tab.page, label(formatted(kLegends[i].countText, 0), 22, kDTCoinColor),
                            {page.width * kLegends[i].across, page.height - 5}, Anchor::Top);
        // Gives 5/8, 3/8 and 1/8 of the page's height, the middles of three equal rows in the
        // lower three quarters, where the table stands.
        put(tab.page, sprite(kLegends[i].icon), {7, page.height * (5 - 2.0f * i) / 8}, Anchor::Left);
    }
    addTable(tab, {{legend->width(), 1}, {page.width - legend->width() - 5, page.height * 3 / 4}});
}

void DTLushuView::addTable(Tab& tab, Rect box) {
    // TableSource is a private base, so the conversion is made here, in a member; make() could not
    // do it.
    TableSource* source = this;
    tab.table = put(tab.page, make<TableView>(source, Direction::Horizontal, box.size), box.origin);
    tab.hint = put(tab.page, sprite("longhu81_n.png"), tab.page->size().centre() - Vec2{0, 20}, Anchor::Left);
}

void DTLushuView::addHistory(DTSide winner, bool tookPart, bool won) {
    // On a full strip the road and record already have the round, so the refresh shows it there
    // while the old beads stay until the server's list comes.
    if (!history_.add({winner, tookPart, won})) sendMessage<DTGetLuShuPacket>();
    refresh();
}

void DTLushuView::onMessage(Message& message) {
    if (message.cmd != DTGetLuShuPacket::kId || message.failed()) return;
    history_.restart(message.as<DTGetLuShuPacket>().rounds);
    refresh();
}

void DTLushuView::showTab(int index) {
    currentTab = index;
    for (int i = 0; i < kTabs; ++i) {
        const bool chosen = i == index;
        tabs_[i].page->setVisible(chosen);
        tabs_[i].button->setPictures(chosen ? "longhu35-2_s.png" : "longhu35-2_n.png");
        tabs_[i].button->caption(chosen ? kChosenTitles[i] : kTitles[i]);
    }
    refresh();

    // Null on the bead tab. The hint ends hidden and so does not run again; hasActions() keeps a
    // second tap from adding a sequence to one under way.
    Sprite* hint = tabs_[index].hint;
    if (hint && hint->isVisible() && !hint->hasActions())
        hint->run(act::sequence({act::moveBy(0.7f, {60, 0}), act::moveBy(0.7f, {-60, 0}), act::hide()}));
}

void DTLushuView::refresh() {
    Tab& tab = tabs_[currentTab];
    if (currentTab == kBeadTab) {
        beads_->removeAllChildren();
        for (size_t i = 0; i < history_.beads().size(); ++i)
            put(beads_, sprite(beadOf(history_.beads()[i])), getCenterPoint(i));
        // The bead page has neither counts nor a table, so it must not go on to the code below.
        return;
    }
    for (size_t i = 0; i < kLegends.size(); ++i) {
        const char* format = currentTab == kRoadTab ? "%d" : kLegends[i].countText;
        tab.counts[i]->setText(formatted(format, history_.count(kLegends[i].side)));
    }
    tab.table->reloadData();
    tab.table->jumpToEnd();
}

/// From the top of the legend's right edge, column by column.
Vec2 DTLushuView::getCenterPoint(size_t beadIndex) const {
    // Six beads to a column: index 8 is column 1, row 2. With beads 20 by 20 it lies at x = 10 +
    // 20 = 30 and y = -4 - 10 - 2 * 24 = -62.
    const Size bead = beadOf(kDragon).size();
    return {
        bead.width / 2 + bead.width * static_cast<float>(beadIndex / kBeadRows),
        -kBeadGap - bead.width / 2 - (bead.height + kBeadGap) * static_cast<float>(beadIndex % kBeadRows)};
}

size_t DTLushuView::numberOfCellsInTableView(TableView* table) {
    return isRoad(table) ? history_.roadColumns().size() : history_.record().size();
}

Size DTLushuView::tableCellSizeForIndex(TableView* table, size_t) {
    // Two narrower than the picture, so neighbouring record columns overlap by 2.
    return isRoad(table) ? roadCellSize() : Picture("longhu35-9_n.png").size() - Size{2, 0};
}

Node* DTLushuView::tableCellAtIndex(TableView* table, size_t index) {
    // A hidden table keeps its old count until its tab is shown again, and may still be gliding.
    if (index >= numberOfCellsInTableView(table)) return nullptr;
    const Size cellSize = tableCellSizeForIndex(table, index);
    return isRoad(table) ? roadCell(index, cellSize) : recordCell(index, cellSize);
}

Node* DTLushuView::roadCell(size_t index, Size cellSize) const {
    LinearBox* cell = column(cellSize);
    for (const DTSide winner : history_.roadColumns()[index]) cell->append(sprite(beadOf(winner)));
    return cell;
}

Node* DTLushuView::recordCell(size_t index, Size cellSize) const {
    const DTHistory::Round round = history_.record()[index];
    Box* cell = box(cellSize);
    place(cell, sprite("longhu35-9_n.png"));
    Sprite* marker = sprite(!round.tookPart ? "longhu_fj_hdg.png"
                            : round.won     ? "longhu_fj_dg.png"
                                            : "longhu_fj_dc.png");
    // With a marker 30 high the drops are 0 for the dragon, 34 for the tiger and 64 for the tie,
    // the order of the legend from the top.
    const float drop = round.winner == kDragon ? 0 : (round.winner == kTiger ? 1 : 2) * marker->height() + 4;
    place(cell, marker, Anchor::Top, {0, -drop});
    return cell;
}

}  // namespace niu
