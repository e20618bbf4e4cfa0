/*
 * Turns parsed commands into input, waits and checks against a game running in the same process.
 * Run passes a command to Execute, which picks the handler by verb, and then asks CheckLog whether
 * the game logged an error meanwhile. Handlers that touch a named control go through Target, which
 * reads a drawn scene and gives a position for SendMouse; Frames then moves the simulated clock
 * on. These steps share the drawn mark and the cached probe: what steps frames, sends input or
 * scrolls must call Moved, which voids both, and Settle and Probe build them anew.
 */
#include "tools/scenario/ScenarioRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/HouseAds.h"
#include "engine/scene/RectTransform.h"
#include "tools/scenario/LayoutCheck.h"
#include "tools/scenario/SceneProbe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QRegularExpression>

#include <QThread>
#include <algorithm>

#include <cmath>
#include <cstdio>

namespace tamzo::Scenario {

namespace {
/// Notes why an expectation does not hold, for whoever reports it.
bool Refuse(QString& why, const QString& message)
{
    why = message;
    return false;
}
} // namespace

namespace {
/// Holds back the window's requests to draw a frame: what is drawn is drawn when it is read.
class Undrawn final : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Answering true ends the event here, so the window draws no frame on request. Settle and
        // Shot still draw, since grabWindow renders without waiting for that event.
        return event->type() == QEvent::UpdateRequest || QObject::eventFilter(watched, event);
    }
};

void Print(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}
} // namespace

ScenarioRunner::ScenarioRunner(Options options)
    : _options(std::move(options))
    , _slots(MakeSlotStore())
{
    // The sink is in place from construction on, so an error logged while the game starts or
    // closes is kept too. The line is copied into a string, because the view need not outlive the
    // call.
    _logSink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error)
            _errors.emplace_back(line);
    });
}

ScenarioRunner::~ScenarioRunner()
{
    // Closing steps frames and so uses the clock and the options; it is done here, while those
    // members still exist, and not left to their destruction.
    StopGame();
}

bool ScenarioRunner::Fail(const Command& command, const QString& message)
{
    // Kept before the quiet test, so LastFailure has the cause whether or not it is printed. The
    // false answered below lets a handler fail in a single return.
    _lastFailure = message;
    if (_options.quiet)
        return false;
    std::fprintf(stderr, "line %d: %s: %s\n", command.Line, command.Verb.toUtf8().constData(),
        message.toUtf8().constData());
    return false;
}

bool ScenarioRunner::CheckLog(const Command& command)
{
    if (_errors.empty())
        return true;
    QString lines;
    for (const auto& error : _errors)
        lines += QStringLiteral("\n    ") + QString::fromStdString(error);
    // Emptied before failing, so an error is charged to one command: a caller that plays on does
    // not meet the same lines at the next one.
    _errors.clear();
    return Fail(command, QStringLiteral("the game reported an error:") + lines);
}

bool ScenarioRunner::Run(const Scenario& scenario)
{
    for (const auto& command : scenario.Commands()) {
        // A refused command ends the run with its own cause, before the log is looked at. Execute
        // does not read the log, so a caller that plays single commands must call CheckLog to
        // notice errors.
        if (!Execute(command) || !CheckLog(command))
            return false;
    }
    const Command end {
        scenario.Commands().empty() ? 0 : scenario.Commands().back().Line, QStringLiteral("end"), {}};
    // A scenario of only seed, slot and scene has not started the game yet; it is started here, so
    // that even such a run opens and closes it.
    if (!EnsureStarted(end))
        return false;
    // Closed before the last look at the log, so errors logged on the way out fail the run too.
    StopGame();
    return CheckLog(end);
}

bool ScenarioRunner::StartGame()
{
    App::Application::Options options;
    options.startScene = _scene;
    options.windowSize = _options.windowSize;
    options.realTime = false;
    // Slots kept by earlier commands are written through this hook. The lambda holds the runner,
    // which must therefore outlive the game.
    options.beforeScenes = [this] { _slots->WriteStored(); };
    _game = std::make_unique<App::Application>(options);
    if (!_game->Start())
        return false;
    if (_options.drawWhenRead) {
        _undrawn = std::make_unique<Undrawn>();
        _game->Window()->installEventFilter(_undrawn.get());
    }
    // Stays false when Start fails, although _game is set by then; StopGame tests _game and so
    // closes such a game as well.
    _started = true;
    Frames(2);
    return true;
}

void ScenarioRunner::StopGame()
{
    if (!_game)
        return;
    // As a player closes the window; then what the game does on its way out gets a moment.
    _game->Close();
    QCoreApplication::processEvents();
    Frames(2);
    _game.reset();
    _undrawn.reset();
    // The advert network lives as long as the process; a game started again is a new process, which
    // would find no advert showing.
    Engine::HouseAds::Shared().Close();
    QCoreApplication::processEvents();
    // The slot store and the chosen scene are left as they are, so restart opens the same scene
    // again.
    _started = false;
    _pressed = false;
    Moved();
}

bool ScenarioRunner::EnsureStarted(const Command& command)
{
    if (_started)
        return true;
    if (!StartGame())
        return Fail(command, QStringLiteral("the game did not start"));
    return true;
}

void ScenarioRunner::Frames(int count)
{
    QElapsedTimer real;
    real.start();
    // With a count of 0 nothing steps, and a current drawing stays valid.
    if (count > 0)
        Moved();
    for (int i = 0; i < count; ++i) {
        _time.Step();
        QCoreApplication::processEvents();
        // As the window's own event loop does between frames: objects let go of (an unloaded scene) go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (_options.watch) {
            // Due times count from the start of the batch, so oversleeping does not add up. With a
            // frame of 1/60 s the third is due at 50 ms; at 42 ms elapsed the wait is 8 ms, at 55
            // ms there is none.
            const auto due = static_cast<qint64>(std::llround((i + 1) * SimulatedTime::FRAME * 1000.0));
            if (const qint64 ahead = due - real.elapsed(); ahead > 0)
                QThread::msleep(static_cast<unsigned long>(ahead));
        }
    }
}

void ScenarioRunner::Moved()
{
    _drawn = false;
    // The probe caches pointers to the items it walked, and a step may delete those, so it goes
    // together with the drawing. A reference taken from Probe earlier dangles after this.
    _probe.reset();
}

const SceneProbe& ScenarioRunner::Probe()
{
    // Settle comes first because it may drop the probe tested next. Without drawWhenRead it does
    // so at every call, so the reference answered here lasts only until the next Probe, Settle or
    // Moved.
    Settle();
    if (!_probe)
        _probe = std::make_unique<SceneProbe>(_game->Window());
    return *_probe;
}

void ScenarioRunner::Settle()
{
    // Layouts are resolved when a frame is drawn: draw one, so that what is tested is what would show.
    // Played in simulated time alone, nothing moves between frames but what a touch or a scroll does,
    // so a scene once drawn is current; what comes in real time may arrive at any moment.
    if (_drawn && _options.drawWhenRead)
        return;
    _probe.reset();
    // Changes already posted are delivered before drawing, so that the frame includes them; the
    // second round below delivers what the drawing itself posted.
    QCoreApplication::processEvents();
    if (_game && _game->Window())
        (void)_game->Window()->grabWindow();
    QCoreApplication::processEvents();
    _drawn = _game && _game->Window();
}

// Verbs that set the game up are handled before EnsureStarted; what comes after it may rely on a
// window. Arguments are indexed without a size check, so a caller that builds a Command itself
// must give it as many as its verb needs.
bool ScenarioRunner::Execute(const Command& command)
{
    const QString& verb = command.Verb;
    const QStringList& args = command.Arguments;
    if (verb == QLatin1String("seed")) {
        bool ok = false;
        // 42 is taken, -1 and 1.5 are refused. Unlike slot and scene, a seed may also come while
        // the game runs.
        const qulonglong seed = args[0].toULongLong(&ok);
        if (!ok)
            return Fail(command, QStringLiteral("'%1' is not a whole number").arg(args[0]));
        Engine::Random::Shared().Seed(seed);
        return true;
    }
    if (verb == QLatin1String("slot")) {
        if (_started)
            return Fail(command, QStringLiteral("a slot is stored before the game starts"));
        QFile file(_options.base.filePath(args[0]));
        if (!file.open(QIODevice::ReadOnly))
            return Fail(command, QStringLiteral("cannot read %1").arg(file.fileName()));
        // With false as the last argument a syntax error throws nothing and gives a discarded
        // value, which is tested next.
        const auto json = Engine::Json::parse(file.readAll().toStdString(), nullptr, false);
        if (json.is_discarded())
            return Fail(command, QStringLiteral("%1 is not JSON").arg(file.fileName()));
        // An empty answer means the slot was accepted; it is written only when StartGame's hook
        // runs.
        if (const auto refused = _slots->Store(json); !refused.empty())
            return Fail(command, QString::fromStdString(refused));
        return true;
    }
    if (verb == QLatin1String("scene")) {
        if (_started)
            return Fail(command, QStringLiteral("the scene is chosen before the game starts"));
        const QString path = _options.base.filePath(args[0]);
        if (!QFile::exists(path))
            return Fail(command, QStringLiteral("no scene %1").arg(path));
        _scene = QUrl::fromLocalFile(path);
        return true;
    }
    if (!EnsureStarted(command))
        return false;
    if (verb == QLatin1String("tap"))
        return Tap(command);
    if (verb == QLatin1String("press"))
        return Press(command, args[0]);
    // Without an argument value(0) is an empty string, which Release takes as lifting the finger
    // where it is.
    if (verb == QLatin1String("release"))
        return Release(command, args.value(0));
    if (verb == QLatin1String("drag"))
        return Drag(command);
    if (verb == QLatin1String("type"))
        return Type(command);
    if (verb == QLatin1String("wait")) {
        bool ok = false;
        const double seconds = args[0].toDouble(&ok);
        if (!ok || seconds < 0)
            return Fail(command, QStringLiteral("'%1' is not a number of seconds").arg(args[0]));
        // Rounds up to whole frames, so a wait is not cut short; the small term keeps a division
        // that lands a hair too high from adding a frame. With a frame of 1/60 s, 0.1 s gives 6
        // frames and 0.11 s (6.6) gives 7.
        Frames(static_cast<int>(std::ceil(seconds / SimulatedTime::FRAME - 1e-6)));
        return true;
    }
    if (verb == QLatin1String("expect"))
        return Expect(command);
    if (verb == QLatin1String("await"))
        return Await(command);
    if (verb == QLatin1String("shot"))
        return Shot(command);
    if (verb == QLatin1String("check"))
        return Check(command);
    if (verb == QLatin1String("dump")) {
        Print(QStringLiteral("-- line %1: what shows").arg(command.Line));
        for (const auto& line : Probe().Dump())
            Print(QStringLiteral("   ") + line);
        return true;
    }
    if (verb == QLatin1String("restart")) {
        StopGame();
        return EnsureStarted(command);
    }
    return Fail(command, QStringLiteral("not understood"));
}

bool ScenarioRunner::Target(const Command& command, const QString& what, QPointF& scene, bool mustBeTappable)
{
    Settle();
    static const QRegularExpression point(QStringLiteral("^(-?[0-9.]+),(-?[0-9.]+)$"));
    if (const auto m = point.match(what); m.hasMatch()) {
        // Canvas dp from the canvas's top-left corner, as a designer measures.
        const QPointF dp(m.captured(1).toDouble(), m.captured(2).toDouble());
        // Moves the origin from the corner to the middle of a 400 by 800 canvas and turns y
        // upward: 0,0 becomes (-200, 400), 200,400 becomes (0, 0) and 50,700 becomes (-150, -300).
        // A point skips the tests for hidden and covered that a name goes through.
        scene = Engine::RectTransform::WorldToScene(
            {dp.x() - 200.0, 400.0 - dp.y()}, _game->Window()->contentItem());
        return true;
    }
    QQuickItem* item = Probe().Find(what);
    if (item == nullptr)
        return Fail(command, QStringLiteral("no control is named '%1'").arg(what));
    // A control further down a list is scrolled to first, as the player would scroll to it.
    if (ScrollIntoView(item))
        Moved();
    // Asked for again, since scrolling has voided the probe that found the item. The tests below
    // share this one reference and must not call Probe in between.
    const SceneProbe& probe = Probe();
    if (!probe.IsShown(item))
        return Fail(command, QStringLiteral("'%1' is hidden").arg(what));
    scene = SceneProbe::Centre(item);
    if (!mustBeTappable)
        return true;
    // A null answer has two meanings: the touch reaches the item or a relative of it, or nothing
    // there takes touches at all. The test after this one tells them apart.
    if (const QQuickItem* covering = probe.CoveringAtCentre(item))
        return Fail(
            command, QStringLiteral("'%1' is covered by %2").arg(what, SceneProbe::Describe(covering)));
    if (probe.TouchTargetAt(scene) == nullptr)
        return Fail(command, QStringLiteral("'%1' does not take touches").arg(what));
    return true;
}

bool ScenarioRunner::ScrollIntoView(QQuickItem* item)
{
    // Null is accepted because Holds passes on what Find answered without testing it first.
    if (item == nullptr || !item->isVisible())
        return false;
    bool moved = false;
    // Lists may lie inside one another, so the walk goes on to the top; the item's box is measured
    // afresh in each list, after the inner ones have moved.
    for (QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        // Asked by class name, as the type is private to Qt Quick; ListView and GridView derive
        // from it and match too.
        if (!up->inherits("QQuickFlickable"))
            continue;
        const qreal view = up->height();
        const qreal content = up->property("contentHeight").toReal();
        // Content that fits, within one unit, has nowhere to scroll. Past this test content - view
        // is above 1, which keeps the bounds of the clamp below in order.
        if (content <= view + 1.0)
            continue;
        auto* contentItem = up->property("contentItem").value<QQuickItem*>();
        if (contentItem == nullptr)
            continue;
        const QRectF box = item->mapRectToItem(contentItem, item->boundingRect());
        const qreal top = up->property("contentY").toReal();
        if (box.top() >= top && box.bottom() <= top + view)
            continue;
        // Centres the item as far as the ends allow. With a view of 300 and content of 1000, a
        // centre at 500 gives 350, one at 900 gives 750 and is held at 700, and one at 100 gives
        // -50 and is held at 0.
        const qreal wanted = std::clamp(box.center().y() - view / 2.0, 0.0, content - view);
        up->setProperty("contentY", wanted);
        moved = true;
    }
    return moved;
}

void ScenarioRunner::SendMouse(
    QEvent::Type type, QPointF scene, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QQuickWindow* window = _game->Window();
    const QPointF global = window->mapToGlobal(scene);
    // The first button is the one that changed, the second set is what is down afterwards: a press
    // has left in both, a move none and left, a release left and none.
    QMouseEvent event(type, scene, scene, global, button, buttons, Qt::NoModifier,
        QPointingDevice::primaryPointingDevice());
    // Stamped with simulated time, so that intervals between events follow the frames stepped and
    // not how fast the machine plays them.
    event.setTimestamp(static_cast<quint64>(_time.elapsed()));
    QCoreApplication::sendEvent(window, &event);
    Moved();
    _pointer = scene;
}

bool ScenarioRunner::Tap(const Command& command)
{
    QPointF scene;
    if (!Target(command, command.Arguments[0], scene, true))
        return false;
    SendMouse(QEvent::MouseButtonPress, scene, Qt::LeftButton, Qt::LeftButton);
    // The press is held for two frames, so the game runs with the finger down before it lifts.
    Frames(2);
    SendMouse(QEvent::MouseButtonRelease, scene, Qt::LeftButton, Qt::NoButton);
    Frames(1);
    return true;
}

bool ScenarioRunner::Press(const Command& command, const QString& name)
{
    if (_pressed)
        return Fail(command, QStringLiteral("the finger is already down"));
    QPointF scene;
    if (!Target(command, name, scene, true))
        return false;
    SendMouse(QEvent::MouseButtonPress, scene, Qt::LeftButton, Qt::LeftButton);
    _pressed = true;
    Frames(1);
    return true;
}

bool ScenarioRunner::Release(const Command& command, const QString& name)
{
    if (!_pressed)
        return Fail(command, QStringLiteral("the finger is not down"));
    // Without a name the finger lifts where the last mouse event left it. When a named target is
    // refused, the finger stays down.
    QPointF scene = _pointer;
    if (!name.isEmpty() && !Target(command, name, scene, false))
        return false;
    if (scene != _pointer) {
        // The finger is moved there and a frame is stepped before it lifts, so what follows the
        // drag sees it arrive.
        SendMouse(QEvent::MouseMove, scene, Qt::NoButton, Qt::LeftButton);
        Frames(1);
    }
    SendMouse(QEvent::MouseButtonRelease, scene, Qt::LeftButton, Qt::NoButton);
    _pressed = false;
    Frames(1);
    return true;
}

bool ScenarioRunner::Drag(const Command& command)
{
    if (_pressed)
        return Fail(command, QStringLiteral("the finger is already down"));
    QPointF from;
    QPointF to;
    if (!Target(command, command.Arguments[0], from, true)
        || !Target(command, command.Arguments[1], to, false))
        return false;
    // A steady hand: a third of a second from one to the other, a moment's rest, then up.
    constexpr int steps = 20;
    SendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        // Each position is reckoned from the start, so rounding does not add up: from x 100 to
        // 300, step 1 is at 110, step 10 at 200 and step 20 at 300.
        const qreal t = static_cast<qreal>(i) / steps;
        SendMouse(QEvent::MouseMove, from + (to - from) * t, Qt::NoButton, Qt::LeftButton);
        Frames(1);
    }
    // No move is sent during these frames, so the finger is at rest when it lifts and not still at
    // the drag's speed.
    Frames(6);
    SendMouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    Frames(1);
    return true;
}

bool ScenarioRunner::Type(const Command& command)
{
    QQuickWindow* window = _game->Window();
    // With no field focused the window may name its root item, which takes no text, so that counts
    // as nothing too.
    if (window->activeFocusItem() == nullptr || window->activeFocusItem() == window->contentItem())
        return Fail(command, QStringLiteral("nothing has the keyboard: tap a text field first"));
    for (const QChar c : command.Arguments[0]) {
        const QString text(c);
        // Key code 0 with a text: the field inserts the character, and nothing bound to a
        // particular key is set off.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window, &release);
    }
    Moved();
    Frames(1);
    return true;
}

bool ScenarioRunner::Holds(const Command& command, QString& why)
{
    const QStringList& args = command.Arguments;
    if (args[0] == QLatin1String("text")) {
        if (args.size() != 3)
            return Refuse(why, QStringLiteral("write: expect text NAME \"text\""));
        QQuickItem* item = Probe().Find(args[1]);
        if (item == nullptr)
            return Refuse(why, QStringLiteral("no control is named '%1'").arg(args[1]));
        if (ScrollIntoView(item))
            Moved();
        const SceneProbe& probe = Probe();
        if (!probe.IsShown(item))
            return Refuse(why, QStringLiteral("'%1' is hidden").arg(args[1]));
        const QString actual = probe.TextOf(item);
        if (actual != args[2])
            return Fail(
                command, QStringLiteral("'%1' shows \"%2\", not \"%3\"").arg(args[1], actual, args[2]));
        return true;
    }
    if (args[0] == QLatin1String("visible") || args[0] == QLatin1String("hidden")) {
        if (args.size() != 2)
            return Refuse(why, QStringLiteral("write: expect %1 NAME").arg(args[0]));
        QQuickItem* item = Probe().Find(args[1]);
        // What waits further down a list is looked for there, as the player would scroll to it.
        if (args[0] == QLatin1String("visible") && ScrollIntoView(item))
            Moved();
        // A name that no item bears counts as not shown, so hidden holds for it and visible does
        // not.
        const bool shown = item != nullptr && Probe().IsShown(item);
        if (args[0] == QLatin1String("visible") && !shown)
            return Refuse(why,
                item == nullptr ? QStringLiteral("no control is named '%1'").arg(args[1])
                                : QStringLiteral("'%1' is hidden").arg(args[1]));
        if (args[0] == QLatin1String("hidden") && shown)
            return Refuse(why, QStringLiteral("'%1' shows").arg(args[1]));
        return true;
    }
    if (args.size() != 2)
        return Refuse(why, QStringLiteral("write: expect PATH VALUE"));
    const auto saved = _slots->SavedForm(_game->Window());
    if (!saved)
        return Refuse(why, QStringLiteral("no game is being played, so there is no slot to read"));
    // Points into saved, which must live until the value has been read.
    const Engine::Json* node = &*saved;
    for (const auto& part : args[0].split(u'.')) {
        bool isIndex = false;
        const int index = part.toInt(&isIndex);
        // A number is an index only within an array; in an object it is looked up as a key. For
        // a.2.b, part 2 picks the third element if a is an array, or the member "2" if it is an
        // object.
        if (isIndex && node->is_array() && index >= 0 && static_cast<std::size_t>(index) < node->size()) {
            node = &(*node)[static_cast<std::size_t>(index)];
        } else if (node->is_object() && node->contains(part.toStdString())) {
            node = &(*node)[part.toStdString()];
        } else {
            return Refuse(why, QStringLiteral("the slot has no %1").arg(args[0]));
        }
    }
    // A string is compared without its quotes, anything else as compact JSON: 3, true, null or
    // [1,2] without a space.
    const QString actual
        = QString::fromStdString(node->is_string() ? node->get<std::string>() : node->dump());
    if (actual != args[1])
        return Refuse(why, QStringLiteral("%1 is %2, not %3").arg(args[0], actual, args[1]));
    return true;
}

bool ScenarioRunner::Expect(const Command& command)
{
    QString why;
    return Holds(command, why) || Fail(command, why);
}

bool ScenarioRunner::Await(const Command& command)
{
    // What the game waits for over the network arrives in real time, whatever the simulated clock says.
    QElapsedTimer real;
    real.start();
    QString why;
    while (!Holds(command, why)) {
        if (real.elapsed() > AWAIT_LIMIT_MS)
            return Fail(command, why + QStringLiteral(" (waited %1 s)").arg(AWAIT_LIMIT_MS / 1000));
        // A frame must step in each round: it delivers what has arrived and voids the drawing,
        // without which a runner that draws when read would test the same scene until the limit.
        // Simulated time moves on meanwhile.
        Frames(1);
        QThread::msleep(5);
    }
    return true;
}

void ScenarioRunner::AwaitPictures()
{
    constexpr int loading = 2; // Image.Loading
    // A lambda cannot name itself, so it is handed itself as self. A hidden item ends the search
    // below it, as its pictures would not be in the shot.
    const auto anyLoading = [](const auto& self, const QQuickItem* item) -> bool {
        if (!item->isVisible())
            return false;
        if (item->inherits("QQuickImageBase") && item->property("status").toInt() == loading)
            return true;
        const auto children = item->childItems();
        return std::any_of(
            children.begin(), children.end(), [&self](const QQuickItem* child) { return self(self, child); });
    };
    QElapsedTimer real;
    real.start();
    bool waited = false;
    // No frame is stepped here, so simulated time stands still while pictures load. At the limit
    // the loop simply ends, and the shot is taken with what is there.
    while (anyLoading(anyLoading, _game->Window()->contentItem()) && real.elapsed() < PICTURE_LIMIT_MS) {
        waited = true;
        QThread::msleep(2);
        QCoreApplication::processEvents();
    }
    // Pictures that arrived change the scene without a frame, so the earlier drawing is voided and
    // Shot's Settle draws again.
    if (waited)
        Moved();
}

bool ScenarioRunner::Shot(const Command& command)
{
    AwaitPictures();
    Settle();
    const QImage image = _game->Window()->grabWindow();
    const QString path = _options.shots.filePath(command.Arguments[0]);
    // The file's suffix chooses the picture format; one that Qt cannot write fails here like an
    // unwritable path.
    if (image.isNull() || !image.save(path))
        return Fail(command, QStringLiteral("cannot write %1").arg(path));
    Print(QStringLiteral("-- line %1: picture %2").arg(command.Line).arg(path));
    return true;
}

bool ScenarioRunner::Check(const Command& command)
{
    if (command.Arguments[0] != QLatin1String("layout"))
        return Fail(command, QStringLiteral("write: check layout"));
    // The check reads sizes and positions, which are current only once a frame has been drawn.
    Settle();
    const QStringList faults = LayoutCheck(_game->Window()).Faults();
    if (faults.isEmpty())
        return true;
    QString lines;
    for (const auto& fault : faults)
        lines += QStringLiteral("\n    ") + fault;
    return Fail(command, QStringLiteral("%1 fault(s) on screen:").arg(faults.size()) + lines);
}

} // namespace tamzo::Scenario
