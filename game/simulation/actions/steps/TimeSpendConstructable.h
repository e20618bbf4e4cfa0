#pragma once

#include "engine/core/Vector2Int.h"
#include "game/simulation/actions/Constructable.h"

#include <QPoint>

namespace tamzo::Gameplay {

/// Spends a number of minutes drawn from a range (the upper bound excluded; equal bounds spend exactly
/// that many).
class TimeSpendConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPoint timeSpend READ TimeSpendRange WRITE SetTimeSpendRange)

public:
    using Constructable::Constructable;

    void Build(GameTriggersConstructor* constructor, Engine::Vector2Int timeSpend);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override;

    [[nodiscard]] QPoint TimeSpendRange() const { return {_timeSpend.x, _timeSpend.y}; }
    void SetTimeSpendRange(QPoint range) { _timeSpend = {range.x(), range.y()}; }

private:
    [[nodiscard]] int Roll() const;

    Engine::Vector2Int _timeSpend {0, 0};
};

} // namespace tamzo::Gameplay
