#pragma once

#include "game/simulation/actions/Constructable.h"
#include "game/simulation/actions/ConstructableAddition.h"

#include <QVariantList>

#include <vector>

namespace tamzo::Gameplay {

/// Goes on with a chance. Each run first adds its bonus terms to the stored chance for good, so a
/// sequence that is run again grows likelier with every run.
class RandomizeConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float chance MEMBER _chance)
    Q_PROPERTY(QVariantList additions READ Additions WRITE SetAdditions)

public:
    using Constructable::Constructable;

    void Build(GameTriggersConstructor* constructor, float chance,
        std::vector<ConstructableAddition> additions = {});

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override { return {}; }

    [[nodiscard]] float Chance() const { return _chance; }
    [[nodiscard]] QVariantList Additions() const { return ConstructableAddition::ToVariantList(_additions); }
    void SetAdditions(const QVariantList& additions)
    {
        _additions = ConstructableAddition::FromVariantList(additions);
    }

private:
    float _chance = 0.0F;
    std::vector<ConstructableAddition> _additions;
};

} // namespace tamzo::Gameplay
