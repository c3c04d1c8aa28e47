/*
 * Holds three fixed units and turns coin amounts into text, dropping what is less than one whole
 * step of the result divisor.
 */
#include "minigames/fruit/coin_unit.h"

#include "app/prelude.h"

namespace niu::fruit {
namespace {

// A result divisor of 1 writes 2,500 coins as 2500 instead of 25.
constexpr CoinUnit kHundreds{100, "sgj_bz.png", "%lld百", 1, "+%lld", "-%lld", "+%lld "};
constexpr CoinUnit kThousands{1000, "sgj_qz.png", "%lld千", 1000, "+%lld 千", "-%lld 千", "+%lld 千"};
constexpr CoinUnit kTenThousands{10'000, "sgj_wz.png", "%lld万", 10'000, "+%lld 万", "-%lld 万", "+%lld 万"};

}  // namespace

const CoinUnit& coinUnitFor(int betUnit) {
    if (betUnit == kHundreds.divisor) return kHundreds;
    return betUnit == kThousands.divisor ? kThousands : kTenThousands;
}

std::string CoinUnit::netResultText(int64_t coins) const {
    // The sign is in the format, so the amount is made positive first; -25,000 in thousands reads
    // -25 千. Saturating keeps the lowest int64_t from overflowing.
    if (coins < 0) return formatted(lossFormat, saturatingMul(coins, -1) / resultDivisor);
    return formatted(gainFormat, coins / resultDivisor);
}

std::string CoinUnit::secondFigureText(int64_t coins) const {
    return formatted(secondFormat, coins / resultDivisor);
}

}  // namespace niu::fruit
