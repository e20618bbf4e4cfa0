#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tamzo::Gameplay {

/// Money, balances, experience and scores are 32-bit whole numbers that stop at their limits instead of
/// wrapping around: a rich character stays rich.
class Saturating
{
public:
    static int Add(int a, int b) { return Clamp(static_cast<std::int64_t>(a) + b); }
    static int Subtract(int a, int b) { return Clamp(static_cast<std::int64_t>(a) - b); }
    static int Clamp(std::int64_t value)
    {
        constexpr auto low = std::numeric_limits<int>::min();
        constexpr auto high = std::numeric_limits<int>::max();
        return value < low ? low : (value > high ? high : static_cast<int>(value));
    }
    /// A float or double truncated toward zero, held within the int range (not a number gives 0).
    template <typename F> static int Truncate(F value)
    {
        if (std::isnan(value))
            return 0;
        if (value <= static_cast<F>(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
        if (value >= static_cast<F>(std::numeric_limits<int>::max()))
            return std::numeric_limits<int>::max();
        return static_cast<int>(value);
    }
};

} // namespace tamzo::Gameplay
