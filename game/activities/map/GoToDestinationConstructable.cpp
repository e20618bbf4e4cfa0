/*
 * Holds one destination and passes it to the walking base class, both for the walk and for its
 * summary. The destination comes from code through Build or from QML by its enum key.
 */
#include "game/activities/map/GoToDestinationConstructable.h"

#include "engine/scene/SceneLog.h"

#include <QMetaEnum>

namespace tamzo::Gameplay {

void GoToDestinationConstructable::Build(
    GameTriggersConstructor* constructor, DestinationType destination, Movement* movement)
{
    SetConstructor(constructor);
    _destination = destination;
    _movement = movement;
}

Engine::Task<bool> GoToDestinationConstructable::Trigger()
{
    co_await WalkTo(_destination);
    co_return true;
}

Constructable::TriggerSummary GoToDestinationConstructable::GetSummary()
{
    return SummaryTo(_destination);
}

// A value without a key gives an empty string, since valueToKey then returns null.
QString GoToDestinationConstructable::DestinationName() const
{
    return QString::fromLatin1(
        QMetaEnum::fromType<DestinationType>().valueToKey(static_cast<int>(_destination)));
}

void GoToDestinationConstructable::SetDestinationName(const QString& name)
{
    bool known = false;
    const int value = QMetaEnum::fromType<DestinationType>().keyToValue(name.toLatin1().constData(), &known);
    // The flag decides, not the number, as keyToValue answers -1 for an unknown name. Such a name
    // is reported and the earlier destination stays.
    if (!known) {
        Engine::SceneLog::Fault(
            this, Engine::SceneLog::Describe(this) + QStringLiteral(": '%1' is no destination").arg(name));
        return;
    }
    _destination = static_cast<DestinationType>(value);
}

} // namespace tamzo::Gameplay
