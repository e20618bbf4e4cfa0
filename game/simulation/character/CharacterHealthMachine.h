#pragma once

#include "engine/scene/Inject.h"
#include "engine/scene/StateMachine.h"
#include "game/model/save/SlotSave.h"
#include "game/simulation/character/AmountState.h"
#include "game/simulation/character/CharacterStates.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Analytics {
class FirebaseAnalyticsSender;
}

namespace tamzo::Gameplay {

/// The character's health: normal, dying (the screen darkens with the deficit) or dead (the death
/// screen, offering a revival unless the game is played on the hard difficulty).
class CharacterHealthMachine : public Engine::StateMachine<CharacterStates::HealthState>
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/ui/analytics/FirebaseAnalyticsSender.h")
    /// The darkening while dying: `Play(amount)` and `Stop()`.
    Q_PROPERTY(QObject* dyingEffect MEMBER _dyingEffect REQUIRED)
    /// The death screen: `Play(canRevive)` and `Stop()`.
    Q_PROPERTY(QObject* deathEffect MEMBER _deathEffect REQUIRED)
    Q_PROPERTY(tamzo::Analytics::FirebaseAnalyticsSender* analyticsSender READ AnalyticsSender WRITE
            SetAnalyticsSender REQUIRED)

public:
    using HealthState = CharacterStates::HealthState;

    class NormalState : public Engine::State<CharacterHealthMachine, HealthState>
    {
    public:
        using State::State;
    };
    using DyingState = AmountState<CharacterHealthMachine, HealthState>;
    class DeadState : public Engine::State<CharacterHealthMachine, HealthState>
    {
    public:
        using State::State;
        void OnEnter() override;
        void OnExit() override;
    };

    explicit CharacterHealthMachine(QObject* parent = nullptr);
    ~CharacterHealthMachine() override;

    [[nodiscard]] DyingState& Dying() const { return *GetState<DyingState>(HealthState::DYING); }

    [[nodiscard]] QObject* DeathEffect() const { return _deathEffect; }
    [[nodiscard]] Analytics::FirebaseAnalyticsSender* AnalyticsSender() const;
    void SetAnalyticsSender(Analytics::FirebaseAnalyticsSender* sender);

    Engine::Inject<Save::SlotSave> _save {this, "save"};

private:
    QPointer<QObject> _dyingEffect;
    QPointer<QObject> _deathEffect;
    QPointer<QObject> _analyticsSender;
};

} // namespace tamzo::Gameplay
