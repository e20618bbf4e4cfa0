/*
 * Passes per-minute rates on to the arrow display of each attribute. A single rate for a type
 * without a display is ignored.
 */
#include "game/ui/hud/UIAttributesStatuses.h"

#include "game/ui/widgets/SceneDictionary.h"

namespace tamzo::UI {

UIAttributesStatuses::UIAttributesStatuses(QObject* parent)
    : Behaviour(parent)
{ }

void UIAttributesStatuses::SetAttributes(const QVariantMap& map)
{
    _authored = map;
    _attributes = ReadSceneDictionary<AttributeType, UIAttributeStatus>(map, this, "attributes");
}

void UIAttributesStatuses::SetStatus(AttributeType type, float rate)
{
    const auto it = _attributes.find(type);
    if (it != _attributes.end() && it->second)
        it->second->SetStatusByCharacteristicsPerMinuteInfluence(rate);
}

void UIAttributesStatuses::SetStatuses(const tsl::ordered_map<AttributeType, float>& rates)
{
    // Walks the displays rather than the rates: an attribute missing from the rates gets 0, which
    // clears arrows left from an earlier call.
    for (const auto& [type, status] : _attributes) {
        const auto it = rates.find(type);
        if (status)
            status->SetStatusByCharacteristicsPerMinuteInfluence(it != rates.end() ? it->second : 0.0F);
    }
}

} // namespace tamzo::UI
