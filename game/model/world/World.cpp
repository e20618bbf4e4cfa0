/*
 * Moves the game clock on, counts days, and converts the world to and from its saved form. The
 * minute of day and the counted flag work as a pair: the flag lets the day number rise once after
 * 06:00 and is cleared at the midnight wrap. Both are saved, so a loaded world goes on from the
 * same point of that cycle.
 */
#include "game/model/world/World.h"

#include "game/model/character/Saturating.h"

namespace tamzo::Gameplay {

bool World::IsPrecipitationComing() const
{
    if (PrecipitationTime == Engine::Vector2Int {-1, -1})
        return false;
    const int time = _time.Value();
    return PrecipitationTime.x <= time && time <= PrecipitationTime.y;
}

void World::AddTime(int minutes)
{
    OnTimeElapsed.OnNext(minutes);
    int time = Saturating::Add(_time.Value(), minutes);
    // From 1430, adding 400 gives 1830, which wraps to 390 and clears the flag; the day is then
    // counted by the next call, although 390 is already past 360.
    if (time >= SET_ZERO_TIME) {
        time -= SET_ZERO_TIME;
        _dayWasUpdated = false;
    } else if (time >= NEW_DAY_TIME && !_dayWasUpdated) {
        // Counted before the day's listeners run: the new day's save must not count the day again
        // when it is loaded.
        _dayWasUpdated = true;
        DayNumber.Set(Saturating::Add(DayNumber.Value(), 1));
    }
    // Set last, so listeners to the elapsed minutes and to the day number still read the old
    // minute of day.
    _time.Set(time);
}

World::WorldDataTransferObject World::ToDTO() const
{
    WorldDataTransferObject dto;
    dto.Time = _time.Value();
    dto.DayNumber = DayNumber.Value();
    dto.DayWasUpdated = _dayWasUpdated;
    dto.BottlesSellPrice = BottlesSellPrice.Value();
    dto.PrecipitationTime = PrecipitationTime;
    // Season and weather are saved as their enum numbers, so renumbering either enum changes what
    // existing saves mean.
    dto.Season = static_cast<int>(Season.Value());
    for (const auto weather : Weathers)
        dto.Weathers.push_back(static_cast<int>(weather));
    return dto;
}

std::shared_ptr<World> World::FromDTO(const WorldDataTransferObject& dto)
{
    auto world = std::make_shared<World>();
    // Writes the values directly instead of going through AddTime, so loading raises no elapsed
    // minutes and counts no day.
    world->_time.Set(dto.Time);
    world->DayNumber.Set(dto.DayNumber);
    world->_dayWasUpdated = dto.DayWasUpdated;
    world->BottlesSellPrice.Set(dto.BottlesSellPrice);
    world->PrecipitationTime = dto.PrecipitationTime;
    world->Season.Set(static_cast<GameData::SeasonSO::Season>(dto.Season));
    for (const auto weather : dto.Weathers)
        world->Weathers.Add(static_cast<WeatherType>(weather));
    return world;
}

} // namespace tamzo::Gameplay
