#pragma once

#include "engine/core/Color.h"
#include "game/model/config/LocalizedText.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A reputation: the city at large or one of its fractions.
class ReputationSO
{
    Q_GADGET

public:
    enum class ReputationType
    {
        General = 0,
        Homeless,
        Gopniks,
    };
    Q_ENUM(ReputationType)

    LocalizedText Name;
    Engine::Color Color;
    /// The reputation's ceiling.
    int Max = 0;

    template <typename V> void Fields(V& v)
    {
        v("Name", Name);
        v("Color", Color);
        v("Max", Max);
    }
};

} // namespace tamzo::GameData
