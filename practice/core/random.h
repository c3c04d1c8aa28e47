#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <random>

namespace practice {

/// The server's own seeded generator, for play only: keys and salts come from the system.
class Random {
public:
    explicit Random(uint64_t seed) : engine_(seed) {}

    /// A whole number from `low` to `high`, both included.
    template <std::integral T>
    T between(T low, std::type_identity_t<T> high) {
        return std::uniform_int_distribution<T>(low, std::max(low, high))(engine_);
    }
    /// A whole number from 0 to count - 1.
    int below(int count) { return between(0, count - 1); }
    double real(double low, double high) { return std::uniform_real_distribution(low, high)(engine_); }
    bool chance(double probability) { return real(0, 1) < probability; }

    /// An index into the list, each as likely as its element is heavy.
    template <class List, class Weight = std::identity>
    int weighted(const List& list, Weight weightOf = {}) {
        int total = 0;
        for (const auto& element : list) total += std::invoke(weightOf, element);
        int rest = below(total);
        int index = 0;
        while ((rest -= std::invoke(weightOf, list[index])) >= 0) ++index;
        return index;
    }

    /// One element of a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return list[below(static_cast<int>(std::size(list)))];
    }
    template <class List>
    void shuffle(List& list) {
        std::shuffle(std::begin(list), std::end(list), engine_);
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace practice
