/*
 * Defines the play modes and the colour configured for one, which visitors reach by name through
 * `Fields`.
 */
#pragma once

#include "engine/core/Color.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A play mode.
class PlayModeSO
{
    Q_GADGET

public:
    enum class PlayMode
    {
        Casual = 0,
        Story,
    };
    Q_ENUM(PlayMode)

    Engine::Color Color;

    template <typename V> void Fields(V& v) { v("Color", Color); }
};

} // namespace tamzo::GameData
