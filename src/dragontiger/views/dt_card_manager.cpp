/*
 * Maps a card byte to its picture: the high four bits pick the suit letter, the low four are the
 * rank, so 0x2B gives "11B.png".
 */
#include "dragontiger/views/dt_card_manager.h"

namespace niu {

Sprite* DTCardManager::getCardByNum(uint8_t card) {
    constexpr std::string_view kSuitLetters = "DCBA";
    constexpr int kKing = 13;
    const size_t suit = card >> 4;
    const int rank = card & 0x0f;
    // Checked before the letter is looked up, since the suit can reach 15; 0x1E, with rank 14,
    // gives the back.
    if (suit >= kSuitLetters.size() || rank < 1 || rank > kKing) return getBackCard();
    return sprite(formatted("%d%c.png", rank, kSuitLetters[suit]));
}

Sprite* DTCardManager::getBackCard() {
    return sprite("card_back.png");
}

}  // namespace niu
