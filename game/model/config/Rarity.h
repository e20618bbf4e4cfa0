#pragma once

#include "engine/core/Color.h"
#include "game/model/config/LocalizedText.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A rarity: its name and colour.
class Rarity
{
    Q_GADGET

public:
    LocalizedText Name;
    Engine::Color Color;

    template <typename V> void Fields(V& v)
    {
        v("Name", Name);
        v("Color", Color);
    }
};

} // namespace tamzo::GameData
