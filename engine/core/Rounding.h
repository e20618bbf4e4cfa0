#pragma once

#include <cmath>

namespace tamzo::Engine {

/// The game's rounding: to the nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4,
/// -2.5 gives -2), whatever the floating-point environment's rounding mode is.
inline double RoundToEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5)
        return floor;
    if (fraction > 0.5)
        return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

inline float RoundToEven(float value)
{
    return static_cast<float>(RoundToEven(static_cast<double>(value)));
}

} // namespace tamzo::Engine
