#pragma once

#include <array>

#include "ui/layout.h"

// The seven chips. Their pictures are frames of `kChipSheet`, which whoever shows them keeps loaded.
namespace niu {

inline constexpr char kChipSheet[] = "chip.plist";

inline constexpr int kChipCount = 7;
inline constexpr std::array<int64_t, kChipCount> kChipValues = {100,     1'000,     10'000,   100'000,
                                                                500'000, 1'000'000, 5'000'000};

std::string chipPicture(int index);
std::string disabledChipPicture(int index);
/// Empty for an amount that is no chip's.
std::string getChipNameByMoney(int64_t amount);

/// Lays a chip on a pile, which holds nothing else and loses its lowest chip when it is full. Null for a
/// value that is no chip's.
Sprite* layChip(Node* pile, int64_t value, Vec2 point);

/// For how many of the last seconds of betting a table's clock ticks.
inline constexpr int kAudibleSeconds = 5;

/// The ring around the chosen chip, which pops in and keeps turning.
Sprite* chipRing();

}  // namespace niu
