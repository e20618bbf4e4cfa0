#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/model/config/DifficultysDictSO.h"
#include "game/model/config/ReputationsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/simulation/character/CharacterCheerfulnessMachine.h"
#include "game/simulation/character/CharacterHealthMachine.h"
#include "game/simulation/character/CharacterSatietyMachine.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <tsl/ordered_map.h>

#include <set>

namespace tamzo::Gameplay {

/// Makes the character's attributes live: every clock event adds each attribute's per-minute rate times
/// the minutes, and every change of a value updates how a deficit drags the other attributes down and
/// moves the health, satiety and cheerfulness machines across the difficulty's thresholds. It also puts
/// the character to sleep from exhaustion and revives it after a rewarded advert.
///
/// It clears every per-minute table when it starts, so the scene must start it before the components
/// that add per-minute rates (inventory, effects, weather, sleep).
class CharacterLogic : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_PROPERTY(tamzo::Gameplay::CharacterHealthMachine* healthMachine MEMBER _healthMachine REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::CharacterSatietyMachine* satietyMachine MEMBER _satietyMachine REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::CharacterCheerfulnessMachine* cheerfulnessMachine MEMBER _cheerfulnessMachine
            REQUIRED)

public:
    using AttributeType = Attributable::AttributeType;
    using Rates = Attributable::AttributeValues;

    explicit CharacterLogic(QObject* parent = nullptr);

    void Initialize() override;
    /// Every attribute back to 30, then the character is alive again.
    Q_INVOKABLE void Revive();
    /// The character falls asleep where it stands: the difficulty's changes, a drawn span of sleep, and
    /// the cheerfulness it wakes with.
    void OnFallAsleep();

    void CheckMinimalAttribute(AttributeType type, float value);
    void CharacterTimeUpdate(int minutes);
    /// The influence of a deficit of `type` on the attributes it drags down, at `ratio` of full strength.
    [[nodiscard]] Rates GetNegativeInfluence(AttributeType type, float ratio) const;

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<const GameData::DifficultysDictSO> _difficultysDict {this, "difficultysDict"};
    Engine::Inject<const GameData::ReputationsDictSO> _reputationsDictSO {this, "reputationsDictSO"};

private:
    /// The difficulty in force: looked up on every use, so a changed difficulty takes effect at once.
    [[nodiscard]] const GameData::DifficultySO* Difficulty() const;
    void CheckCheerfulness(float value, float threshold);
    void CheckSatiety(float value, float threshold);
    void CheckHealth(float value, float threshold);

    tsl::ordered_map<AttributeType, Rates> _emptyNegative;
    std::set<AttributeType> _reportedThresholds;
    QPointer<CharacterHealthMachine> _healthMachine;
    QPointer<CharacterSatietyMachine> _satietyMachine;
    QPointer<CharacterCheerfulnessMachine> _cheerfulnessMachine;
};

} // namespace tamzo::Gameplay
