/*
 * Copies the story event's state to and from a plain form in which enums are ints, field by field,
 * so a new field must be added in both directions.
 */
#include "game/model/character/EventData.h"

namespace tamzo::Gameplay {

EventData::EventDataDataTransferObject EventData::ToDTO() const
{
    EventDataDataTransferObject dto;
    dto.Values = Values;
    for (const auto action : BlockActions)
        dto.BlockActions.push_back(static_cast<int>(action));
    // No list and an empty list are different states. The inner list is created before the loop so
    // that an empty one stays present and does not turn into none.
    if (StoryChoices) {
        dto.StoryChoices.emplace();
        for (const auto choice : *StoryChoices)
            dto.StoryChoices->push_back(static_cast<int>(choice));
    }
    dto.Episode = static_cast<int>(Episode);
    dto.EventsCountPerDay = EventsCountPerDay;
    dto.DaysWithoutEvents = DaysWithoutEvents;
    dto.Type = static_cast<int>(Type);
    dto.Page = Page.Value();
    dto.SpecialPage = SpecialPage;
    dto.TimedEventPage = TimedEventPage;
    return dto;
}

std::unique_ptr<EventData> EventData::FromDTO(const EventDataDataTransferObject& dto)
{
    auto events = std::make_unique<EventData>();
    events->Values = dto.Values;
    for (const auto action : dto.BlockActions)
        events->BlockActions.push_back(static_cast<EventAction>(action));
    if (dto.StoryChoices) {
        events->StoryChoices.emplace();
        for (const auto choice : *dto.StoryChoices)
            events->StoryChoices->push_back(static_cast<StoryChoice>(choice));
    }
    // StoryEpisode names no values, but a scoped enum is backed by int and can hold any of them,
    // so episode 7 comes back as 7.
    events->Episode = static_cast<StoryEpisode>(dto.Episode);
    events->EventsCountPerDay = dto.EventsCountPerDay;
    events->DaysWithoutEvents = dto.DaysWithoutEvents;
    events->Type = static_cast<EventType>(dto.Type);
    events->Page.Set(dto.Page);
    events->SpecialPage = dto.SpecialPage;
    events->TimedEventPage = dto.TimedEventPage;
    return events;
}

} // namespace tamzo::Gameplay
