#pragma once

#include "engine/core/Reactive.h"
#include "game/model/config/EventSO.h"

#include <QtCore/QObject>

#include <memory>
#include <optional>
#include <vector>

namespace tamzo::Gameplay {

/// The state of the story event on screen (`Player::EventData`). Not part of the save: every loaded
/// character starts with a new one.
class EventData
{
    Q_GADGET

public:
    using EventType = GameData::EventSO::EventType;

    enum class EventAction
    {
        Fight = 0,
        Run = 1,
        Eloquence = 2,
        Bribe = 3,
        Authority = 4,
        Present = 5,
    };
    Q_ENUM(EventAction)

    enum class StoryChoice
    {
        LysuyIdentityRevealed = 0,
        KosoySaved = 1,
        AbandonedHospitalPassed = 2,
        FugortSaved = 3,
        MoneyAccumulated = 4,
        FugrtDiaryClueFound = 5,
    };
    Q_ENUM(StoryChoice)

    /// Story episodes have no named values yet.
    enum class StoryEpisode
    {
    };

    struct EventDataDataTransferObject
    {
        std::vector<int> Values;
        std::vector<int> BlockActions;
        std::optional<std::vector<int>> StoryChoices;
        int Episode = 0;
        int EventsCountPerDay = 0;
        int DaysWithoutEvents = 0;
        int Type = 0;
        int Page = -1;
        int SpecialPage = -1;
        int TimedEventPage = -1;

        template <typename V> void Fields(V& v)
        {
            v("Values", Values);
            v("BlockActions", BlockActions);
            v("StoryChoices", StoryChoices);
            v("Episode", Episode);
            v("EventsCountPerDay", EventsCountPerDay);
            v("DaysWithoutEvents", DaysWithoutEvents);
            v("Type", Type);
            v("Page", Page);
            v("SpecialPage", SpecialPage);
            v("TimedEventPage", TimedEventPage);
        }
    };

    EventData() = default;
    EventData(const EventData&) = delete;
    EventData& operator=(const EventData&) = delete;

    std::vector<int> Values;
    /// Answers blocked for the event.
    std::vector<EventAction> BlockActions;
    /// Story choices made; no list until the story makes one.
    std::optional<std::vector<StoryChoice>> StoryChoices;
    int EventsCountPerDay = 0;
    int DaysWithoutEvents = 0;
    /// The event being shown.
    EventType Type = static_cast<EventType>(0);
    /// The page of that event on screen; -1 when none. The story-event screen follows it.
    Engine::ReactiveProperty<int> Page {-1};
    int SpecialPage = -1;
    int TimedEventPage = -1;
    StoryEpisode Episode = static_cast<StoryEpisode>(0);

    [[nodiscard]] EventDataDataTransferObject ToDTO() const;
    [[nodiscard]] static std::unique_ptr<EventData> FromDTO(const EventDataDataTransferObject& dto);
};

} // namespace tamzo::Gameplay
