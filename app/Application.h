#pragma once

#include "engine/core/Lifetime.h"

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>
#include <QUrl>

#include <functional>
#include <memory>

namespace tamzo::Engine {
class FrameDriver;
class PlatformServices;
} // namespace tamzo::Engine

namespace tamzo::App {

/// The running game: its data folder, its texts and its window, hosting the global scene (whose scope
/// makes and offers the managers).
///
/// The game program runs one on real time; the scenario driver runs one (or, after a restart, a new
/// one) on simulated time and steps the frame loop itself.
class Application : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        /// The scene that the global scene first shows; empty for the game's own first scene.
        QUrl startScene;
        /// The window's size in pixels; empty to fit the screen.
        QSize windowSize;
        /// False: the caller advances the frame loop (simulated time).
        bool realTime = true;
        /// Runs once the data folder is open, before any scene is made (a test tool storing a slot).
        std::function<void()> beforeScenes;
    };

    explicit Application(Options options, QObject* parent = nullptr);
    ~Application() override;

    /// Opens the data folder, loads the texts and shows the window. Answers false, with the cause in the
    /// log, when any of it fails.
    bool Start();
    /// Closes the window as the player would.
    void Close();

    [[nodiscard]] QQuickWindow* Window() const { return _window; }
    [[nodiscard]] QQmlApplicationEngine& Engine() { return _engine; }

    /// Routes Qt's and QML's messages into the game's log: a QML warning is an error of the scene.
    static void InstallMessageHandler();

private:
    static QSize FirstWindowSize();

    Options _options;
    /// The settings, the preferences (which keep a second game out) and the journals.
    std::unique_ptr<Engine::PlatformServices> _platform;
    QQmlApplicationEngine _engine;
    QPointer<QQuickWindow> _window;
    std::unique_ptr<Engine::FrameDriver> _driver;
};

} // namespace tamzo::App
