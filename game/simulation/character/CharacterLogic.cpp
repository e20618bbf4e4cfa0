/*
 * Ties attribute values, the clock and the state machines together. Initialize subscribes
 * CheckMinimalAttribute to the attribute values and CharacterTimeUpdate to the clock, so a clock
 * step changes values that are then checked against the difficulty's thresholds. A check first
 * rewrites the rates that the attribute's deficit imposes on others, then passes the value to the
 * matching machine. Initialize also fills the zeroed rate tables, without which a check leaves
 * those rates alone.
 */
#include "game/simulation/character/CharacterLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/model/config/Enums.h"

namespace tamzo::Gameplay {

namespace {
constexpr float REVIVE_VALUE = 30.0F;
using EffectType = GameData::PlayerEffectSO::EffectType;

// Returns a pointer into the map, or null when the key is absent; it is valid only as long as the
// map keeps that entry.
template <typename Map, typename Key> const typename Map::mapped_type* Find(const Map& map, const Key& key)
{
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}
} // namespace

CharacterLogic::CharacterLogic(QObject* parent)
    : Engine::Behaviour(parent)
{ }

// Null means that the dictionary, the slot, its player or the matching asset is missing. A
// non-null result therefore also proves that _save and its Player exist.
const GameData::DifficultySO* CharacterLogic::Difficulty() const
{
    if (!_difficultysDict || !_save || !_save->Player)
        return nullptr;
    const auto it = _difficultysDict->Difficultys.find(_save->Player->Difficulty);
    return it == _difficultysDict->Difficultys.end() ? nullptr : &it->second;
}

void CharacterLogic::Initialize()
{
    if (!_save || !_save->Player || !_save->World) {
        Engine::Log::Error("CharacterLogic: no game slot to run");
        return;
    }
    const auto* difficulty = Difficulty();
    if (!difficulty) {
        Engine::Log::Error(
            "CharacterLogic: no difficulty asset for " + GameData::Enums::ToText(_save->Player->Difficulty));
        return;
    }
    auto& player = *_save->Player;

    // Prepares, for each attribute with negative influence, a table with the same keys and rates
    // of 0. CheckMinimalAttribute writes it once the deficit is over, so each influenced attribute
    // gets an explicit 0 in place of the old rate.
    for (const auto type : GameData::Enums::Values<AttributeType>()) {
        const auto it = difficulty->NegativeAttributes.find(type);
        if (it == difficulty->NegativeAttributes.end())
            continue;
        Rates zero;
        for (const auto& [influenced, rate] : it->second)
            zero[influenced] = 0.0F;
        _emptyNegative[type] = std::move(zero);
    }

    for (const auto& [type, reputation] : player.Reputations) {
        const auto* asset = _reputationsDictSO ? Find(_reputationsDictSO->Reputations, type) : nullptr;
        if (asset)
            reputation->Max = asset->Max;
        else
            Engine::Log::Error("CharacterLogic: no reputation asset for " + GameData::Enums::ToText(type));
    }

    // Checking a value now writes its deficit's influence into the tables after it, which the clears
    // that follow remove again; the influence returns at that attribute's next change.
    for (const auto& [type, attribute] : player.Attributes) {
        attribute->Value().Subscribe(
            this, [this, type = type](float value) { CheckMinimalAttribute(type, value); });
        attribute->ClearPerMinute();
    }

    for (const auto& [type, reputation] : player.Reputations)
        reputation->Bonus = 0.0F;

    // Must come after the ClearPerMinute calls above, which would otherwise wipe these base rates.
    player.SetAttributesPerMinuteDictionary(
        Attribute::PerMinuteSource::DifficultyInitial, difficulty->Attributes);

    _save->World->OnTimeElapsed.Skip(1).Subscribe(this, &CharacterLogic::CharacterTimeUpdate);
}

void CharacterLogic::CharacterTimeUpdate(int minutes)
{
    if (!_save || !_save->Player)
        return;
    // A summed rate of -0.5 over 10 minutes adds -5. Each Add can trigger a check that rewrites
    // rates, so attributes later in this loop may already use the new influence.
    for (const auto& [type, attribute] : _save->Player->Attributes)
        attribute->Add(attribute->PerMinuteSummary() * static_cast<float>(minutes));
}

// Scales each configured rate by the ratio: a rate of -2 at ratio 0.5 gives -1. The result is
// empty when there is no difficulty or the attribute influences nothing.
CharacterLogic::Rates CharacterLogic::GetNegativeInfluence(AttributeType type, float ratio) const
{
    Rates influence;
    const auto* difficulty = Difficulty();
    if (!difficulty)
        return influence;
    const auto it = difficulty->NegativeAttributes.find(type);
    if (it == difficulty->NegativeAttributes.end())
        return influence;
    for (const auto& [influenced, rate] : it->second)
        influence[influenced] = rate * ratio;
    return influence;
}

void CharacterLogic::CheckMinimalAttribute(AttributeType type, float value)
{
    const auto* difficulty = Difficulty();
    if (!difficulty)
        return;
    const auto threshold = difficulty->MinimalAttributes.find(type);
    if (threshold == difficulty->MinimalAttributes.end() || threshold->second >= 0.0F) {
        // The thresholds sit below 0 so that value / threshold grows from 0 at 0 to 1 at the threshold.
        if (_reportedThresholds.insert(type).second)
            Engine::Log::Error("CharacterLogic: the difficulty has no threshold below 0 for "
                + GameData::Enums::ToText(type));
        return;
    }
    const float m = threshold->second;
    // Needs no null check, since Difficulty() has already required the save and its player.
    auto& player = *_save->Player;

    if (const auto zero = _emptyNegative.find(type); zero != _emptyNegative.end()) {
        const auto source = Attribute::PER_MINUTE_NEGATIVE_SOURCE.at(type);
        if (value >= 0.0F)
            player.SetAttributesPerMinuteDictionary(source, zero->second);
        else
            player.SetAttributesPerMinuteDictionary(source, GetNegativeInfluence(type, value / m));
    }

    // Death freezes all three machines, while the influence above is still kept up to date.
    // CheckHealth relies on this guard: it uses the health machine without a null check of its
    // own.
    if (!_healthMachine || _healthMachine->GetCurrentStateEnumValue() == CharacterStates::HealthState::DEAD)
        return;

    switch (type) {
    case AttributeType::Cheerfulness:
        CheckCheerfulness(value, m);
        break;
    case AttributeType::Satiety:
        CheckSatiety(value, m);
        break;
    case AttributeType::Health:
        CheckHealth(value, m);
        break;
    case AttributeType::Happiness:
    case AttributeType::Temperature:
        break;
    }
}

void CharacterLogic::CheckCheerfulness(float value, float threshold)
{
    using State = CharacterStates::CheerfulnessState;
    auto* machine = _cheerfulnessMachine.data();
    if (!machine)
        return;
    const auto state = machine->GetCurrentStateEnumValue();
    // The deepest case is tested first, because a value below the threshold is also below 0. The
    // comparison is strict, so a value equal to the threshold still counts as deprivation.
    if (value < threshold && state != State::FALL_ASLEEP) {
        machine->TransitionToState(State::FALL_ASLEEP);
        // The state keeps this callback, and the QPointer makes it do nothing if the logic has
        // been destroyed by then.
        machine->FallAsleep().SetOnTransition([self = QPointer<CharacterLogic>(this)] {
            if (self)
                self->OnFallAsleep();
        });
    } else if (value < 0.0F && state != State::FALL_ASLEEP) {
        // Unlike starving and dying, this branch also runs when the state is already active, so
        // the amount follows the deficit: with a threshold of -20, -5 gives 0.25 and -10 gives
        // 0.5.
        machine->TransitionToState(State::SLEEP_DEPRIVATION);
        machine->SleepDeprivation().SetAmount(value / threshold);
    } else if (value >= 0.0F && state != State::NORMAL) {
        machine->TransitionToState(State::NORMAL);
    }
}

void CharacterLogic::CheckSatiety(float value, float threshold)
{
    using State = CharacterStates::SatietyState;
    auto* machine = _satietyMachine.data();
    if (!machine)
        return;
    const auto state = machine->GetCurrentStateEnumValue();
    // The amount is set only on entering the state; later changes below 0 match neither branch.
    if (value < 0.0F && state != State::STARVING) {
        machine->TransitionToState(State::STARVING);
        machine->Starving().SetAmount(value / threshold);
    } else if (value >= 0.0F && state != State::NORMAL) {
        machine->TransitionToState(State::NORMAL);
    }
}

void CharacterLogic::CheckHealth(float value, float threshold)
{
    using State = CharacterStates::HealthState;
    auto* machine = _healthMachine.data();
    const auto state = machine->GetCurrentStateEnumValue();
    if (value < threshold) {
        auto& effects = *_save->Player->Effects;
        // A Reborn effect is used up in place of death, and the state stays as it was.
        if (effects.Effects().ContainsKey(EffectType::Reborn)) {
            effects.Remove(EffectType::Reborn);
            return;
        }
        machine->TransitionToState(State::DEAD);
    } else if (value < 0.0F && state != State::DYING) {
        machine->TransitionToState(State::DYING);
        machine->Dying().SetAmount(value / threshold);
    } else if (value >= 0.0F && state != State::NORMAL) {
        machine->TransitionToState(State::NORMAL);
    }
}

void CharacterLogic::OnFallAsleep()
{
    const auto* difficulty = Difficulty();
    if (!difficulty || !_save || !_save->Player || !_save->World)
        return;
    auto& player = *_save->Player;
    player.AddAttributes(difficulty->FallASleepAttributes);
    _save->World->AddTime(
        Engine::Random::Shared().Range(difficulty->FallASleepTimeRange.x, difficulty->FallASleepTimeRange.y));
    // Set last, so the waking value stands whatever the added attributes and the elapsed time did
    // to cheerfulness.
    player.Attributes.at(AttributeType::Cheerfulness)->Set(difficulty->FallAsleepCheerfulnessSet);
}

void CharacterLogic::Revive()
{
    if (!_save || !_save->Player)
        return;
    // While the machine is still DEAD, these changes do not reach the machine checks, so the
    // transition below is what ends death.
    for (const auto& [type, attribute] : _save->Player->Attributes)
        attribute->Set(REVIVE_VALUE);
    if (_healthMachine)
        _healthMachine->TransitionToState(CharacterStates::HealthState::NORMAL);
}

} // namespace tamzo::Gameplay
