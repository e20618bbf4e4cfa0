/*
 * Compares the player's current place with a list and answers the sequence at once, without
 * waiting for a walk. When the place is not listed, Trigger leaves a callback with the map, and
 * that callback later emits moved on arrival. IsThere serves both Trigger and GetSummary, so the
 * summary promises a walk exactly when the trigger would refuse.
 */
#include "game/activities/map/GoToDestinationMapConstructable.h"

#include "engine/scene/SceneLog.h"
#include "game/activities/map/WalkingConstructable.h"
#include "game/model/character/Player.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"
#include "game/ui/widgets/Labels.h"

#include <QMetaEnum>

#include <algorithm>

namespace tamzo::Gameplay {

void GoToDestinationMapConstructable::Build(GameTriggersConstructor* constructor,
    std::vector<DestinationType> destinations, Map* map, Map::OpenMode mapMode,
    ShowMessageTrigger* messageTrigger, MessageType messageType, const QString& message)
{
    SetConstructor(constructor);
    _destinations = std::move(destinations);
    _map = map;
    _mapMode = mapMode;
    _messageTrigger = messageTrigger;
    _messageType = messageType;
    _message = message;
}

// An empty list matches no place, so the step then refuses everywhere.
bool GoToDestinationMapConstructable::IsThere() const
{
    const auto here = GetPlayer().Map->Destination.Value();
    return std::find(_destinations.begin(), _destinations.end(), here) != _destinations.end();
}

Engine::Task<bool> GoToDestinationMapConstructable::Trigger()
{
    if (IsThere())
        co_return true;
    if (_map) {
        // The map may keep the callback longer than this step lives, so it holds a guarded pointer
        // and does nothing once the step is gone.
        QPointer<GoToDestinationMapConstructable> self(this);
        _map->Open(_mapMode, [self] {
            if (self)
                emit self->moved();
        });
    }
    if (_messageTrigger)
        _messageTrigger->Trigger(_messageType, UI::Localized(_message));
    // Reached while the map is still open: the walk has yet to happen, and the sequence has to be
    // started again to pass.
    co_return false;
}

Constructable::TriggerSummary GoToDestinationMapConstructable::GetSummary()
{
    if (IsThere())
        return {};
    return WalkingConstructable::WalkSummary();
}

QStringList GoToDestinationMapConstructable::DestinationNames() const
{
    QStringList names;
    for (const auto destination : _destinations)
        names.push_back(QString::fromLatin1(
            QMetaEnum::fromType<DestinationType>().valueToKey(static_cast<int>(destination))));
    return names;
}

// Replaces the whole list. Unknown names are reported and skipped while the rest are kept:
// "TrashCan01", "Nowhere", "TrashCan03" leaves two places.
void GoToDestinationMapConstructable::SetDestinationNames(const QStringList& names)
{
    _destinations.clear();
    for (const auto& name : names) {
        bool known = false;
        const int value
            = QMetaEnum::fromType<DestinationType>().keyToValue(name.toLatin1().constData(), &known);
        if (!known) {
            Engine::SceneLog::Fault(this,
                Engine::SceneLog::Describe(this) + QStringLiteral(": '%1' is no destination").arg(name));
            continue;
        }
        _destinations.push_back(static_cast<DestinationType>(value));
    }
}

} // namespace tamzo::Gameplay
