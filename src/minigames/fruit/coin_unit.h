#pragma once

#include <cstdint>
#include <string>

namespace niu::fruit {

/// What the figures count in: hundreds or thousands where that is the bet unit, and else ten-thousands.
struct CoinUnit {
    int divisor;
    const char* picture;
    const char* chipFormat;

    // The result window's amounts, which in hundreds are written out in full.
    int resultDivisor;
    const char* gainFormat;
    const char* lossFormat;
    const char* secondFormat;

    std::string netResultText(int64_t coins) const;
    std::string secondFigureText(int64_t coins) const;
};

const CoinUnit& coinUnitFor(int betUnit);

}  // namespace niu::fruit
