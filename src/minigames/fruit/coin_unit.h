#pragma once

#include <cstdint>
#include <string>

namespace niu::fruit {

/// What the figures count in: hundreds or thousands where that is the bet unit, and else ten-thousands.
struct CoinUnit {
    int divisor;
    const char* sign;
    const char* picture;
};

CoinUnit coinUnitFor(int betUnit);

/// The result window's two amounts. In hundreds they are written out in full.
std::string netResultText(int64_t coins, int betUnit);
std::string secondFigureText(int64_t coins, int betUnit);

}  // namespace niu::fruit
