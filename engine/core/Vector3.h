#pragma once

namespace tamzo::Engine {

/// A 3D vector of floats.
struct Vector3
{
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    /// Equal when the difference's squared length is below 1e-10.
    friend bool operator==(const Vector3& a, const Vector3& b)
    {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < 1e-10F;
    }
};

} // namespace tamzo::Engine
