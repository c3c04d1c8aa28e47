/*
 * Builds a strip that reads as a sum: three card cells joined by sign pictures, a total, and a
 * cell for the name of the hand. The constructor lays the cells out with empty labels, and the
 * show methods later find a label through the tag of its cell and change only its text.
 */
#include "tables/five_seat/choose_bar.h"

namespace niu {
namespace {

enum Tag { kFirstCardTag = 141, kSumTag = 144, kResultTag, kTextTag };

std::string rankName(cardCode card) {
    const int rank = rankOf(card);
    if (rank == 0) return "";
    // Ranks from 11 up pick a letter: 12 gives index 1, a Q.
    return rank <= 10 ? formatted("%d", rank) : std::string(1, "JQK"[rank - 11]);
}

}  // namespace

int sumOf(const ChosenCards& cards) {
    int sum = 0;
    for (const cardCode card : cards) sum += GameLogic::GetCardLogicValue(card);
    return sum;
}

ChooseBar::ChooseBar() : LinearBox(Direction::Horizontal, Picture("room35_n.png").size()) {
    setPicture("room35_n.png");
    append(box({16, 0}));
    int tag = kFirstCardTag;
    for (const char* sign : {"room36_n.png", "room36_n.png", "room34_n.png"}) {
        addCell(tag++, sprite("room55_n.png"));
        append(sprite(sign));
    }
    addCell(kSumTag, sprite("room55_n.png"));
    // Takes the width that the other cells left over, so it has to be appended last.
    addCell(kResultTag, box({width() - used(), height()}));
}

void ChooseBar::addCell(int tag, Sprite* cell) {
    append(cell)->setTag(tag);
    Label* text = label("", 40, tag == kResultTag ? kAmber : Color::White)->fitWidth(cell->width() - 14);
    put(cell, text, cell->size().centre() + Vec2{0, 1}, {.tag = kTextTag});
}

void ChooseBar::write(int tag, std::string_view text) {
    child(tag)->child<Label>(kTextTag)->setText(text);
}

void ChooseBar::showCards(const ChosenCards& cards) {
    int tag = kFirstCardTag;
    for (const cardCode card : cards) write(tag++, rankName(card));
    write(kSumTag, formatted("%d", sumOf(cards)));
}

void ChooseBar::showResult(std::string_view name) {
    write(kResultTag, name);
}

}  // namespace niu
