#pragma once

#include "ui/layout.h"

/// The large cards of the dragon-tiger table.
namespace niu::DTCardManager {

/// The back for a byte that is no card.
Sprite* getCardByNum(uint8_t card);
Sprite* getBackCard();

}  // namespace niu::DTCardManager
