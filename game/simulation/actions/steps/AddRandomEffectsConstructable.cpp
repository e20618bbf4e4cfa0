/*
 * Rolls once against a chance, draws one weighted entry from a list, gives its effect to the
 * player and then shows the entry's comment if it has one. Build and the authored list fill the
 * same entries, which Pick only reads. Trigger answers true on every path, so a missed chance or
 * an empty draw does not count as a failure.
 */
#include "game/simulation/actions/steps/AddRandomEffectsConstructable.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/localization/LocalizationManager.h"
#include "game/model/character/Player.h"

#include <QVariantMap>

namespace tamzo::Gameplay {

void AddRandomEffectsConstructable::Build(GameTriggersConstructor* constructor, float chance,
    std::vector<GameData::RandomEffect> effects, ShowMessageTrigger* messageTrigger)
{
    SetConstructor(constructor);
    _chance = chance;
    _effects = std::move(effects);
    _messageTrigger = messageTrigger;
}

// The result points into _effects, so it must not be used after Build or SetEffects has replaced
// the list.
const GameData::RandomEffect* AddRandomEffectsConstructable::Pick() const
{
    float total = 0.0F;
    for (const auto& entry : _effects)
        total += entry.Weight;
    // The roll walks down the list, each entry taking a slice as wide as its weight. With weights
    // 1 and 3 the total is 4; a roll of 2.5 drops to 1.5 after the first entry and to -1.5 after
    // the second, which is picked.
    float roll = Engine::Random::Shared().Range(0.0F, total);
    for (const auto& entry : _effects) {
        roll -= entry.Weight;
        // The strict comparison keeps an entry of weight 0 from being picked on a roll of 0. If
        // all weights are 0, the loop runs out and the result is null.
        if (roll < 0.0F)
            return &entry;
    }
    return nullptr;
}

Engine::Task<bool> AddRandomEffectsConstructable::Trigger()
{
    if (Engine::Random::Shared().Value() > _chance)
        co_return true;
    const auto* picked = Pick();
    if (!picked)
        co_return true;
    GetPlayer().Effects->TryAdd(picked->Effect.Effect,
        std::make_shared<EffectsData::EffectData>(picked->Effect.Duration, picked->Effect.Level));
    if (picked->HasComment) {
        using Localization::LocalizationManager;
        const std::string reference = picked->Comment.ToText();
        const std::string text = picked->SplitComment
            ? LocalizationManager::GetRandomStringBySpliting(reference)
            : LocalizationManager::GetString(reference);
        // By now the effect has been handed over, so a missing message trigger costs only the
        // comment. The QPointer also reads as null once the trigger object has been destroyed.
        if (_messageTrigger)
            _messageTrigger->Trigger(picked->MessageType, text);
        else
            Engine::Log::Warning(
                "AddRandomEffectsConstructable: no message trigger for the comment " + reference);
    }
    co_return true;
}

// Writes the same keys that SetEffects reads, with enums as plain integers, so the two must change
// together.
QVariantList AddRandomEffectsConstructable::Effects() const
{
    QVariantList list;
    for (const auto& entry : _effects) {
        list.append(QVariantMap {{"effect", static_cast<int>(entry.Effect.Effect)},
            {"duration", entry.Effect.Duration}, {"level", entry.Effect.Level}, {"weight", entry.Weight},
            {"hasComment", entry.HasComment}, {"splitComment", entry.SplitComment},
            {"messageType", static_cast<int>(entry.MessageType)},
            {"comment", QString::fromStdString(entry.Comment.ToText())}});
    }
    return list;
}

void AddRandomEffectsConstructable::SetEffects(const QVariantList& effects)
{
    _effects.clear();
    for (const QVariant& value : effects) {
        const QVariantMap map = value.toMap();
        GameData::RandomEffect entry;
        entry.Effect.Effect = static_cast<GameData::PlayerEffectSO::EffectType>(map.value("effect").toInt());
        entry.Effect.Duration = map.value("duration").toInt();
        // A missing level becomes 1, while a missing duration or weight becomes 0, and an entry
        // without weight is never drawn.
        entry.Effect.Level = map.value("level", 1).toInt();
        entry.Weight = map.value("weight").toFloat();
        entry.HasComment = map.value("hasComment").toBool();
        entry.SplitComment = map.value("splitComment").toBool();
        entry.MessageType = static_cast<GameData::MessageKeys::MessageType>(map.value("messageType").toInt());
        // The reference is parsed only when a comment is wanted. If parsing fails, the entry stays
        // in the list with its default comment, and its weight still counts in the draw.
        if (entry.HasComment) {
            std::string error;
            if (auto comment
                = GameData::LocalizedText::FromText(map.value("comment").toString().toStdString(), error))
                entry.Comment = *comment;
            else
                Engine::Log::Warning("AddRandomEffectsConstructable: " + error);
        }
        _effects.push_back(entry);
    }
}

} // namespace tamzo::Gameplay
