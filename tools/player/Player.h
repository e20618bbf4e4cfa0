#pragma once

#include "engine/core/Json.h"
#include "tools/scenario/ScenarioRunner.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace tamzo::Player {

/// What one game played to its end came to.
struct Record
{
    std::uint64_t seed = 0;
    QString difficulty;
    /// The day the character died on, or nothing when it lived to the end of the run.
    std::optional<int> deathDay;
    int lastDay = 0;
    /// Real minutes of play until the pocket first held the price of the cheapest meal.
    std::optional<double> mealMinutes;
    /// The day each milestone was first reached: "job", "paid" (a contract's salary), "enrolled", "school",
    /// "room", "college", "business", "university".
    std::map<QString, int> milestones;
    /// Money earned and game minutes spent, by rung of the ladder ("street", "part-time", ...).
    std::map<QString, std::pair<double, double>> earnings;
};

/// A careful player: it starts the real game from the menu, on a difficulty and a seed, and plays it by
/// touch alone in simulated time. It reads the head-up display and the game's state to decide, as a
/// player glancing at the bars would: it eats and drinks when hungry, sleeps when tired, keeps warm and
/// cheerful, begs for change at first, takes odd jobs and then contracts, goes to school and on, rents a
/// room, registers and opens a business. Or, idle, it starts the game and does nothing at all.
class Player
{
public:
    struct Options
    {
        std::uint64_t seed = 1;
        /// 0 easy, 1 normal, 2 hard.
        int difficulty = 1;
        /// The run ends at the start of this day, or at death.
        int days = 30;
        bool idle = false;
        /// Prints what it does, line by line.
        bool verbose = false;
        QDir scenarios;
        /// The content the game reads: the player knows its jobs' pay as their buttons tell it.
        QDir content;
        QString data;
    };

    explicit Player(Options options);
    ~Player();

    Record Play();

private:
    // The game, through its controls.
    bool Run(const QString& verb, const QStringList& arguments = {});
    bool Tap(const QString& name);
    bool Shown(const QString& name);
    bool Tappable(const QString& name);
    /// Tappable, or further down a list that a tap scrolls.
    bool Reachable(const QString& name);
    QString Text(const QString& name);
    void Wait(double seconds);
    /// Lets game minutes pass while nothing needs the player (the clock runs on the main screen).
    void Pass(int minutes);
    /// Waits until a control shows; false after `seconds`.
    bool WaitFor(const QString& name, double seconds);
    /// Waits out walks, rides, the dial, dialogs and letters until the main screen is free.
    void Resolve();
    /// Stops the skill-check dial with the needle in its zone.
    void PlayDial();
    Engine::Json State();
    void Log(const QString& line);

    // Reading the state.
    [[nodiscard]] double Attribute(const Engine::Json& state, int index) const;
    [[nodiscard]] int Money(const Engine::Json& state) const;
    /// The bars and the pocket, as a line.
    [[nodiscard]] QString Bars(const Engine::Json& state) const;
    [[nodiscard]] int Day(const Engine::Json& state) const;
    [[nodiscard]] int Minute(const Engine::Json& state) const;
    [[nodiscard]] int District(const Engine::Json& state) const;
    [[nodiscard]] int Education(const Engine::Json& state) const;
    /// Minutes since the start of the game.
    [[nodiscard]] long Clock(const Engine::Json& state) const;

    // Starting.
    bool StartGame();
    bool OpenTab(const QString& category);
    bool CloseAll();
    /// Walks to a place by a row of a category page; true once `control` of its panel can be tapped.
    bool Visit(const QString& category, const QString& row, const QString& control);
    /// Taps `control`, lets what it starts run, and closes what it leaves open; `done` is logged.
    bool Act(const QString& control, const QString& done);
    /// Sleeps where the character stands.
    bool SleepHere(const QString& done);

    // What a careful player does.
    bool Step();
    bool Eat(const Engine::Json& state);
    bool Sleep(const Engine::Json& state);
    bool Unwind(const Engine::Json& state);
    bool WarmUp(const Engine::Json& state);
    /// Replaces a worn-out garment, or a thin one, from the market.
    bool Dress(const Engine::Json& state);
    void ReadClothes();
    /// Buys one `item` in the open shop, if the pocket keeps `reserve` beside it.
    bool Buy(const QString& item, int reserve);
    /// Bandages from the pharmacy when health runs low.
    bool Heal(const Engine::Json& state);
    /// Opens the bag and taps the button of `item`'s card, unless the button says `unless`.
    bool UseFromBag(const QString& item, const QString& unless = {});
    bool Earn(const Engine::Json& state);
    /// Coffee from the bag, bought at the corner shop when the bag has none, until the cheer is above
    /// `need`; true when it is.
    bool Perk(const Engine::Json& state, double need);
    /// How many of `item` the bag holds.
    [[nodiscard]] int Held(const Engine::Json& state, const QString& item) const;
    bool Beg();
    bool Jobs(const Engine::Json& state);
    bool Study(const Engine::Json& state);
    bool Rent(const Engine::Json& state);
    /// The rented room's district and place, while days are left on it.
    [[nodiscard]] std::optional<std::pair<int, int>> Room(const Engine::Json& state) const;
    bool Business(const Engine::Json& state);
    bool BuyPhone(const Engine::Json& state);
    /// Moves the fee's money to the bank and registers at the business centre: whether it is registered,
    /// or nothing when it did not get to the centre.
    std::optional<bool> Register(const Engine::Json& state);
    /// A battery from the corner shop into a flat phone; true while the phone has charge.
    bool ChargePhone(const Engine::Json& state);
    bool Deposit(int amount);
    bool OpenBusiness();
    bool GoToDistrict(int district);
    void Note(const Engine::Json& state);
    void Earned(const QString& rung, int before, long minutesBefore);

    /// A job as its button and contract describe it.
    struct Info
    {
        QString key;
        bool full = false;
        int education = 0;
        /// Pay for an hour of work at the first level.
        double perHour = 0.0;
        /// A contract's shifts to its salary.
        int visits = 1;
        /// The cheerfulness a shift leaves behind, with what its hours cost besides: below it the
        /// character would end the shift spent, and a spent character's health goes.
        double tiring = 35.0;
    };

    /// A garment: its body slot (0 head, 1 body, 2 legs, 3 feet), price and warmth a minute.
    struct Cloth
    {
        QString key;
        int slot = 0;
        int price = 0;
        double warmth = 0.0;
        /// The river side's market has it on its shelves, some days.
        bool sold = false;
    };

    Options _options;
    std::map<QString, Cloth> _clothes;
    long _dressLooked = -10000;
    long _healLooked = -10000;
    std::map<QString, Info> _jobs;
    /// The education the held contract asks for: the rung its pay is counted in.
    QString _heldEducation;
    int _heldLevel = 0;
    QString _heldKey;
    std::unique_ptr<Scenario::ScenarioRunner> _runner;
    Record _record;
    int _line = 0;
    bool _settled = false;
    /// Real seconds of play: what the simulated clock has run since the game started.
    double _realSeconds = 0.0;
    /// When the study panel was last looked at, in game minutes; it is not looked at again in the hour.
    long _studyLooked = -1000;
    long _jobsLooked = -1000;
    long _businessLooked = -10000;
    long _warmedAt = -1000;
    long _unwoundAt = -1000;
    bool _gameOver = false;
    /// The clock at the last step, and for how many steps it has not moved.
    long _lastClock = -1;
    int _stood = 0;
    /// A contract's salary has come in.
    bool _contractPaid = false;
};

} // namespace tamzo::Player
