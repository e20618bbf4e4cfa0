#pragma once

#include "game/activities/map/WalkingConstructable.h"

namespace tamzo::Gameplay {

/// Walks the character to one fixed destination of the district.
class GoToDestinationConstructable : public WalkingConstructable
{
    Q_OBJECT
    QML_ELEMENT
    /// The place, by name: "Canteen".
    Q_PROPERTY(QString destination READ DestinationName WRITE SetDestinationName REQUIRED)

public:
    using WalkingConstructable::WalkingConstructable;

    void Build(GameTriggersConstructor* constructor, DestinationType destination, Movement* movement);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override;

    [[nodiscard]] QString DestinationName() const;
    void SetDestinationName(const QString& name);

private:
    DestinationType _destination = DestinationType::VadorarezadeShop;
};

} // namespace tamzo::Gameplay
