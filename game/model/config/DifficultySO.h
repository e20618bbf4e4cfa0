#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A difficulty: the rates and thresholds a game is played with.
class DifficultySO
{
    Q_GADGET

public:
    enum class Difficulty
    {
        Easy = 0,
        Normal,
        Hard,
    };
    Q_ENUM(Difficulty)
};

} // namespace tamzo::GameData
