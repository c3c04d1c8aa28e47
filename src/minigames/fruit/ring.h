#pragma once

#include <array>

#include "minigames/fruit_table_bean.h"

namespace niu::fruit {

/// The bet areas as they index the table state's bets; the wire counts from 1.
enum Area { kBar, kSeven, kStar, kWatermelon, kBell, kMango, kOrange, kApple, kLuck };

struct Cell {
    Area area;  ///< `kLuck` for the two cells on which nobody bets.
    int multiplier;
    const char* picture;
};

/// The ring, clockwise from its top left corner.
inline constexpr std::array<Cell, FruitTableBean::kCells> cellArea = {{
    {kOrange, 8, "sgj_jz.png"},       {kBar, 50, "sgj_barx50.png"}, {kBar, 100, "sgj_barx100.png"},
    {kWatermelon, 20, "sgj_xg.png"},  {kOrange, 2, "sgj_jzx2.png"}, {kMango, 10, "sgj_mg.png"},
    {kApple, 2, "sgj_xpgx2.png"},     {kLuck, 0, "sgj_luck1.png"},  {kApple, 5, "sgj_pg.png"},
    {kWatermelon, 2, "sgj_xgX2.png"}, {kOrange, 8, "sgj_jz.png"},   {kBell, 15, "sgj_ld.png"},
    {kSeven, 2, "sgj_s7x2.png"},      {kSeven, 40, "sgj_77.png"},   {kMango, 2, "sgj_mgX2.png"},
    {kApple, 5, "sgj_pg.png"},        {kStar, 30, "sgj_xx.png"},    {kStar, 2, "sgj_xxx2.png"},
    {kLuck, 0, "sgj_luck2.png"},      {kBell, 2, "sgj_zx2.png"},
}};

/// Null for a luck cell and for none.
constexpr const Cell* payingCell(int cell) {
    return cell < FruitTableBean::kCells && cellArea[cell].area != kLuck ? &cellArea[cell] : nullptr;
}

}  // namespace niu::fruit
