/*
 * Turns a table of attribute ranges into one set of random changes and applies it to the player.
 * Build and the authored map both fill that table, and a fixed value is stored as a range whose
 * two ends are equal. Trigger applies what its own GetSummary call returns, and each such call
 * draws again, so an earlier preview does not settle the amounts.
 */
#include "game/simulation/actions/steps/AddAttributesConstructable.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/model/character/Player.h"
#include "game/model/config/Enums.h"

#include <QVariantList>

namespace tamzo::Gameplay {

void AddAttributesConstructable::Build(GameTriggersConstructor* constructor, const Values& fixedValues)
{
    Ranges ranges;
    for (const auto& [type, value] : fixedValues)
        ranges[type] = {value, value};
    Build(constructor, std::move(ranges));
}

void AddAttributesConstructable::Build(GameTriggersConstructor* constructor, Ranges ranges)
{
    SetConstructor(constructor);
    _attributes = std::move(ranges);
}

Constructable::TriggerSummary AddAttributesConstructable::GetSummary()
{
    TriggerSummary summary;
    const Player& player = GetPlayer();
    for (const auto& [type, range] : _attributes) {
        float change = Engine::Random::Shared().Range(range.x, range.y);
        // Only losses are scaled: a drawn -8 with a modificator of 0.5 becomes -4, while a gain of
        // 3 stays 3.
        if (change < 0.0F)
            change *= player.Attributes.at(type)->ReductionModificator();
        summary.Attributes[type] = change;
    }
    return summary;
}

Engine::Task<bool> AddAttributesConstructable::Trigger()
{
    GetPlayer().AddAttributes(GetSummary().Attributes);
    co_return true;
}

QVariantMap AddAttributesConstructable::AttributesMap() const
{
    QVariantMap map;
    for (const auto& [type, range] : _attributes)
        map.insert(QString::fromUtf8(GameData::Enums::Name(type)), QVariantList {range.x, range.y});
    return map;
}

void AddAttributesConstructable::SetAttributesMap(const QVariantMap& attributes)
{
    _attributes.clear();
    for (auto it = attributes.begin(); it != attributes.end(); ++it) {
        const auto type = GameData::Enums::FromNameOrNumber<AttributeType>(it.key().toStdString());
        // An unknown name drops only its own entry; the rest of the map still loads.
        if (!type) {
            Engine::Log::Warning(
                "AddAttributesConstructable: no attribute is called " + it.key().toStdString());
            continue;
        }
        const QVariantList pair = it.value().toList();
        // A plain number such as 3 gives an empty list here, so it takes the other branch and
        // becomes {3, 3}.
        if (pair.size() == 2)
            _attributes[*type] = {pair[0].toFloat(), pair[1].toFloat()};
        else
            _attributes[*type] = {it.value().toFloat(), it.value().toFloat()};
    }
}

} // namespace tamzo::Gameplay
