/*
 * Routes attribute values and previews to the bar registered for each type, scaling them from
 * hundredths to fractions on the way. The scene's map is resolved once into typed pointers, and
 * the batch setters go through the single ones, so the lookup and the scaling stay in one place.
 */
#include "game/ui/hud/UIAttributes.h"

#include "game/ui/widgets/SceneDictionary.h"

namespace tamzo::UI {

UIAttributes::UIAttributes(QObject* parent)
    : Behaviour(parent)
{ }

void UIAttributes::SetAttributesMap(const QVariantMap& map)
{
    _authored = map;
    _attributes = ReadSceneDictionary<AttributeType, UIAttribute>(map, this, "attributes");
}

// Null both for a type without a bar and for a bar that has since been destroyed, so callers must
// check.
UIAttribute* UIAttributes::Bar(AttributeType type) const
{
    const auto it = _attributes.find(type);
    return it != _attributes.end() ? it->second.data() : nullptr;
}

void UIAttributes::SetAttribute(AttributeType type, float value)
{
    if (auto* bar = Bar(type))
        bar->Fill(value / 100.0F);
}

void UIAttributes::SetAttributes(const tsl::ordered_map<AttributeType, float>& values)
{
    for (const auto& [type, value] : values)
        SetAttribute(type, value);
}

void UIAttributes::SetPreAttributes(const tsl::ordered_map<AttributeType, Engine::Vector2>& previews)
{
    for (const auto& [type, preview] : previews)
        SetPreAttribute(type, preview.x, preview.y);
}

void UIAttributes::SetPreAttribute(AttributeType type, float start, float change)
{
    // A start of 40 with a change of -15 reaches the bar as 0.4 and -0.15.
    if (auto* bar = Bar(type))
        bar->PreFill(start / 100.0F, change / 100.0F);
}

void UIAttributes::HidePreAttributes()
{
    for (const auto& [type, bar] : _attributes) {
        if (bar)
            bar->StopPreFill();
    }
}

} // namespace tamzo::UI
