#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/ReactiveCollection.h"
#include "engine/core/Vector2Int.h"
#include "game/model/config/SeasonSO.h"
#include "game/model/config/WeatherSO.h"

#include <memory>
#include <vector>

namespace tamzo::Gameplay {

class TimeScaleHandler;

/// The world of one game slot: the game clock (minute of day and day number), its speed, the season,
/// the weather forecast, today's precipitation window and the day's bottle price, with the event through
/// which every per-minute rule learns that time has passed.
class World
{
public:
    using WeatherType = GameData::WeatherSO::WeatherType;
    using TimeScaleHandler = Gameplay::TimeScaleHandler;

    /// The minute count at which the minute of day wraps to the next day.
    static constexpr int SET_ZERO_TIME = 1440;
    /// The minute of day (06:00) from which a new day number is counted.
    static constexpr int NEW_DAY_TIME = 360;

    struct WorldDataTransferObject
    {
        int Time = 0;
        int DayNumber = 1;
        bool DayWasUpdated = false;
        int BottlesSellPrice = 3;
        Engine::Vector2Int PrecipitationTime {-1, -1};
        int Season = 0;
        std::vector<int> Weathers;

        template <typename V> void Fields(V& v)
        {
            v("Time", Time);
            v("DayNumber", DayNumber);
            v("DayWasUpdated", DayWasUpdated);
            v("BottlesSellPrice", BottlesSellPrice);
            v("PrecipitationTime", PrecipitationTime);
            v("Season", Season);
            v("Weathers", Weathers);
        }
    };

    /// 06:00 of day 1 at speed 1, in summer, with no forecast and no precipitation window; today's day
    /// counts as counted.
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The clock speed last asked of the time-scale handler (0: stopped).
    [[nodiscard]] const Engine::ReactiveProperty<float>& TimeScale() const { return _timeScale; }
    /// The minute of day, 0 to 1439.
    [[nodiscard]] const Engine::ReactiveProperty<int>& Time() const { return _time; }
    /// The day of the game, counted from 1.
    Engine::ReactiveProperty<int> DayNumber {1};
    /// The price of one bottle today.
    Engine::ReactiveProperty<int> BottlesSellPrice {3};
    /// Today's precipitation window, first and last minute both included; (-1, -1) when there is none.
    Engine::Vector2Int PrecipitationTime {-1, -1};
    /// Fixed when the game is created.
    Engine::ReactiveProperty<GameData::SeasonSO::Season> Season {GameData::SeasonSO::Season::Summer};
    /// The forecast: today first, then the next days.
    Engine::ReactiveCollection<WeatherType> Weathers;
    /// Raised with the minutes being added, before they are added.
    Engine::Subject<int> OnTimeElapsed;

    /// True once today's day number has been counted; cleared when the minute of day wraps.
    [[nodiscard]] bool DayWasUpdated() const { return _dayWasUpdated; }
    /// Whether the clock is within today's precipitation window.
    [[nodiscard]] bool IsPrecipitationComing() const;

    /// Raises `OnTimeElapsed`, then moves the clock on: past midnight it wraps (once) and no day is
    /// counted in that call; otherwise from 06:00 the day number rises once per day.
    void AddTime(int minutes);
    /// Only the time-scale handler sets the speed.
    void SetTimeScale(float scale) { _timeScale.Set(scale); }

    [[nodiscard]] WorldDataTransferObject ToDTO() const;
    [[nodiscard]] static std::shared_ptr<World> FromDTO(const WorldDataTransferObject& dto);

private:
    Engine::ReactiveProperty<float> _timeScale {1.0F};
    Engine::ReactiveProperty<int> _time {NEW_DAY_TIME};
    bool _dayWasUpdated = true;
};

} // namespace tamzo::Gameplay
