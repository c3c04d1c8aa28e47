/*
 * Writes coin amounts and player lists into packets; writePage picks the slice of a list and
 * leaves its count and rows to writeRows.
 */
#include "practice/banked/bettor.h"

#include <algorithm>

namespace practice {
namespace {

constexpr int kMostRows = 20;

}  // namespace

OutputPacket& operator<<(OutputPacket& out, const AreaCoins& amounts) {
    for (const int64_t amount : amounts) out << amount;
    return out;
}

void writeRows(OutputPacket& out, std::span<const Bettor* const> players) {
    // The list is cut before it is counted, so the count matches the rows that follow.
    players = players.first(std::min<size_t>(players.size(), kMostRows));
    out << static_cast<int16_t>(players.size());
    for (const Bettor* player : players) {
        out << player->uid << player->nickname << player->coins << static_cast<int16_t>(player->sex)
            << player->profileJson();
    }
}

void writePage(OutputPacket& out, std::span<const Bettor* const> players, int page, int pageSize) {
    const int total = static_cast<int>(players.size());
    const int size = std::clamp(pageSize, 0, kMostRows);
    // With 45 players and 20 to a page, page 3 starts at 40 and has 5 rows; page 4 is held at 45
    // and has none, as has a page below 1.
    const int first = page < 1 ? total : std::min(total, (page - 1) * size);
    out << static_cast<int16_t>(total);
    writeRows(out, players.subspan(first, std::min(size, total - first)));
}

}  // namespace practice
