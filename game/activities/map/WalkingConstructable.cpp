/*
 * Carries out a walk to a destination and prices it. WalkSummary is the single source of the cost,
 * so what SummaryTo announces and what WalkTo charges stay equal.
 */
#include "game/activities/map/WalkingConstructable.h"

#include "game/model/character/Player.h"
#include "game/model/world/World.h"

namespace tamzo::Gameplay {

Constructable::TriggerSummary WalkingConstructable::WalkSummary()
{
    TriggerSummary summary;
    summary.Attributes[AttributeType::Cheerfulness] = MapData::MOVEMENT_STAMINA_WASTE;
    summary.TimeSpend = MapData::MOVEMENT_TIME_WASTE;
    return summary;
}

Constructable::TriggerSummary WalkingConstructable::SummaryTo(DestinationType target) const
{
    if (GetPlayer().Map->Destination.Value() == target)
        return {};
    return WalkSummary();
}

// After the wait the code uses only locals and the references taken here, none of the step's own
// members. Without a movement panel the cost is charged at once.
Engine::Task<void> WalkingConstructable::WalkTo(DestinationType target)
{
    auto& player = GetPlayer();
    auto& world = GetWorld();
    if (player.Map->Destination.Value() == target)
        co_return;
    const auto summary = WalkSummary();
    // Set before the wait, so a second call for the same target during the walk returns at the
    // check above and is not charged twice.
    player.Map->Destination.Set(target);
    if (_movement) {
        const float cheerfulness = player.Attributes.at(AttributeType::Cheerfulness)->Value().Value();
        // The waste is negative and is therefore added: a cheerfulness of 50 drains from 0.50 to
        // 0.43.
        co_await _movement->Play(MapData::MOVEMENT_DURATION, cheerfulness / 100.0F,
            (cheerfulness + MapData::MOVEMENT_STAMINA_WASTE) / 100.0F);
    }
    Attributable::AttributeValues changes(summary.Attributes.begin(), summary.Attributes.end());
    player.AddAttributes(changes);
    world.AddTime(summary.TimeSpend);
}

} // namespace tamzo::Gameplay
