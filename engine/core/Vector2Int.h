#pragma once

namespace tamzo::Engine {

/// A 2D vector of ints; as a range, x is the minimum and y the maximum.
struct Vector2Int
{
    int x = 0;
    int y = 0;

    friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

} // namespace tamzo::Engine
