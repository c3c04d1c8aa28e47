#pragma once

#include <array>
#include <string>

#include "engine/core/immortal.h"
#include "minigames/fun_table_bean.h"

namespace niu {

/// All that the server has said about the fruit table. Bets are indexed by the area's number less one.
struct FruitTableBean : FunTableBean {
    static constexpr int kAreas = 8;
    static constexpr int kCells = 20;
    static constexpr int kMostLitCells = 7;
    static constexpr uint8_t kNoCell = 255;

    using Bets = std::array<int64_t, kAreas>;
    using LitCells = std::array<uint8_t, kMostLitCells>;

    uint8_t awardType = 0;
    uint8_t lightCount = 0;  ///< As the server named it, so possibly more than `lightCells` holds.
    uint8_t startCell = 0;
    LitCells lightCells;  ///< Each is a cell of the ring or `kNoCell`.
    Bets myBets{};
    Bets allBets{};
    std::string resultMsg;
    int64_t secondFigure = 0;  ///< Shown beside `resultMsg`.
    int64_t winMoney = 0;      ///< The player's prize less the stakes.

    FruitTableBean() : FunTableBean{.minMoney = 100'000} { lightCells.fill(kNoCell); }

    static FruitTableBean* getInstance() { return &engine::immortal<FruitTableBean>(); }
    /// Goes back to the start values.
    static void releaseFruitTableBean() { *getInstance() = {}; }
};

inline FruitTableBean& fruitTable() {
    return *FruitTableBean::getInstance();
}

}  // namespace niu
