#pragma once

#include "game/model/config/RandomEffect.h"
#include "game/simulation/actions/Constructable.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"

#include <QPointer>
#include <QVariantList>

#include <vector>

namespace tamzo::Gameplay {

/// With a chance, gives the character one effect drawn by weight, and may comment on it.
class AddRandomEffectsConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    /// Authored as `[{ effect: <EffectType>, duration: 120, level: 1, weight: 0.5, hasComment: true,
    /// splitComment: true, messageType: 1, comment: "Table/key" }]`.
    Q_PROPERTY(QVariantList effects READ Effects WRITE SetEffects)
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* messageTrigger MEMBER _messageTrigger)
    Q_PROPERTY(float chance MEMBER _chance)

public:
    using Constructable::Constructable;

    void Build(GameTriggersConstructor* constructor, float chance,
        std::vector<GameData::RandomEffect> effects, ShowMessageTrigger* messageTrigger);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override { return {}; }

    [[nodiscard]] QVariantList Effects() const;
    void SetEffects(const QVariantList& effects);

private:
    /// The entry drawn by weight, or none.
    [[nodiscard]] const GameData::RandomEffect* Pick() const;

    std::vector<GameData::RandomEffect> _effects;
    QPointer<ShowMessageTrigger> _messageTrigger;
    float _chance = 0.0F;
};

} // namespace tamzo::Gameplay
