/*
 * Prepares the process in which a driver plays the game and gives test scenes a way to read and
 * switch the language. PrepareHeadless must come before MakeApplication, because Qt reads its
 * platform setting when the application is constructed; MakeApplication then registers the types,
 * which must happen before a scene importing them loads.
 */
#include "tools/scenario/ScenarioTools.h"

#include "app/Application.h"
#include "engine/core/LocalizationSystem.h"
#include "tools/scenario/HarnessScope.h"
#include "tools/scenario/ServicesProbe.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <cstdio>

namespace tamzo::Scenario {

ScenarioTools::ScenarioTools(QObject* parent)
    : QObject(parent)
{ }

QString ScenarioTools::Language() const
{
    return QString::fromStdString(Engine::LocalizationSystem::Current().SelectedLocale());
}

bool ScenarioTools::SelectLanguage(const QString& code)
{
    const bool changed = Engine::LocalizationSystem::Current().SelectLocale(code.toStdString());
    // Sent whether or not the locale changed, so bindings on language read it again in either
    // case.
    emit languageChanged();
    return changed;
}

void ScenarioTools::Register()
{
    qmlRegisterType<ServicesProbe>("Doorstep.Scenario", 1, 0, "ServicesProbe");
    qmlRegisterSingletonType<ScenarioTools>("Doorstep.Scenario", 1, 0, "ScenarioTools",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new ScenarioTools; });
    HarnessScope::Register();
}

bool ScenarioTools::PrepareHeadless(const QTemporaryDir& data, const char* program)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("ALSOFT_DRIVERS", "null");
    if (!data.isValid()) {
        std::fprintf(stderr, "%s: cannot make a data folder\n", program);
        return false;
    }
    // A QTemporaryDir removes its folder when destroyed unless told otherwise, so data must
    // outlive the game.
    qputenv("DOORSTEP_DATA_DIR", data.path().toLocal8Bit());
    return true;
}

std::unique_ptr<QGuiApplication> ScenarioTools::MakeApplication(int& argc, char** argv)
{
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Doorstep"));
    App::Application::InstallMessageHandler();
    Register();
    return app;
}

} // namespace tamzo::Scenario
