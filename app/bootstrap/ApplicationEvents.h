#pragma once

#include "engine/core/Reactive.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <functional>

namespace tamzo::GameBehaviour {

/// What the application tells its scenes about itself: it was paused (the window minimised or hidden,
/// the application suspended) or resumed, and it is quitting (the window closed, or the process asked
/// to end).
///
/// Quitting raises `OnApplicationQuit` once, then lets the cloud finish its writes for up to
/// `QUIT_WAIT_SECONDS`, then lets the window close.
class ApplicationEvents : public QObject
{
    Q_OBJECT

public:
    static constexpr double QUIT_WAIT_SECONDS = 2.0;

    ApplicationEvents();
    ~ApplicationEvents() override;

    /// True when the application goes to the background, false when it comes back.
    Engine::Subject<bool> OnApplicationPause;
    Engine::Subject<> OnApplicationQuit;

    /// Follows `window` (one at a time).
    void Watch(QQuickWindow* window);
    /// What quitting waits for after the scenes have heard it (the cloud's writes); answers whether
    /// everything was written out in time.
    void SetQuitWait(std::function<bool(double seconds)> wait) { _quitWait = std::move(wait); }

    /// Raises the pause or the resume, once for each change.
    void SetPaused(bool paused);
    /// Raises the quit once and waits for the writes; later calls do nothing.
    void Quit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();

    QPointer<QQuickWindow> _window;
    std::function<bool(double)> _quitWait;
    bool _windowAway = false;
    bool _applicationAway = false;
    bool _paused = false;
    bool _quit = false;
};

} // namespace tamzo::GameBehaviour
