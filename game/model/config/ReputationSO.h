#pragma once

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
};

} // namespace tamzo::GameData
