/*
 * Turns raw rates and modifier values into the localized lines that describe an item. Attribute
 * lines go through `Percent` and then `Caption`; modifier lines put a formatted number into their
 * own localized text.
 */
#include "game/model/config/ItemsInfoSO.h"

#include "engine/core/Rounding.h"

#include <cstdio>

namespace tamzo::GameData {

int ItemsInfoSO::Percent(float value, FloatPair range)
{
    // Within 0.005 to 0.04, a rate of 0.0225 is halfway and gives 50. Nothing is clamped, so 0.075
    // gives 200. The two ends must differ, since their distance is the divisor.
    return static_cast<int>(Engine::RoundToEven((value - range.x) / (range.y - range.x) * 100.0F));
}

std::string ItemsInfoSO::Caption(AttributeKeys::AttributeType attribute, int percent) const
{
    const auto found = _attributesLocalized.find(attribute);
    // An attribute without a caption still produces a line, starting at the colon.
    const std::string caption
        = found == _attributesLocalized.end() ? std::string() : found->second.StringLocalized.Localize();
    return caption + ": +" + std::to_string(percent) + "%;\n";
}

std::string ItemsInfoSO::GetAttribute(AttributeKeys::AttributeType attribute, float value) const
{
    return Caption(attribute, Percent(value, AttributesRange));
}

std::string ItemsInfoSO::GetClothAttribute(
    AttributeKeys::AttributeType attribute, ClothKeys::ClothSlot slot, float value) const
{
    const auto range = ClothRange.find(slot);
    // A slot without its own range is measured against the general one.
    return Caption(attribute, Percent(value, range == ClothRange.end() ? AttributesRange : range->second));
}

std::string ItemsInfoSO::Modificator::GetValueText(float value) const
{
    // 0.15 becomes "15"; the percent sign is not added here.
    if (_formatAsProcent)
        return std::to_string(static_cast<int>(Engine::RoundToEven(value * 100.0F)));
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

std::string ItemsInfoSO::Modificator::GetString(float value) const
{
    return _stringLocalized.Localize({Engine::NamedValues {{"Value", GetValueText(value)}}});
}

} // namespace tamzo::GameData
