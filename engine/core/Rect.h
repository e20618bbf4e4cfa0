#pragma once

namespace tamzo::Engine {

/// A rectangle given by its minimum corner and its size.
struct Rect
{
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    [[nodiscard]] float xMax() const { return x + width; }
    [[nodiscard]] float yMax() const { return y + height; }
    /// Lower edges inside, upper edges outside.
    [[nodiscard]] bool Contains(float px, float py) const
    {
        return px >= x && px < xMax() && py >= y && py < yMax();
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace tamzo::Engine
