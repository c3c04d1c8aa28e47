#include "minigames/fruit/coin_unit.h"

#include "app/prelude.h"

namespace niu::fruit {
namespace {

constexpr int kHundred = 100;

}  // namespace

CoinUnit coinUnitFor(int betUnit) {
    if (betUnit == kHundred) return {kHundred, "百", "sgj_bz.png"};
    if (betUnit == 1000) return {1000, "千", "sgj_qz.png"};
    return {10'000, "万", "sgj_wz.png"};
}

std::string netResultText(int64_t coins, int betUnit) {
    const char* sign = coins < 0 ? "-" : "+";
    const int64_t amount = coins < 0 ? saturatingMul(coins, -1) : coins;
    if (betUnit == kHundred) return formatted("%s%lld", sign, amount);
    const CoinUnit unit = coinUnitFor(betUnit);
    return formatted("%s%lld %s", sign, amount / unit.divisor, unit.sign);
}

std::string secondFigureText(int64_t coins, int betUnit) {
    if (betUnit == kHundred) return formatted("+%lld ", coins);
    const CoinUnit unit = coinUnitFor(betUnit);
    return formatted("+%lld %s", coins / unit.divisor, unit.sign);
}

}  // namespace niu::fruit
