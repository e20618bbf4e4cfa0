#pragma once

#include "engine/core/Json.h"
#include "engine/core/Lifetime.h"
#include "tools/monkey/GameChecks.h"
#include "tools/scenario/Scenario.h"
#include "tools/scenario/ScenarioRunner.h"
#include "tools/scenario/SceneProbe.h"

#include <QDir>
#include <QFile>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace tamzo::Monkey {

/// A seeded player with no idea what it is doing: it taps, double-taps, drags and types on whatever
/// shows, waits, pauses, changes the language and restarts the game, and after every step checks what
/// must hold whatever a player does (`GameChecks`), that the game logged no error, and now and then that
/// the menu can still be reached by touch.
///
/// The run is cut into rounds, each from a fresh data folder and one of the starts: a new player, a
/// mid-game slot or a late-game slot. Every round is written down as a scenario as it is played, so that
/// a finding is replayed with the scenario driver by the round's file alone.
class Monkey
{
public:
    struct Options
    {
        std::uint64_t seed = 1;
        /// Steps over the whole run.
        int steps = 600;
        /// Steps in one round, before the next start.
        int roundSteps = 200;
        /// The scenario folder: where the starting slots are found and the rounds' files point from.
        QDir scenarios;
        /// Where the file of a round with a finding is written.
        QDir out;
        /// The data folder the game uses; emptied before every round.
        QString data;
        QSize windowSize {400, 800};
    };

    explicit Monkey(Options options);
    ~Monkey();

    /// Holds SIGINT and SIGTERM back for the monkey to take between two steps, so that a stopped run
    /// ends its round, closes the game and reports what it played. Called first thing, before any
    /// thread starts: every thread inherits the mask, and the game's own handlers never run.
    static void HoldQuitSignals();

    /// Plays every round, or until SIGINT or SIGTERM; answers how many rounds ended in a finding.
    int Run();

private:
    /// One round from `start` (a fixture, or empty for a new player); false when it ended in a finding.
    bool Round(int number, const QString& start);
    bool Step();

    /// Plays one command as the round's next line; false only when the game broke (a logged error).
    bool Play(const QString& verb, const QStringList& arguments = {});
    /// Whether a command with these arguments can be played now (its control shows and takes taps).
    bool Tappable(const QString& name);
    bool Shown(const QString& name);
    /// What shows now, read once per drawn scene; null before the game starts.
    const Scenario::SceneProbe* Probe();
    /// The named controls a finger can reach now.
    QStringList Controls();
    /// Every rule of `GameChecks` after a step, then that a way to the menu still shows.
    bool Check(const QString& after);
    /// Whether a panel, a mini-game or the pause menu holds the screen.
    struct Screen
    {
        bool panel = false;
        bool pause = false;
    };
    Screen ScreenNow();
    /// What `GameChecks` finds broken now.
    QStringList Broken();
    /// The ways out of what shows that a player would try on the way to the menu.
    QStringList WaysOut(const QStringList& controls);
    /// A way to the menu shows, or one is found by touch within a few steps.
    bool MenuInReach();
    /// Whether SIGINT or SIGTERM has come; takes it the first time.
    bool Stopping();
    /// Adds a line to the round's scenario, on disk at once so that a crash leaves it behind.
    void Note(const QString& line);
    bool Finding(const QStringList& lines);

    bool TapSomething();
    bool TapAnywhere();
    bool DoubleTap();
    bool Drag();
    bool TypeSomething();
    bool Wait();
    bool WaitLong();
    /// Waits, and checks that the clock moved on when nothing held it before or after.
    bool WaitFor(double seconds);
    bool TogglePause();
    bool ChangeLanguage();
    bool Restart();
    /// Leaves whatever shows by touch alone until the menu shows; a finding when it cannot.
    bool ReachMenu();
    /// From the menu back into a game, as a player continuing one would.
    bool Continue();

    QString RandomPoint();
    QString RandomText();
    int Pick(int count);
    bool Chance(double p);

    Options _options;
    std::mt19937_64 _random;
    std::unique_ptr<Scenario::ScenarioRunner> _runner;
    /// The round as a scenario, line by line.
    QStringList _trace;
    std::unique_ptr<QFile> _traceFile;
    /// Whether the last command was refused (its control had gone).
    bool _refused = false;
    GameChecks _checks;
    int _stepsLeft = 0;
    /// Steps played over the run.
    int _played = 0;
    /// Steps in a row after which no way to the menu showed.
    int _withoutWayOut = 0;
    /// The signal that stopped the run, or 0.
    int _stopSignal = 0;
    std::vector<std::string> _warnings;
    Engine::Subscription _logSink;
    int _round = 0;
    int _findings = 0;
    /// Distinct warnings over the run, each once.
    QStringList _noted;
};

} // namespace tamzo::Monkey
