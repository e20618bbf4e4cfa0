#pragma once

#include "app/Application.h"
#include "engine/core/Lifetime.h"
#include "tools/scenario/ISlotStore.h"
#include "tools/scenario/Scenario.h"
#include "tools/scenario/SceneProbe.h"
#include "tools/scenario/SimulatedTime.h"

#include <QDir>
#include <QPointF>
#include <QSize>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

namespace tamzo::Scenario {

/// Plays a scenario against the real game, headless and in simulated time.
///
/// The game starts at the first command that needs it; `seed`, `slot` and `scene` before that set it
/// up. Every command fails the run with a line naming the scenario's line and the cause; so does any
/// error line the game logs meanwhile (a QML warning, a missing string or picture). At the end the
/// window is closed as a player would close it.
class ScenarioRunner
{
public:
    struct Options
    {
        /// Where relative paths of the scenario (slots, scenes) are found.
        QDir base;
        /// Where pictures are written.
        QDir shots;
        QSize windowSize {400, 800};
        /// Real time and a real window, for a person to follow.
        bool watch = false;
        /// Failures are kept for `LastFailure` instead of being printed: for a caller that decides what a
        /// refused command means.
        bool quiet = false;
        /// The scene is drawn only when it is read (a probe, a picture), not on every frame that moves it,
        /// and once until a frame, a touch or a scroll moves it again: for a caller that plays long, reads
        /// often and waits for nothing in real time. Qt Quick's animations run on the frames alone.
        bool drawWhenRead = false;
    };

    explicit ScenarioRunner(Options options);
    ~ScenarioRunner();

    /// Plays every command; answers whether the whole run passed.
    bool Run(const Scenario& scenario);

    /// Plays one command (starting the game first when it needs it); false when it is refused.
    bool Execute(const Command& command);
    /// False, with the lines, when the game logged an error since the last look; forgets them.
    bool CheckLog(const Command& command);
    /// Why the last command or look failed.
    [[nodiscard]] const QString& LastFailure() const { return _lastFailure; }
    /// The running game's window; null before the start.
    [[nodiscard]] QQuickWindow* Window() const { return _game ? _game->Window() : nullptr; }
    [[nodiscard]] const ISlotStore& Slots() const { return *_slots; }
    /// The simulated clock, for a caller that steps frames of its own between commands.
    [[nodiscard]] SimulatedTime& Time() { return _time; }
    /// Closes the game as a player closes the window.
    void Stop() { StopGame(); }
    /// Draws a frame, so that the layout a probe reads is the one that would show.
    void Settle();
    /// What shows now, as drawn by `Settle`; needs a started game.
    const SceneProbe& Probe();

private:
    /// Something may have moved: the scene is drawn and read again when next asked.
    void Moved();
    bool EnsureStarted(const Command& command);
    bool StartGame();
    void StopGame();
    void Frames(int count);
    bool Fail(const Command& command, const QString& message);

    bool Tap(const Command& command);
    bool Press(const Command& command, const QString& name);
    bool Release(const Command& command, const QString& name);
    bool Drag(const Command& command);
    bool Type(const Command& command);
    bool Expect(const Command& command);
    /// Whether an expectation holds now; `why` says what is seen instead.
    bool Holds(const Command& command, QString& why);
    /// Steps frames, in real time, until an expectation holds (what comes over the network).
    bool Await(const Command& command);
    static constexpr int AWAIT_LIMIT_MS = 10000;
    bool Shot(const Command& command);
    /// Waits in real time, a few seconds at most, until no picture that shows is still being drawn beside
    /// the game: a shot shows the pictures a player sees a moment after the frame.
    void AwaitPictures();
    static constexpr int PICTURE_LIMIT_MS = 5000;
    /// `check layout`: no text cut or out of its box, no raw reference or tag, no target under a fingertip.
    bool Check(const Command& command);
    /// The scene position of a named control that a finger can reach, or of "x,y" in canvas dp.
    /// Scrolls the lists that hold `item` until it is in view; whether any moved.
    static bool ScrollIntoView(QQuickItem* item);
    bool Target(const Command& command, const QString& what, QPointF& scene, bool mustBeTappable);
    void SendMouse(QEvent::Type type, QPointF scene, Qt::MouseButton button, Qt::MouseButtons buttons);

    Options _options;
    SimulatedTime _time;
    std::unique_ptr<ISlotStore> _slots;
    std::unique_ptr<App::Application> _game;
    std::unique_ptr<QObject> _undrawn;
    QUrl _scene;
    bool _started = false;
    bool _pressed = false;
    /// The scene has been drawn since the last frame, touch or scroll.
    bool _drawn = false;
    std::unique_ptr<SceneProbe> _probe;
    QPointF _pointer;
    std::vector<std::string> _errors;
    QString _lastFailure;
    Engine::Subscription _logSink;
};

} // namespace tamzo::Scenario
