/*
 * Holds the measurements themselves, each run to its end inside the current process. The simulated
 * ones drive the game through Driven, whose Play executes scripted lines and whose Frame moves the
 * clock and draws by hand, so frames come as fast as the machine makes them. The real-time ones
 * start App::Application and let RunFor spin the event loop. Both find controls through Watched,
 * and Uncovered and Takes decide whether a control can be seen or touched. Figures leave through
 * standard output as key and value, causes of failure through standard error, and a non-zero
 * return tells the parent to discard the run.
 */
#include "tools/bench/Probes.h"

#include "app/Application.h"
#include "app/bootstrap/GameLifetimeScope.h"
#include "engine/core/Json.h"
#include "engine/core/Preferences.h"
#include "framework/save/SaveManager.h"
#include "framework/services/ServicesManager.h"
#include "game/model/save/SlotSave.h"
#include "game/model/save/UserData.h"
#include "tools/scenario/ISlotStore.h"
#include "tools/scenario/Scenario.h"
#include "tools/scenario/ScenarioRunner.h"
#include "tools/scenario/SceneProbe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <numbers>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tamzo::Bench {

namespace {

// Scripted coordinates, such as the drag in ProbeFrames, are given in this space, so changing the
// size means changing them too.
constexpr QSize WINDOW {400, 800};

// Keeps six significant digits: 1234567 goes out as 1.23457e+06, a form that strtod on the reading
// side takes as well.
void Report(const char* key, double value)
{
    std::printf("%s %.6g\n", key, value);
    // Standard output is fully buffered when it is a pipe, so without the flush a figure would
    // wait there until the process exits.
    std::fflush(stdout);
}

/// A figure of this process's memory from /proc (VmRSS, VmHWM), in kB; 0 when it cannot be read.
long ProcessMemoryKb(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The colon is part of the match, so a field whose name merely begins the same way is not
        // taken. From "VmRSS:   51200 kB" the steps leave "51200 kB", then "51200".
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLong();
    }
    return 0;
}

/// A fixture of the scenario folder with dry weather for its whole forecast, written where a scenario's
/// `slot` line can take it.
QString DryFixture(const ProbeOptions& options, const QString& name, const QTemporaryDir& folder)
{
    QFile file(options.scenarios.filePath(QStringLiteral("fixtures/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // turns into an empty path. An empty path is this function's one sign of failure.
    auto json = Engine::Json::parse(file.readAll().toStdString(), nullptr, false);
    if (json.is_discarded() || !json.contains("World"))
        return {};
    auto& world = json["World"];
    world["PrecipitationTime"] = {{"x", -1}, {"y", -1}};
    // The entries are overwritten in place, so the forecast keeps its length.
    for (auto& weather : world["Weathers"])
        weather = 0;
    // The file lives in the caller's temporary folder and disappears with it, so the path must not
    // outlast that folder.
    QString path = folder.filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(QByteArray::fromStdString(json.dump()));
    return path;
}

/// A control of the window looked up by name, and looked up again only once it is gone: a probe that asks
/// after one control frame after frame would otherwise walk the whole scene each time, and weigh on what
/// it measures.
class Watched
{
public:
    Watched(QQuickWindow* window, QString name)
        : _window(window)
        , _name(std::move(name))
    { }

    [[nodiscard]] QQuickItem* Get()
    {
        // The QPointer turns null when the item is destroyed, so a control that a new scene builds
        // again is found afresh. A miss is not remembered: until the control exists, each call
        // walks the scene.
        if (!_item)
            _item = Scenario::SceneProbe(_window).Find(_name);
        return _item;
    }
    [[nodiscard]] QQuickWindow* Window() const { return _window; }

private:
    QQuickWindow* _window;
    QString _name;
    QPointer<QQuickItem> _item;
};

/// The control when it shows and nothing lies over its centre; nothing otherwise.
QQuickItem* Uncovered(Watched& control)
{
    // Only the lookup is cached. Visibility and cover are tested on each call, since both can
    // change from one frame to the next.
    QQuickItem* item = control.Get();
    const Scenario::SceneProbe probe(control.Window());
    return item != nullptr && probe.IsShown(item) && probe.CoveringAtCentre(item) == nullptr ? item : nullptr;
}

/// The scenario driver with the game on a 400 × 800 window; its failures go to the standard error.
struct Driven
{
    explicit Driven(const ProbeOptions& options)
        : runner(Scenario::ScenarioRunner::Options {options.scenarios, QDir(shots.path()), WINDOW})
    { }

    /// Plays scenario lines; false, with the cause on the standard error, when one is refused.
    bool Play(const QStringList& lines)
    {
        QString error;
        // The whole text is parsed before anything is executed, so a syntax error leaves the game
        // untouched. A command refused later does not undo those before it.
        const auto scenario = Scenario::Scenario::Parse(lines.join(QLatin1Char('\n')), error);
        if (!scenario) {
            std::fprintf(stderr, "doorstep-bench: %s\n", error.toUtf8().constData());
            return false;
        }
        for (const auto& command : scenario->Commands()) {
            // The log is checked after each command, so a complaint is pinned to the line that
            // caused it.
            if (!runner.Execute(command) || !runner.CheckLog(command)) {
                std::fprintf(stderr, "doorstep-bench: refused: %s %s\n", command.Verb.toUtf8().constData(),
                    command.Arguments.join(QLatin1Char(' ')).toUtf8().constData());
                return false;
            }
        }
        return true;
    }

    [[nodiscard]] bool Shown(const QString& name) const
    {
        // The lookup is made anew on each call, which suits a question asked once per game hour
        // but not one asked every frame.
        Watched control(runner.Window(), name);
        return Uncovered(control) != nullptr;
    }

    /// Taps away what a running game puts in the way now and then: an advert, the new day's card.
    bool Dismiss()
    {
        // The advert goes first: a card whose close button lies under it counts as not shown until
        // the advert is tapped away. Finding neither is a success.
        for (const char* close : {"advert.close", "newDay.close"}) {
            if (Shown(QLatin1String(close))
                && !Play({QStringLiteral("tap ") + QLatin1String(close), "wait 1"}))
                return false;
        }
        return true;
    }

    /// One frame as a window on screen has it: the clocks move on, events are handled, the frame drawn.
    void Frame()
    {
        runner.Time().Step();
        QCoreApplication::processEvents();
        // Outside a running event loop, processEvents leaves objects passed to deleteLater
        // waiting. Sending these events here frees them; otherwise they would pile up frame after
        // frame and swell the memory figures.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Sent rather than posted, so it is handled before Frame returns and a clock around the
        // call takes in the drawing.
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(runner.Window(), &update);
    }

    // `button` is the one that changed and `buttons` are those held afterwards: a press passes
    // left and left, a move none and left, a release left and none.
    void Mouse(QEvent::Type type, QPointF scene, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QQuickWindow* window = runner.Window();
        QMouseEvent event(type, scene, scene, window->mapToGlobal(scene), button, buttons, Qt::NoModifier,
            QPointingDevice::primaryPointingDevice());
        // The stamp comes from the simulated clock, so the intervals between events follow the
        // frames and not the speed of the machine.
        event.setTimestamp(static_cast<quint64>(runner.Time().elapsed()));
        QCoreApplication::sendEvent(window, &event);
    }

    // Has to stay above `runner`, whose construction takes this folder's path. Members are
    // destroyed in reverse, so the folder also outlives the runner.
    QTemporaryDir shots;
    Scenario::ScenarioRunner runner;
};

// The opening shared by ProbeFrames and ProbeGrowth. ProbeScene spells out the same taps itself,
// because its clock must start just before the last one.
const QStringList NEW_GAME {"seed 4", "wait 1", "tap menu.play", "wait 0.5", "tap menu.start", "wait 3"};

// Null while no game scope hangs under the window. The result shares ownership of the slot, so the
// caller can keep it across frames.
std::shared_ptr<Save::SlotSave> PlayedSlot(QQuickWindow* window)
{
    const auto scopes = window->findChildren<GameBehaviour::GameLifetimeScope*>();
    return scopes.isEmpty() ? nullptr : scopes.first()->GetContainer().ResolveShared<Save::SlotSave>();
}

/// Runs the event loop for `ms` of real time, or until `done` holds (checked every few milliseconds).
bool RunFor(int ms, const std::function<bool()>& done = nullptr)
{
    QEventLoop loop;
    bool held = false;
    QTimer poll;
    if (done) {
        // The condition is first asked at the first tick, about 5 ms in, even if it holds already.
        // Without a condition the result is false, and the call is a plain wait.
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done()) {
                held = true;
                loop.quit();
            }
        });
        poll.start(5);
    }
    // The loop is the timer's context object, so when the condition ends the wait early, the
    // pending timeout is dropped with the loop.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return held;
}

/// The control when a finger on it would reach it now; nothing otherwise.
QQuickItem* Takes(Watched& control)
{
    QQuickItem* item = Uncovered(control);
    if (item == nullptr || !item->isEnabled())
        return nullptr;
    // Being visible is not enough: something must accept a touch at the centre, the very point
    // where RealTap presses.
    const Scenario::SceneProbe probe(control.Window());
    return probe.TouchTargetAt(Scenario::SceneProbe::Centre(item)) != nullptr ? item : nullptr;
}

// Builds a new Watched each time, so polling it walks the scene at each tick. That is acceptable
// while waiting before a measurement; ProbeStart, which waits during one, keeps its own Watched.
QQuickItem* Takes(QQuickWindow* window, const QString& name)
{
    Watched control(window, name);
    return Takes(control);
}

/// A tap in real time on a control, once it takes taps.
bool RealTap(QQuickWindow* window, const QString& name)
{
    Watched control(window, name);
    QQuickItem* item = nullptr;
    // The item is assigned inside the condition, so after a timeout it holds the null of the last
    // check.
    RunFor(10000, [&] { return (item = Takes(control)) != nullptr; });
    if (item == nullptr) {
        std::fprintf(stderr, "doorstep-bench: '%s' never took a tap\n", name.toUtf8().constData());
        return false;
    }
    // Only this point is used from here on, since the tap itself may destroy the item.
    const QPointF at = Scenario::SceneProbe::Centre(item);
    for (const auto& [type, button, buttons] :
        {std::tuple {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton},
            std::tuple {QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton}}) {
        QMouseEvent event(type, at, at, window->mapToGlobal(at), button, buttons, Qt::NoModifier,
            QPointingDevice::primaryPointingDevice());
        QCoreApplication::sendEvent(window, &event);
        // Real time passes after the press and again after the release, with the event loop
        // running, so the game can react before the caller goes on.
        RunFor(60);
    }
    return true;
}

// Counts frames actually presented. A scene that asks for no redraw presents none, so the count
// shows how much the game draws while nothing happens.
int CountFrames(QQuickWindow* window, int ms)
{
    int frames = 0;
    const auto counting
        = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    RunFor(ms);
    // The handler refers to the local counter, so it has to be cut off before the function
    // returns.
    QObject::disconnect(counting);
    return frames;
}

// The yardstick for a save: a temporary file is written, synced and renamed over the target, then
// the folder is synced. A short write counts as a failure and is not continued.
bool DurableWrite(const std::string& folder, const std::string& bytes)
{
    const std::string temp = folder + "/.bench-write";
    const std::string target = folder + "/bench-write";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // The call stands before `ok` on purpose: sync and close run even after a failed write, so the
    // descriptor is released on every path.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    // Renames only when every step so far succeeded, so a partial file never replaces the target.
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    // The rename changes the folder, not the file, and needs a sync of its own to survive a power
    // loss.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0)
        ::close(dir);
    return ok;
}

} // namespace

// On Linux steady_clock counts from the same origin in all processes, which lets the bench
// subtract its own reading from one printed by a child.
long long MonotonicNs()
{
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                                      .count());
}

// Sorts its own copy, so the caller's order stays. For {3, 1, 2} the middle index is 1 and the
// result 2; for {10, 1, 3, 2} indices 1 and 2 give 2.5.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

int ProbeStart()
{
    App::Application::Options options;
    options.windowSize = WINDOW;
    App::Application game(options);
    if (!game.Start())
        return 1;
    QQuickWindow* window = game.Window();
    Watched play(window, QStringLiteral("menu.play"));
    // Asked after every frame, as the floor tells its first one, and every few milliseconds between.
    long long ready = 0;
    const auto takes = [&] {
        // Zero means not yet, and the first success is kept. If a frame finds the button at 812 ms
        // and the next poll comes at 815 ms, the poll only ends the wait and the figure stays 812.
        if (ready == 0 && Takes(play) != nullptr)
            ready = MonotonicNs();
        return ready != 0;
    };
    const auto drawn = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { (void)takes(); });
    const bool held = RunFor(30000, takes);
    // The handler holds references to locals, so it is disconnected before either way out.
    QObject::disconnect(drawn);
    if (!held) {
        std::fprintf(stderr, "doorstep-bench: the menu never took taps\n");
        return 1;
    }
    // Printed in full and not through Report: six digits would turn 123456789012345 into
    // 1.23457e+14, about 0.2 s off.
    std::printf("ready %lld\n", ready);
    std::fflush(stdout);
    return 0;
}

int ProbeScene(const ProbeOptions& options)
{
    Driven game(options);
    if (!game.Play({"seed 4", "wait 1", "tap menu.play", "wait 0.5"}))
        return 1;
    QQuickWindow* window = game.runner.Window();
    Watched money(window, QStringLiteral("hud.money"));
    // The game scene is made inside one frame of the game's loop: its load begins with the frame in which
    // it comes to be, and ends with the first frame drawn after that.
    QElapsedTimer clock;
    // Times are nanoseconds on `clock`. Zero is a valid reading, so -1 marks the two moments that
    // have not come yet.
    qint64 frameBegan = 0;
    qint64 loadBegan = -1;
    qint64 firstDrawn = -1;
    const auto seen = [&] {
        // The money control stands for the scene: the first time it is found, the load is dated
        // back to the start of the current frame. If that frame began at 2.00 s and is swapped at
        // 2.35 s, `scene` comes to 0.35.
        if (loadBegan < 0 && money.Get() != nullptr)
            loadBegan = frameBegan;
        return loadBegan >= 0;
    };
    const auto drawn = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        // Calls seen() itself, so a scene that is created and drawn within one frame has its load
        // start set before its first drawing is recorded.
        if (firstDrawn < 0 && seen())
            firstDrawn = clock.nsecsElapsed();
    });
    clock.start();
    if (!game.Play({"tap menu.start"}))
        return 1;
    // Frame after frame of simulated time, as fast as they come, until the scene is drawn and its opening
    // wipe lets the money through.
    for (int frame = 0; firstDrawn < 0 || !Uncovered(money); ++frame) {
        // Bounds the wait, as a scene that never appears would otherwise keep the loop going for
        // ever.
        if (frame > 600) {
            std::fprintf(stderr, "doorstep-bench: the game scene never showed\n");
            return 1;
        }
        // Must be read before the frame runs, since seen() may use it during the swap inside
        // Frame.
        frameBegan = clock.nsecsElapsed();
        game.Frame();
        (void)seen();
    }
    // The loop ends on the state of the scene; one more frame puts that state on screen before
    // `scene_shown` is read.
    game.Frame();
    QObject::disconnect(drawn);
    Report("scene", static_cast<double>(firstDrawn - loadBegan) / 1e9);
    Report("scene_shown", static_cast<double>(clock.nsecsElapsed()) / 1e9);
    return 0;
}

int ProbePanels(const ProbeOptions& options)
{
    Driven game(options);
    QFile file(options.bench.filePath(QStringLiteral("panels.scenario")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "doorstep-bench: cannot read %s\n", file.fileName().toUtf8().constData());
        return 1;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!game.Play(lines))
        return 1;
    // VmHWM is the highest resident size the kernel has seen for the process, so one reading after
    // the last panel covers them all, start-up included.
    Report("peak_kb", static_cast<double>(ProcessMemoryKb("VmHWM")));
    return 0;
}

int ProbeFrames(const ProbeOptions& options)
{
    Driven game(options);
    QStringList start = NEW_GAME;
    start << "drag 200,690 200,520"
          << "wait 0.5"
          << "tap street.beg"
          << "wait 1";
    if (!game.Play(start))
        return 1;
    // Both items are looked up once, before the timing, so no walk of the scene falls inside a
    // measured frame.
    const Scenario::SceneProbe probe(game.runner.Window());
    QQuickItem* catcher = probe.Find(QStringLiteral("search.catcher"));
    QQuickItem* area = probe.Find(QStringLiteral("search.catchArea"));
    if (catcher == nullptr || area == nullptr || !probe.IsShown(area)) {
        std::fprintf(stderr, "doorstep-bench: the underpass game did not open\n");
        return 1;
    }
    const QPointF grip = Scenario::SceneProbe::Centre(catcher);
    const QRectF field = area->mapRectToScene(area->boundingRect());
    game.Mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    const int frames = options.quick ? 120 : 900;
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    QElapsedTimer clock;
    for (int i = 0; i < frames; ++i) {
        // The finger sweeps the cap from side to side, once every second and a half.
        const double phase = 2.0 * std::numbers::pi * i / 90.0;
        // With a field 300 wide centred on 200, the finger runs between 80 and 320; 900 frames
        // make ten full sweeps. The height stays that of the grip.
        const QPointF at(field.center().x() + field.width() * 0.4 * std::sin(phase), grip.y());
        // Restarted for each frame, so the time covers handling the move and drawing the result,
        // but not storing the figure.
        clock.start();
        game.Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        game.Frame();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    game.Mouse(QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
    // Had the game closed on the way, the later frames would have timed a different screen, so the
    // whole series is dropped.
    if (!probe.IsShown(area)) {
        std::fprintf(stderr, "doorstep-bench: the underpass game ended before the frames were timed\n");
        return 1;
    }
    std::sort(times.begin(), times.end());
    // Nearest rank: 900 frames give ceil(891) - 1 = 890, leaving nine slower ones above; 120
    // frames give 118, leaving one.
    const auto at99 = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(times.size()))) - 1;
    Report("frame_p99", times[at99]);
    Report("frame_median", Median(times));
    return 0;
}

int ProbeLive(const ProbeOptions& options)
{
    QTemporaryDir folder;
    const QString slot = DryFixture(options, QStringLiteral("monkey-mid.json"), folder);
    QFile file(slot);
    if (slot.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "doorstep-bench: cannot make a dry slot\n");
        return 1;
    }
    auto store = Scenario::MakeSlotStore();
    // An empty answer means that the slot was accepted; otherwise it holds the reason.
    if (const auto refused = store->Store(Engine::Json::parse(file.readAll().toStdString()));
        !refused.empty()) {
        std::fprintf(stderr, "doorstep-bench: %s\n", refused.c_str());
        return 1;
    }
    App::Application::Options gameOptions;
    gameOptions.windowSize = WINDOW;
    // The hook holds `store` by reference, so `store` has to be declared before `game` and outlive
    // it.
    gameOptions.beforeScenes = [&store] { store->WriteStored(); };
    App::Application game(gameOptions);
    if (!game.Start())
        return 1;
    QQuickWindow* window = game.Window();
    // Each tap waits up to ten seconds for its control, which also carries the probe over the
    // change of screen before it; the first failure stops the chain.
    if (!RealTap(window, QStringLiteral("menu.play")) || !RealTap(window, QStringLiteral("menu.slot0"))
        || !RealTap(window, QStringLiteral("menu.start")))
        return 1;
    // A game played before opens with an advert; once it is closed the main screen settles.
    RunFor(1500, [window] { return Takes(window, QStringLiteral("advert.close")) != nullptr; });
    // The wait above may end without an advert, which is no failure, so its result is ignored and
    // the question is asked again here.
    if (Takes(window, QStringLiteral("advert.close")) != nullptr
        && !RealTap(window, QStringLiteral("advert.close")))
        return 1;
    if (!RunFor(10000, [window] { return Takes(window, QStringLiteral("hud.pause")) != nullptr; })) {
        std::fprintf(stderr, "doorstep-bench: the main screen never showed\n");
        return 1;
    }
    const int seconds = options.quick ? 2 : 6;
    // Leaves time for movement from the change of screen to die down, so that it is not counted as
    // idle drawing; the same is done after pausing.
    RunFor(2500);
    // For example, 360 frames in six seconds give 60.
    Report("idle_fps", CountFrames(window, seconds * 1000) / static_cast<double>(seconds));
    if (!RealTap(window, QStringLiteral("hud.pause")))
        return 1;
    RunFor(2500);
    Report("paused_fps", CountFrames(window, seconds * 1000) / static_cast<double>(seconds));
    return 0;
}

int ProbeGrowth(const ProbeOptions& options)
{
    Driven game(options);
    if (!game.Play(NEW_GAME))
        return 1;
    const auto slot = PlayedSlot(game.runner.Window());
    if (!slot) {
        std::fprintf(stderr, "doorstep-bench: no slot is being played\n");
        return 1;
    }
    const int first = options.quick ? 2 : 10;
    const int last = options.quick ? 4 : 100;
    long firstKb = 0;
    // Day after day, minute after minute as the clock brings them, with the screen drawn every game
    // hour; the character is kept fed, warm and well, so that the days go on.
    for (int hour = 0; slot->World->DayNumber.Value() < last || firstKb == 0; ++hour) {
        // Zero means not measured yet. The loop cannot end before this reading is made, and it
        // takes the current size, VmRSS, because a peak could not show memory given back.
        if (firstKb == 0 && slot->World->DayNumber.Value() >= first)
            firstKb = ProcessMemoryKb("VmRSS");
        // Repeated every game hour, so no attribute can drift for longer than that.
        for (const auto& [type, attribute] : slot->Player->Attributes)
            attribute->Set(90.0F);
        for (int minute = 0; minute < 60; ++minute)
            slot->World->AddTime(1);
        for (int frame = 0; frame < 3; ++frame)
            game.Frame();
        if (!game.Dismiss())
            return 1;
        // A bound in game hours: (100 + 2) * 24 = 2448 in a full run and 144 in a quick one. It
        // also ends the loop should the memory reading stay at zero.
        if (hour > (last + 2) * 24) {
            std::fprintf(stderr, "doorstep-bench: the days stopped counting\n");
            return 1;
        }
    }
    // The keys keep their names in a quick run, where the days are 2 and 4.
    Report("day10_kb", static_cast<double>(firstKb));
    Report("day100_kb", static_cast<double>(ProcessMemoryKb("VmRSS")));
    return 0;
}

int ProbeSave(const ProbeOptions& options, int runs)
{
    QTemporaryDir folder;
    std::string error;
    auto preferences = Engine::Preferences::Open(folder.path().toStdString(), error);
    if (!preferences) {
        std::fprintf(stderr, "doorstep-bench: %s\n", error.c_str());
        return 1;
    }
    // Stays in place until the probe returns, so it spans every save in the loop, and the files
    // land in the temporary folder, where they are read back.
    Engine::Preferences::Scope scope(*preferences);
    Save::SaveManager saves(
        std::make_shared<GameServices::ServicesManager>(), Save::SaveManager::SaveType::Local, 4);
    saves.Initialize<Save::SlotSave, Save::UserData>();
    QFile file(options.scenarios.filePath(QStringLiteral("fixtures/monkey-late.json")));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    // A throwaway slot supplies the maker of its own transfer object; the fixture fills that
    // object, and a second throwaway slot turns it into the one being saved.
    auto dto = Save::SlotSave().DataTransferType()();
    dto->FromJson(Engine::Json::parse(file.readAll().toStdString()), Save::SaveManager::JsonSettings);
    const auto slot = Save::SlotSave().FromDTO(dto);
    saves.AddGame(slot);

    std::vector<double> saving;
    std::vector<double> writing;
    const std::string stored = (preferences->Folder() / Engine::Preferences::FileNameOf("save0")).string();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        bool saved = false;
        // The callback has to run before SaveSlot returns: `saved` is read straight afterwards
        // with no event loop between, so a late answer would count as a failure.
        saves.SaveSlot(slot, [&saved](bool ok) { saved = ok; });
        saving.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        QFile written(QString::fromStdString(stored));
        if (!saved || !written.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "doorstep-bench: the slot was not saved\n");
            return 1;
        }
        // Read between the two timings, so it weighs on neither. The bare write then gets exactly
        // the bytes just saved, in the same temporary folder, which keeps the comparison like for
        // like.
        const std::string bytes = written.readAll().toStdString();
        clock.start();
        if (!DurableWrite(folder.path().toStdString(), bytes)) {
            std::fprintf(stderr, "doorstep-bench: the bare write failed\n");
            return 1;
        }
        writing.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    Report("save", Median(saving));
    Report("write", Median(writing));
    return 0;
}

} // namespace tamzo::Bench
