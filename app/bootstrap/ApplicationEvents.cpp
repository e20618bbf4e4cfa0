/*
 * Turns window and application state changes into one pause stream and a single quit event. Two
 * sources each keep their own flag, `Follow` joins them, and `SetPaused` passes on real changes
 * only. Once `Quit` has run, no further pause or resume is raised.
 */
#include "app/bootstrap/ApplicationEvents.h"

#include <QEvent>
#include <QGuiApplication>

namespace tamzo::GameBehaviour {

ApplicationEvents::ApplicationEvents()
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        _applicationAway = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
        Follow();
    });
}

ApplicationEvents::~ApplicationEvents() = default;

void ApplicationEvents::Watch(QQuickWindow* window)
{
    if (_window == window)
        return;
    if (_window) {
        // Drops the old window's signal and filter first, so that it can no longer pause or quit
        // the game.
        disconnect(_window, nullptr, this, nullptr);
        _window->removeEventFilter(this);
    }
    _window = window;
    if (window == nullptr)
        return;
    connect(window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
        // A window that is merely hidden on the way out is not a pause.
        if (_quit)
            return;
        _windowAway = visibility == QWindow::Minimized || visibility == QWindow::Hidden;
        Follow();
    });
    window->installEventFilter(this);
}

bool ApplicationEvents::eventFilter(QObject* watched, QEvent* event)
{
    // The window still closes; the game saves first.
    if (watched == _window && event->type() == QEvent::Close)
        Quit();
    return QObject::eventFilter(watched, event);
}

void ApplicationEvents::Follow()
{
    // Either source is enough to pause, and both must be back to resume: a minimised window whose
    // application is also suspended gives one pause, and restoring just one of them gives no
    // resume.
    SetPaused(_windowAway || _applicationAway);
}

void ApplicationEvents::SetPaused(bool paused)
{
    if (paused == _paused || _quit)
        return;
    _paused = paused;
    OnApplicationPause.OnNext(paused);
}

void ApplicationEvents::Quit()
{
    if (_quit)
        return;
    // Set before the listeners run, so a listener that calls `Quit` again or hides the window
    // starts nothing new.
    _quit = true;
    OnApplicationQuit.OnNext();
    if (_quitWait)
        _quitWait(QUIT_WAIT_SECONDS);
}

} // namespace tamzo::GameBehaviour
