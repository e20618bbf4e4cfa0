#pragma once

#include "engine/core/Lifetime.h"
#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/Container.h"
#include "framework/localization/LocalizationManager.h"

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>
#include <QUrl>

#include <memory>

namespace tamzo::Engine {
class FrameDriver;
class PlatformServices;
} // namespace tamzo::Engine

namespace tamzo::App {

/// The running game: its data folder, its texts and its window, hosting the global scene.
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
        /// No sound card: the game keeps time with its sounds but plays nothing.
        bool silent = false;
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
    std::unique_ptr<Engine::PlatformServices> _platform;
    Localization::LocalizationManager _localization;
    /// What every scene may have injected: the program's managers.
    Engine::Container _root;
    std::shared_ptr<Engine::AudioManager> _audio;
    Engine::Lifetime _lifetime;
    QQmlApplicationEngine _engine;
    QPointer<QQuickWindow> _window;
    std::unique_ptr<Engine::FrameDriver> _driver;
};

} // namespace tamzo::App
