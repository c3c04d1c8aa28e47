#pragma once

#include <array>
#include <optional>

#include "ui/layout.h"

// The seven chips. Their pictures are frames of `kChipSheet`, which whoever shows them keeps loaded.
namespace niu {

inline constexpr char kChipSheet[] = "chip.plist";

inline constexpr int kChipCount = 7;
inline constexpr std::array<int64_t, kChipCount> kChipValues = {100,     1'000,     10'000,   100'000,
                                                                500'000, 1'000'000, 5'000'000};

/// The index of the chip that has exactly this value.
std::optional<int> chipIndexOf(int64_t value);

std::string chipPicture(int index);
std::string disabledChipPicture(int index);

/// A chip at the size at which it lies on a table; null for a value that is no chip's.
Sprite* tableChip(int64_t value);

/// The ring around the chosen chip, which pops in and keeps turning.
Sprite* chipRing();

}  // namespace niu
