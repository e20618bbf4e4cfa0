/*
 * Builds the three health states with their effects and runs what happens on entering and leaving
 * death. The lasting conditions that death reads, difficulty and day, come from the machine's
 * injected save.
 */
#include "game/simulation/character/CharacterHealthMachine.h"

#include "engine/platform/AnalyticsParameter.h"
#include "game/simulation/character/SceneEffect.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"

namespace tamzo::Gameplay {

CharacterHealthMachine::CharacterHealthMachine(QObject* parent)
    : StateMachine(parent)
{
    // The lambdas read _dyingEffect when they are called, because QML assigns the property only
    // after this constructor has run.
    Create(HealthState::NORMAL, std::make_unique<NormalState>(*this, HealthState::NORMAL),
        std::make_unique<DyingState>(
            *this, HealthState::DYING, [this](float amount) { SceneEffect::Play(_dyingEffect, amount); },
            [this] { SceneEffect::Stop(_dyingEffect); }),
        std::make_unique<DeadState>(*this, HealthState::DEAD));
}

CharacterHealthMachine::~CharacterHealthMachine() = default;

void CharacterHealthMachine::DeadState::OnEnter()
{
    auto& machine = Machine();
    const auto& save = machine._save;
    // Without a save or a player the revival is offered; only a known Hard difficulty withholds
    // it.
    const bool canRevive
        = !(save && save->Player && save->Player->Difficulty == GameData::DifficultySO::Difficulty::Hard);
    SceneEffect::Play(machine.DeathEffect(), canRevive);
    if (auto* sender = machine.AnalyticsSender(); sender && save && save->World)
        sender->Send("game_over_at_day", Engine::AnalyticsParameter("day", save->World->DayNumber.Value()));
}

void CharacterHealthMachine::DeadState::OnExit()
{
    SceneEffect::Stop(Machine().DeathEffect());
}

Analytics::FirebaseAnalyticsSender* CharacterHealthMachine::AnalyticsSender() const
{
    // The field is a plain QObject pointer, so the type is recovered here; an empty pointer gives
    // null.
    return qobject_cast<Analytics::FirebaseAnalyticsSender*>(_analyticsSender.data());
}

void CharacterHealthMachine::SetAnalyticsSender(Analytics::FirebaseAnalyticsSender* sender)
{
    _analyticsSender = sender;
}

} // namespace tamzo::Gameplay
