#include "tools/monkey/Monkey.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Log.h"
#include "tools/monkey/GameChecks.h"
#include "tools/scenario/SceneProbe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>

#include <array>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <pthread.h>
#include <set>

namespace tamzo::Monkey {

namespace {
void Print(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

/// An argument as a scenario line writes it: bare when it can be, else quoted.
QString Quoted(const QString& argument)
{
    bool bare = !argument.isEmpty();
    for (const QChar c : argument) {
        if (c.isSpace() || c == u'"' || c == u'#' || c == u'\\')
            bare = false;
    }
    if (bare)
        return argument;
    QString text = argument;
    text.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'"', QStringLiteral("\\\""))
        .replace(u'\n', QStringLiteral("\\n"));
    return u'"' + text + u'"';
}

/// Controls that hold the clock, or cover the screen while they show: a panel's scrim or body, a
/// mini-game, a walk, a ride, a transition, the pause menu.
bool HoldsTheScreen(const QString& name)
{
    static const std::set<QString> whole {QStringLiteral("search"), QStringLiteral("searching"),
        QStringLiteral("travel"), QStringLiteral("taxi"), QStringLiteral("newDay"),
        QStringLiteral("skillCheck"), QStringLiteral("dial"), QStringLiteral("phone"),
        QStringLiteral("death"), QStringLiteral("loading"), QStringLiteral("movement"),
        QStringLiteral("centerText.blocker"), QStringLiteral("advert.card"),
        QStringLiteral("pause.continue")};
    return name.endsWith(QLatin1String(".scrim")) || name.endsWith(QLatin1String(".panel"))
        || whole.contains(name);
}

/// Steps in a row with no way to the menu in sight after which the monkey goes looking for one: long
/// enough for a mini-game, a walk or a transition to end by itself.
constexpr int STEPS_WITHOUT_WAY_OUT = 12;

/// A wait at least this long, with nothing holding the clock before or after it, moves the clock on.
constexpr double CLOCK_WAIT = 2.0;

sigset_t QuitSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

/// Texts a player might type, or paste: names, markup, placeholders, other scripts, numbers out of range.
const std::array<const char*, 16> TEXTS {"Kim", "Ёжик", "<b>bold</b> <#f00>red", "{name}", "Menu/play", "   ",
    "💰🐈", "0", "-5", "99999999999", "12", "%1 %2", "\\n", "\"quoted\"",
    "a very long name that goes on well past any field's limit of characters", "ж|ж|ж"};
} // namespace

Monkey::Monkey(Options options)
    : _options(std::move(options))
{
    _logSink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Warning)
            _warnings.emplace_back(line);
    });
}

Monkey::~Monkey() = default;

int Monkey::Pick(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(_random);
}

bool Monkey::Chance(double p)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(_random) < p;
}

void Monkey::HoldQuitSignals()
{
    const sigset_t set = QuitSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

bool Monkey::Stopping()
{
    if (_stopSignal != 0)
        return true;
    const sigset_t set = QuitSignals();
    const timespec now {};
    const int taken = sigtimedwait(&set, nullptr, &now);
    if (taken > 0) {
        _stopSignal = taken;
        Print(QStringLiteral("monkey: %1: stopping after this step")
                  .arg(QString::fromLatin1(taken == SIGINT ? "SIGINT" : "SIGTERM")));
    }
    return _stopSignal != 0;
}

int Monkey::Run()
{
    const QStringList starts {
        QString(), QStringLiteral("fixtures/monkey-mid.json"), QStringLiteral("fixtures/monkey-late.json")};
    QElapsedTimer clock;
    clock.start();
    int planned = 0;
    int rounds = 0;
    while (planned < _options.steps && !Stopping()) {
        const int steps = std::min(_options.roundSteps, _options.steps - planned);
        const QString& start = starts[rounds % starts.size()];
        _stepsLeft = steps;
        if (!Round(rounds, start))
            ++_findings;
        planned += steps;
        ++rounds;
    }
    _runner.reset();
    for (const auto& warning : _noted)
        Print(QStringLiteral("monkey: warning seen: ") + warning);
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    Print(QStringLiteral("monkey: seed %1, %2 steps in %3 rounds, %4 with a finding; %5 s, %6 steps/s%7")
              .arg(_options.seed)
              .arg(_played)
              .arg(rounds)
              .arg(_findings)
              .arg(seconds, 0, 'f', 1)
              .arg(seconds > 0.0 ? _played / seconds : 0.0, 0, 'f', 1)
              .arg(_stopSignal != 0 ? QStringLiteral("; stopped by a signal before the end") : QString()));
    return _findings;
}

bool Monkey::Round(int number, const QString& start)
{
    // A fresh game on a fresh device: nothing of the round before is left.
    _runner.reset();
    QDir(_options.data).removeRecursively();
    QDir().mkpath(_options.data);
    Scenario::ScenarioRunner::Options options;
    options.base = _options.scenarios;
    options.shots = _options.out;
    options.windowSize = _options.windowSize;
    options.quiet = true;
    options.drawWhenRead = true;
    _runner = std::make_unique<Scenario::ScenarioRunner>(options);
    _round = number;
    const std::uint64_t seed = _options.seed * 1000 + static_cast<std::uint64_t>(number);
    _random.seed(seed);
    _trace.clear();
    _traceFile = std::make_unique<QFile>(_options.out.filePath(QStringLiteral("monkey-round.scenario")));
    if (!_traceFile->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        Print(QStringLiteral("monkey: cannot write %1").arg(_traceFile->fileName()));
    Note(QStringLiteral("# The monkey's round %1 of seed %2, from %3.")
             .arg(number)
             .arg(_options.seed)
             .arg(start.isEmpty() ? QStringLiteral("a new player") : start));
    Print(QStringLiteral("monkey: round %1 (seed %2) from %3")
              .arg(number)
              .arg(seed)
              .arg(start.isEmpty() ? QStringLiteral("a new player") : start));
    if (!Play(QStringLiteral("seed"), {QString::number(seed)}))
        return false;
    if (!start.isEmpty() && !Play(QStringLiteral("slot"), {start}))
        return false;
    if (!Play(QStringLiteral("wait"), {QStringLiteral("1")}))
        return false;
    // As a fresh device starts: in the language it falls back to, whatever the round before chose.
    if (Engine::LocalizationSystem::Current().SelectedLocale() != "en")
        Engine::LocalizationSystem::Current().SelectLocale("en");
    if (!Check(QStringLiteral("the start")))
        return false;
    if (!Continue())
        return false;
    _withoutWayOut = 0;
    while (_stepsLeft > 0 && !Stopping()) {
        --_stepsLeft;
        ++_played;
        if (!Step())
            return false;
    }
    // A stopped run closes the game where it stands; a finished round leaves by the menu first.
    if (_stopSignal == 0 && !ReachMenu())
        return false;
    _runner->Stop();
    return _runner->CheckLog({static_cast<int>(_trace.size()), QStringLiteral("end"), {}})
        || Finding({QStringLiteral("on closing: ") + _runner->LastFailure()});
}

void Monkey::Note(const QString& line)
{
    _trace << line;
    if (_traceFile && _traceFile->isOpen()) {
        _traceFile->write(line.toUtf8() + '\n');
        _traceFile->flush();
    }
}

const Scenario::SceneProbe* Monkey::Probe()
{
    // The scene changes only when a command plays: once drawn, it is read as often as needed.
    return _runner->Window() != nullptr ? &_runner->Probe() : nullptr;
}

bool Monkey::Play(const QString& verb, const QStringList& arguments)
{
    _refused = false;
    QString line = verb;
    for (const auto& argument : arguments)
        line += u' ' + Quoted(argument);
    const Scenario::Command command {static_cast<int>(_trace.size()) + 1, verb, arguments};
    const bool touch
        = verb == QLatin1String("tap") || verb == QLatin1String("drag") || verb == QLatin1String("type");
    if (!_runner->Execute(command)) {
        if (!touch) {
            Note(line);
            return Finding({_runner->LastFailure()});
        }
        // A touch is refused before anything reaches the game (its control went away): as if never tried.
        _refused = true;
        return _runner->CheckLog(command) || Finding({_runner->LastFailure()});
    }
    Note(line);
    if (!_runner->CheckLog(command))
        return Finding({_runner->LastFailure()});
    QStringList broken;
    for (const auto& warning : _warnings) {
        const QString text = QString::fromStdString(warning);
        if (text.contains(QLatin1String("PanelsHandler Pop")))
            broken << QStringLiteral("the panel stack underflows: ") + text;
        else if (!_noted.contains(text))
            _noted << text;
    }
    _warnings.clear();
    return broken.isEmpty() || Finding(broken);
}

bool Monkey::Shown(const QString& name)
{
    const auto* probe = Probe();
    return probe != nullptr && probe->FindShown(name) != nullptr;
}

bool Monkey::Tappable(const QString& name)
{
    const auto* probe = Probe();
    if (probe == nullptr)
        return false;
    QQuickItem* item = probe->FindShown(name);
    return item != nullptr && probe->CoveringAtCentre(item) == nullptr
        && probe->TouchTargetAt(Scenario::SceneProbe::Centre(item)) != nullptr;
}

QStringList Monkey::Controls()
{
    QStringList names;
    if (const auto* probe = Probe()) {
        for (const auto& control : probe->Controls()) {
            if (control.tappable && !names.contains(control.name))
                names << control.name;
        }
    }
    return names;
}

bool Monkey::Finding(const QStringList& lines)
{
    Print(QStringLiteral("monkey: FINDING in round %1 at line %2 of its scenario:")
              .arg(_round)
              .arg(_trace.size()));
    for (const auto& line : lines)
        Print(QStringLiteral("    ") + line);
    if (_runner && _runner->Window() != nullptr) {
        Print(QStringLiteral("  what shows:"));
        for (const auto& line : _runner->Probe().Dump())
            Print(QStringLiteral("    ") + line);
    }
    // A finding's line may hold several (the game's own error lines): each is a comment of its own.
    for (const auto& line : lines)
        for (const auto& part : line.split(u'\n'))
            Note(QStringLiteral("# found: ") + part);
    const QString path
        = _options.out.filePath(QStringLiteral("monkey-%1-%2.scenario").arg(_options.seed).arg(_round));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write(_trace.join(u'\n').toUtf8() + '\n');
    Print(QStringLiteral("  replay: doorstep-scenario %1 (from the scenario folder)").arg(path));
    return false;
}

Monkey::Screen Monkey::ScreenNow()
{
    Screen screen;
    if (const auto* probe = Probe()) {
        for (const auto& control : probe->Controls()) {
            screen.panel = screen.panel || HoldsTheScreen(control.name);
            screen.pause = screen.pause || control.name == QLatin1String("pause.continue");
        }
    }
    return screen;
}

QStringList Monkey::Broken()
{
    const Screen screen = ScreenNow();
    return _checks.Look(_runner->Window(), screen.panel, screen.pause);
}

bool Monkey::Check(const QString& after)
{
    if (_runner->Window() == nullptr)
        return true;
    if (!Broken().isEmpty()) {
        // A panel on its way in or out shows for a moment with the clock not yet what it will be: what
        // still holds a second later is a finding.
        if (!Play(QStringLiteral("wait"), {QStringLiteral("1")}))
            return false;
        const QStringList broken = Broken();
        if (!broken.isEmpty())
            return Finding(QStringList {QStringLiteral("after %1:").arg(after)} + broken);
    }
    return MenuInReach();
}

QStringList Monkey::WaysOut(const QStringList& controls)
{
    QStringList ways;
    for (const char* name :
        {"advert.close", "pause.menu", "death.menu", "dialog.no", "dialog.ok", "newDay.close"}) {
        if (controls.contains(QLatin1String(name)))
            ways << QString::fromLatin1(name);
    }
    if (ways.isEmpty()) {
        for (const auto& name : controls) {
            if (name.endsWith(QLatin1String(".close")) || name.endsWith(QLatin1String(".back"))
                || name.endsWith(QLatin1String(".scrim")) || name.endsWith(QLatin1String(".cancel")))
                ways << name;
        }
    }
    if (ways.isEmpty() && controls.contains(QLatin1String("hud.pause")))
        ways << QStringLiteral("hud.pause");
    return ways;
}

bool Monkey::MenuInReach()
{
    // What shows for a while with nothing to leave it by is left by touch, or it is a finding.
    const QStringList controls = Controls();
    if (controls.contains(QLatin1String("menu.play")) || !WaysOut(controls).isEmpty()) {
        _withoutWayOut = 0;
        return true;
    }
    if (++_withoutWayOut < STEPS_WITHOUT_WAY_OUT)
        return true;
    _withoutWayOut = 0;
    return ReachMenu();
}

bool Monkey::Step()
{
    // In the menu a player mostly goes back into the game; with a page of the menu over its button,
    // they deal with the page first.
    if (Tappable(QStringLiteral("menu.play")) && Chance(0.5))
        return Continue() && Check(QStringLiteral("going back into the game"));
    struct Choice
    {
        int weight;
        bool (Monkey::*act)();
        const char* name;
    };
    static const std::array<Choice, 11> choices {{
        {40, &Monkey::TapSomething, "a tap"},
        {8, &Monkey::TapAnywhere, "a tap anywhere"},
        {6, &Monkey::DoubleTap, "a double tap"},
        {9, &Monkey::Drag, "a drag"},
        {5, &Monkey::TypeSomething, "typing"},
        {18, &Monkey::Wait, "a wait"},
        {4, &Monkey::TogglePause, "a pause"},
        {2, &Monkey::ChangeLanguage, "a change of language"},
        {2, &Monkey::Restart, "a restart"},
        {2, &Monkey::ReachMenu, "a way to the menu"},
        {4, &Monkey::WaitLong, "a long wait"},
    }};
    int total = 0;
    for (const auto& choice : choices)
        total += choice.weight;
    int roll = Pick(total);
    for (const auto& choice : choices) {
        if (roll < choice.weight) {
            const QString what
                = QString::fromLatin1(choice.name) + QStringLiteral(" (line %1)").arg(_trace.size());
            return (this->*choice.act)() && Check(what);
        }
        roll -= choice.weight;
    }
    return true;
}

QString Monkey::RandomPoint()
{
    return QStringLiteral("%1,%2").arg(4 + Pick(392)).arg(4 + Pick(792));
}

QString Monkey::RandomText()
{
    QString text = QString::fromUtf8(TEXTS[static_cast<std::size_t>(Pick(static_cast<int>(TEXTS.size())))]);
    if (Chance(0.3))
        text = QString::number(Pick(5000));
    return text;
}

bool Monkey::TapSomething()
{
    const QStringList controls = Controls();
    if (controls.isEmpty())
        return TapAnywhere();
    return Play(QStringLiteral("tap"), {controls[Pick(static_cast<int>(controls.size()))]});
}

bool Monkey::TapAnywhere()
{
    return Play(QStringLiteral("tap"), {RandomPoint()});
}

bool Monkey::DoubleTap()
{
    const QStringList controls = Controls();
    if (controls.isEmpty())
        return true;
    const QString& name = controls[Pick(static_cast<int>(controls.size()))];
    if (!Play(QStringLiteral("tap"), {name}))
        return false;
    return !Tappable(name) || Play(QStringLiteral("tap"), {name});
}

bool Monkey::Drag()
{
    const QStringList controls = Controls();
    const QString from = !controls.isEmpty() && Chance(0.6)
        ? controls[Pick(static_cast<int>(controls.size()))]
        : RandomPoint();
    const QString to = !controls.isEmpty() && Chance(0.3) ? controls[Pick(static_cast<int>(controls.size()))]
                                                          : RandomPoint();
    return Play(QStringLiteral("drag"), {from, to});
}

bool Monkey::TypeSomething()
{
    QQuickWindow* window = _runner->Window();
    const auto typing = [window] {
        const QQuickItem* focus = window->activeFocusItem();
        return focus != nullptr && focus != window->contentItem()
            && QByteArray(focus->metaObject()->className()).startsWith("QQuickText");
    };
    if (!typing()) {
        QStringList fields;
        for (const auto& name : Controls()) {
            if (name.endsWith(QLatin1String(".input")) || name == QLatin1String("phone.amount"))
                fields << name;
        }
        if (fields.isEmpty())
            return true;
        if (!Play(QStringLiteral("tap"), {fields[Pick(static_cast<int>(fields.size()))]}))
            return false;
        if (!typing())
            return true;
    }
    return Play(QStringLiteral("type"), {RandomText()});
}

bool Monkey::Wait()
{
    return WaitFor(0.1 + Pick(15) / 10.0);
}

bool Monkey::WaitLong()
{
    // Long enough for a mini-game to end, a walk to arrive, an hour of the game to pass.
    return WaitFor(Chance(0.2) ? 30 + Pick(120) : 2 + Pick(18));
}

bool Monkey::WaitFor(double seconds)
{
    // Nothing holds the clock: no panel is stacked on it, none shows, and the game is not paused.
    const auto freeClock = [this]() -> std::optional<GameChecks::Clock> {
        auto clock = _checks.ReadClock(_runner->Window());
        if (!clock || clock->panels > 0)
            return std::nullopt;
        const Screen screen = ScreenNow();
        if (screen.panel || screen.pause)
            return std::nullopt;
        return clock;
    };
    const auto before = seconds >= CLOCK_WAIT ? freeClock() : std::nullopt;
    const double start = Engine::FrameLoop::Current().Now(Engine::Clock::Scaled);
    if (!Play(QStringLiteral("wait"), {QString::number(seconds)}))
        return false;
    if (!before)
        return true;
    const auto after = freeClock();
    const double passed = Engine::FrameLoop::Current().Now(Engine::Clock::Scaled) - start;
    if (after && after->game == before->game && passed >= CLOCK_WAIT && after->day == before->day
        && after->time == before->time)
        return Finding({QStringLiteral("nothing holds the clock, yet it stood at day %1, minute %2 for %3 s")
                            .arg(after->day)
                            .arg(after->time)
                            .arg(passed, 0, 'f', 1)});
    return true;
}

bool Monkey::TogglePause()
{
    if (Tappable(QStringLiteral("pause.continue")))
        return Play(QStringLiteral("tap"), {QStringLiteral("pause.continue")});
    if (Tappable(QStringLiteral("hud.pause")))
        return Play(QStringLiteral("tap"), {QStringLiteral("hud.pause")});
    return true;
}

bool Monkey::ChangeLanguage()
{
    // As a player does it: the settings of the pause menu in a game, of the menu outside one.
    const auto tap = [this](const char* name) {
        const QString control = QString::fromLatin1(name);
        if (!Tappable(control))
            return std::optional<bool>();
        return std::optional<bool>(Play(QStringLiteral("tap"), {control}));
    };
    const auto settle = [this] { return Play(QStringLiteral("wait"), {QStringLiteral("0.6")}); };
    std::optional<bool> opened;
    if (Tappable(QStringLiteral("hud.pause"))) {
        if (!*tap("hud.pause") || !settle())
            return false;
        opened = tap("pause.settings");
    } else {
        opened = tap("menu.settings");
        if (!opened)
            opened = tap("pause.settings");
    }
    if (!opened)
        return true;
    if (!*opened || !settle())
        return false;
    const bool russian = Engine::LocalizationSystem::Current().SelectedLocale() == "ru";
    if (const auto chosen = tap(russian ? "settings.en" : "settings.ru"); chosen && !*chosen)
        return false;
    if (!settle())
        return false;
    if (const auto closed = tap("settings.panel.close"); closed && !*closed)
        return false;
    if (!settle())
        return false;
    if (const auto resumed = tap("pause.continue"); resumed && !*resumed)
        return false;
    return true;
}

bool Monkey::Restart()
{
    // The slot played is kept on the device as it was left: what a player finds on coming back.
    const auto before = _checks.Stored(_runner->Window());
    const bool inGame = !Shown(QStringLiteral("menu.play"));
    if (!Play(QStringLiteral("restart")) || !Play(QStringLiteral("wait"), {QStringLiteral("1")}))
        return false;
    // The menu a restart opens has the first slot chosen: the one played before is looked up by its number.
    const auto after = before ? _checks.Stored(_runner->Window(), before->number) : std::nullopt;
    if (before && !after)
        return Finding(
            {QStringLiteral("slot %1, played before the restart, is gone after it").arg(before->number)});
    // Closing takes two frames, in which a game's minute may pass: a slot left on the same minute must
    // come back as it was.
    const auto minute = [](const Engine::Json& slot) {
        return slot.contains("World")
            ? slot["World"].value("DayNumber", 0) * 1440 + slot["World"].value("Time", 0)
            : 0;
    };
    if (before && after && (!inGame || minute(before->form) == minute(*after)) && before->form != *after) {
        QStringList lines {QStringLiteral("slot %1 comes back changed after a restart:").arg(before->number)};
        for (const auto& line : GameChecks::Differences(before->form, *after))
            lines << QStringLiteral("  ") + line;
        return Finding(lines);
    }
    return true;
}

bool Monkey::ReachMenu()
{
    // What a player tries to get out of anything: a close or back button, the scrim around a panel, a
    // "no", then the pause menu's way out; a while to let what plays run out.
    constexpr int TRIES = 30;
    for (int i = 0; i < TRIES; ++i) {
        if (Shown(QStringLiteral("menu.play")) && Tappable(QStringLiteral("menu.play")))
            return true;
        QStringList ways = WaysOut(Controls());
        // With nothing named to leave by, a player taps beside what shows.
        if (ways.isEmpty() || Chance(0.2))
            ways = QStringList {RandomPoint()};
        if (!ways.isEmpty() && !Play(QStringLiteral("tap"), {ways[Pick(static_cast<int>(ways.size()))]}))
            return false;
        if (!Play(QStringLiteral("wait"), {QStringLiteral("1")}))
            return false;
    }
    return Finding({QStringLiteral("the menu cannot be reached by touch")});
}

bool Monkey::Continue()
{
    if (!Shown(QStringLiteral("menu.play")))
        return true;
    const auto tapIf
        = [this](const QString& name) { return !Tappable(name) || Play(QStringLiteral("tap"), {name}); };
    const auto settle = [this] { return Play(QStringLiteral("wait"), {QStringLiteral("0.6")}); };
    if (!tapIf(QStringLiteral("menu.play")) || !settle())
        return false;
    QStringList cards;
    for (const auto& name : Controls()) {
        if (name.startsWith(QLatin1String("menu.slot")) && name.count(u'.') == 1)
            cards << name;
    }
    if (!cards.isEmpty()
        && (!Play(QStringLiteral("tap"), {cards[Pick(static_cast<int>(cards.size()))]}) || !settle()))
        return false;
    if (!tapIf(QStringLiteral("menu.start")) || !settle())
        return false;
    if (!tapIf(QStringLiteral("advert.close")))
        return false;
    return Play(QStringLiteral("wait"), {QStringLiteral("2")});
}

} // namespace tamzo::Monkey
