#pragma once

namespace tamzo::Engine {

/// A 3D vector of ints.
struct Vector3Int
{
    int x = 0;
    int y = 0;
    int z = 0;

    friend bool operator==(const Vector3Int&, const Vector3Int&) = default;
};

} // namespace tamzo::Engine
