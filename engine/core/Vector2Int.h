#pragma once

namespace tamzo::Engine {

/// Two ints: a point, two counts, or a range from x to y (what its ends include is for its user to say).
struct Vector2Int
{
    int x = 0;
    int y = 0;

    friend bool operator==(const Vector2Int&, const Vector2Int&) = default;

    template <typename V> void Fields(V& v)
    {
        v("x", x);
        v("y", y);
    }
};

} // namespace tamzo::Engine
