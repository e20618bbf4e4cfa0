#pragma once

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
};

} // namespace tamzo::GameData
