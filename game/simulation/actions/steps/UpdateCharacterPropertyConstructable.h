/*
 * Describes a write to one player figure: which property, whether to set or add, the amount, extra
 * terms and an optional clamp. Build or the QML properties fill it in. Trigger then works out the
 * figure from the player and world as they are at that moment. Additions and the clamp range are
 * converted on each QML read or write, since the step keeps them in its own types.
 */
#pragma once

#include "engine/core/Vector2.h"
#include "game/simulation/actions/Constructable.h"
#include "game/simulation/actions/ConstructableAddition.h"

#include <QPointF>
#include <QVariantList>

#include <vector>

namespace tamzo::Gameplay {

/// Writes one of the character's progress values: fitness time, study, experience, job or quest figures.
class UpdateCharacterPropertyConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Gameplay::UpdateCharacterPropertyConstructable::Property property MEMBER _property)
    Q_PROPERTY(tamzo::Gameplay::UpdateCharacterPropertyConstructable::Operation operation MEMBER _operation)
    Q_PROPERTY(float value MEMBER _value)
    Q_PROPERTY(QVariantList additions READ Additions WRITE SetAdditions)
    /// (0, 0) means no clamp.
    Q_PROPERTY(QPointF clampRange READ ClampRange WRITE SetClampRange)

public:
    enum class Operation
    {
        Set = 0,
        Add = 1,
    };
    Q_ENUM(Operation)
    enum class Property
    {
        FitnessCenterHours = 0,
        StudyVisits = 1,
        StudyPrepareForLastExam = 2,
        StudyPrepareForIntermediateWork = 3,
        StudyGoToLastExam = 4,
        StudySkips = 5,
        PlayerExperiance = 6,
        // Number 7 belongs to no property; it would match no case in Trigger, and nothing would be
        // written.
        JobVisits = 8,
        JobReputation = 9,
        QuestProgress = 10,
        JobNoWorkDays = 11,
    };
    Q_ENUM(Property)

    using Constructable::Constructable;

    void Build(GameTriggersConstructor* constructor, Property property, Operation operation, float value,
        std::vector<ConstructableAddition> additions = {}, Engine::Vector2 clampRange = {0.0F, 0.0F});

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override { return {}; }

    [[nodiscard]] QVariantList Additions() const { return ConstructableAddition::ToVariantList(_additions); }
    void SetAdditions(const QVariantList& additions)
    {
        _additions = ConstructableAddition::FromVariantList(additions);
    }
    [[nodiscard]] QPointF ClampRange() const { return {_clampRange.x, _clampRange.y}; }
    void SetClampRange(QPointF range)
    {
        // QPointF holds qreal, a double by default, and brace initialization does not allow an
        // implicit narrowing to float.
        _clampRange = {static_cast<float>(range.x()), static_cast<float>(range.y())};
    }

private:
    [[nodiscard]] float NewValue(float current) const;
    // For figures kept as whole numbers: runs NewValue and then rounds, so the clamp comes before
    // the rounding.
    [[nodiscard]] int NewIntValue(int current) const;

    Property _property = Property::FitnessCenterHours;
    Operation _operation = Operation::Set;
    float _value = 0.0F;
    std::vector<ConstructableAddition> _additions;
    Engine::Vector2 _clampRange {0.0F, 0.0F};
};

} // namespace tamzo::Gameplay
