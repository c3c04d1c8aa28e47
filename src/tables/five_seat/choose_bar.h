#pragma once

#include <array>

#include "tables/cards/rules/game_logic.h"
#include "ui/layout.h"

namespace niu {

/// The three cards that the player has raised; 0 is an empty slot.
using ChosenCards = std::array<cardCode, 3>;

int sumOf(const ChosenCards& cards);

/// The strip over the own cards that adds the picked ones up and names the hand.
class ChooseBar : public LinearBox {
public:
    ChooseBar();

    void showCards(const ChosenCards& cards);
    void showResult(std::string_view name);

private:
    void addCell(int tag, Sprite* cell);
    void write(int tag, std::string_view text);
};

}  // namespace niu
