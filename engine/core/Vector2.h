#pragma once

namespace tamzo::Engine {

/// A 2D vector of floats (a point, a size, or a float range with x = min and y = max).
struct Vector2
{
    float x = 0.0F;
    float y = 0.0F;

    /// Equal when the difference's squared length is below 1e-10, as the rules compare vectors.
    friend bool operator==(const Vector2& a, const Vector2& b)
    {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        return dx * dx + dy * dy < 1e-10F;
    }
};

} // namespace tamzo::Engine
