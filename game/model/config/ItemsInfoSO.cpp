#include "game/model/config/ItemsInfoSO.h"

#include <cmath>
#include <cstdio>

namespace tamzo::GameData {

int ItemsInfoSO::Percent(float value, FloatPair range)
{
    return static_cast<int>(std::nearbyint((value - range.x) / (range.y - range.x) * 100.0F));
}

std::string ItemsInfoSO::Caption(
    AttributeKeys::AttributeType attribute, int percent, const TextResolver& localize) const
{
    const auto found = _attributesLocalized.find(attribute);
    const std::string caption
        = found == _attributesLocalized.end() ? std::string() : localize(found->second.StringLocalized);
    return caption + ": +" + std::to_string(percent) + "%;\n";
}

std::string ItemsInfoSO::GetAttribute(
    AttributeKeys::AttributeType attribute, float value, const TextResolver& localize) const
{
    return Caption(attribute, Percent(value, AttributesRange), localize);
}

std::string ItemsInfoSO::GetClothAttribute(AttributeKeys::AttributeType attribute, ClothKeys::ClothSlot slot,
    float value, const TextResolver& localize) const
{
    const auto range = ClothRange.find(slot);
    return Caption(
        attribute, Percent(value, range == ClothRange.end() ? AttributesRange : range->second), localize);
}

std::string ItemsInfoSO::Modificator::GetValueText(float value) const
{
    if (_formatAsProcent)
        return std::to_string(static_cast<int>(std::nearbyint(value * 100.0F)));
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

std::string ItemsInfoSO::Modificator::GetString(float value, const TextResolver& localize) const
{
    static constexpr std::string_view placeholder = "{Value}";
    std::string text = localize(_stringLocalized);
    const std::string argument = GetValueText(value);
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + argument.size()))
        text.replace(at, placeholder.size(), argument);
    return text;
}

} // namespace tamzo::GameData
