#pragma once

#include "game/simulation/actions/Constructable.h"
#include "game/simulation/actions/ConstructableAddition.h"
#include "game/simulation/actions/GameTriggersConstructor.h"

#include <QPointer>
#include <QVariantList>

#include <vector>

namespace tamzo::Gameplay {

/// Pays (a negative value) or earns money. Paying more than the character has refuses the step and
/// starts the failure sequence, when there is one.
class MoneyOperationsConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value MEMBER _value)
    Q_PROPERTY(QVariantList additions READ Additions WRITE SetAdditions)
    Q_PROPERTY(
        tamzo::Gameplay::GameTriggersConstructor* onFailSequence READ OnFailSequence WRITE SetOnFailSequence)

public:
    using Constructable::Constructable;

    void Build(GameTriggersConstructor* constructor, int value, GameTriggersConstructor* onFailSequence,
        std::vector<ConstructableAddition> additions = {});
    /// Replaces the amount of a step already in a sequence.
    void SetValue(int value) { _value = value; }
    [[nodiscard]] int Value() const { return _value; }

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override;

    [[nodiscard]] QVariantList Additions() const { return ConstructableAddition::ToVariantList(_additions); }
    void SetAdditions(const QVariantList& additions)
    {
        _additions = ConstructableAddition::FromVariantList(additions);
    }
    [[nodiscard]] GameTriggersConstructor* OnFailSequence() const { return _onFailSequence; }
    void SetOnFailSequence(GameTriggersConstructor* sequence) { _onFailSequence = sequence; }

private:
    int _value = 0;
    std::vector<ConstructableAddition> _additions;
    QPointer<GameTriggersConstructor> _onFailSequence;
};

} // namespace tamzo::Gameplay
