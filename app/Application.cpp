#include "app/Application.h"

#include "app/bootstrap/StartupLoads.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/Pointer.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QScreen>

#include <algorithm>

namespace tamzo::App {

namespace {
void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray category(context.category != nullptr ? context.category : "");
    const bool fromScene = category == "qml" || category == "js" || category.startsWith("qt.qml");
    const std::string line = message.toStdString();
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        Engine::Log::Info(line);
        break;
    case QtWarningMsg:
        if (fromScene)
            Engine::Log::Error(line);
        else
            Engine::Log::Warning(line);
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        Engine::Log::Error(line);
        break;
    }
}
} // namespace

Application::Application(Options options, QObject* parent)
    : QObject(parent)
    , _options(std::move(options))
{
    _engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Scene warnings come here with their file and line, and go to the log as errors.
    _engine.setOutputWarningsToStandardError(false);
    connect(&_engine, &QQmlEngine::warnings, this, [](const QList<QQmlError>& errors) {
        for (const auto& error : errors)
            Engine::Log::Error(error.toString().toStdString());
    });
}

Application::~Application()
{
    if (_driver)
        _driver->Stop();
    if (_window)
        Engine::Pointer::Shared().Watch(nullptr);
    // The scenes go before the preferences they may still use.
    const auto roots = _engine.rootObjects();
    for (auto* root : roots)
        delete root;
}

void Application::InstallMessageHandler()
{
    qInstallMessageHandler(&OnMessage);
}

QSize Application::FirstWindowSize()
{
    // Portrait, as tall as the screen allows.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {400, 800};
    const QRect area = screen->availableGeometry();
    const int height = std::max(640, static_cast<int>(area.height() * 0.92));
    const int width = std::min(area.width(), height / 2);
    return {width, width * 2};
}

bool Application::Start()
{
    std::string error;
    _platform = Engine::PlatformServices::Open(error);
    if (!_platform) {
        Engine::Log::Error("cannot start: " + error);
        return false;
    }
    if (_options.beforeScenes)
        _options.beforeScenes();
    // The content and the sound device load beside the window's scene, which needs neither.
    GameBehaviour::StartupLoads::Begin();
    // The texts load before any scene, so that the first label already reads its language.
    Engine::LocalizationSystem::Current().Initialize();

    // A game starts with its time running, whatever a game before it in this process left paused.
    Engine::FrameLoop::Current().SetTimeScale(1.0F);
    // Without a scene of its own the global scene opens the menu. The window has its size from the start,
    // so that the scenes are laid out once, in it.
    const QSize size = _options.windowSize.isEmpty() ? FirstWindowSize() : _options.windowSize;
    _engine.setInitialProperties({{QStringLiteral("startScene"), _options.startScene},
        {QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}});
    _engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Doorstep/Main.qml")));
    const auto roots = _engine.rootObjects();
    _window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!_window) {
        Engine::Log::Error("cannot start: the window's scene did not load");
        return false;
    }
    _window->resize(size);
    Engine::Pointer::Shared().Watch(_window);
    if (_options.realTime) {
        _driver = std::make_unique<Engine::FrameDriver>(Engine::FrameLoop::Current());
        _driver->Start();
    }
    return true;
}

void Application::Close()
{
    if (_window)
        _window->close();
}

} // namespace tamzo::App
