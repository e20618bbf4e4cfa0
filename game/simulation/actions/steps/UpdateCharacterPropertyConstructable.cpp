/*
 * Works out a new figure from the stored value, its additions and, when adding, the current
 * figure, then writes it to the chosen player property. Trigger reads the current figure and
 * passes it through NewValue, or through NewIntValue for whole numbers. The exam visit and the
 * experience use the stored value directly instead.
 */
#include "game/simulation/actions/steps/UpdateCharacterPropertyConstructable.h"

#include "engine/core/Rounding.h"
#include "game/model/character/Player.h"
#include "game/model/character/Saturating.h"

#include <algorithm>

namespace tamzo::Gameplay {

void UpdateCharacterPropertyConstructable::Build(GameTriggersConstructor* constructor, Property property,
    Operation operation, float value, std::vector<ConstructableAddition> additions,
    Engine::Vector2 clampRange)
{
    SetConstructor(constructor);
    _property = property;
    _operation = operation;
    _value = value;
    _additions = std::move(additions);
    _clampRange = clampRange;
}

// Sums first and clamps last, so the range bounds the final figure and not the change: adding 2 to
// 4 in a range of 0 to 5 gives 5. With Set, the current figure is ignored but the additions still
// count.
float UpdateCharacterPropertyConstructable::NewValue(float current) const
{
    float value = _value;
    for (const auto& addition : _additions)
        value += addition.GetValue(GetPlayer(), GetWorld());
    if (_operation == Operation::Add)
        value += current;
    // std::clamp needs a lower bound that is not above the upper one, so a range such as (5, 0)
    // must not be set.
    if (!(_clampRange == Engine::Vector2 {0.0F, 0.0F}))
        value = std::clamp(value, _clampRange.x, _clampRange.y);
    return value;
}

int UpdateCharacterPropertyConstructable::NewIntValue(int current) const
{
    return Saturating::Truncate(Engine::RoundToEven(NewValue(static_cast<float>(current))));
}

Engine::Task<bool> UpdateCharacterPropertyConstructable::Trigger()
{
    Player& player = GetPlayer();
    switch (_property) {
    case Property::FitnessCenterHours:
        player.Characteristics->FitnessCenterHours.Set(
            NewIntValue(player.Characteristics->FitnessCenterHours.Value()));
        break;
    case Property::StudyVisits:
        player.Study->Visits.Set(NewValue(player.Study->Visits.Value()));
        // Marked on every run of this case, even when the count itself stays the same.
        player.Study->WasVisited.Set(true);
        break;
    case Property::StudyPrepareForLastExam:
        player.Study->ExamPreparation.Set(NewValue(player.Study->ExamPreparation.Value()));
        break;
    case Property::StudyPrepareForIntermediateWork:
        player.Study->IntermediateWorkPreparation.Set(
            NewValue(player.Study->IntermediateWorkPreparation.Value()));
        break;
    case Property::StudyGoToLastExam:
        // Only the sign of the value matters: 1 marks the exam as visited, 0 or less clears the
        // mark.
        player.Study->ExamWasVisited.Set(_value > 0.0F);
        break;
    case Property::StudySkips:
        player.Study->Skips.Set(NewValue(player.Study->Skips.Value()));
        break;
    case Property::PlayerExperiance:
        player.Leveling->AddExperiance(Saturating::Truncate(_value));
        break;
    case Property::JobVisits:
        player.Job->Visits.Set(NewIntValue(player.Job->Visits.Value()));
        break;
    case Property::JobReputation:
        player.Job->SetReputation(NewIntValue(player.Job->Reputation().Value()));
        break;
    case Property::QuestProgress:
        player.Quests->Progress.Set(NewIntValue(player.Quests->Progress.Value()));
        break;
    case Property::JobNoWorkDays:
        player.Job->NoWorkDays.Set(NewIntValue(player.Job->NoWorkDays.Value()));
        break;
    }
    co_return true;
}

} // namespace tamzo::Gameplay
