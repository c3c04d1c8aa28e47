#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

// Arithmetic for numbers that come from outside: results stop at the ends of their type's range.
namespace engine {

template <std::signed_integral T>
constexpr T saturatingAdd(T a, std::type_identity_t<T> b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T saturatingSub(T a, std::type_identity_t<T> b) {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T saturatingMul(T a, std::type_identity_t<T> b) {
    T product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Truncates toward zero; not-a-number gives 0.
template <std::signed_integral T>
T saturatingCast(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

/// The decimal number that the text starts with, after blanks and a sign; 0 when there is none.
constexpr int64_t leadingNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    const int sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    int64_t number = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') break;
        number = saturatingAdd(saturatingMul(number, 10), sign * (digit - '0'));
    }
    return number;
}

}  // namespace engine
