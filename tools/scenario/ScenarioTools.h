#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QGuiApplication;
class QTemporaryDir;

namespace tamzo::Scenario {

/// What a developer's test scene may ask of the driver (`import Doorstep.Scenario`): never part of the
/// game, which has no such doors.
class ScenarioTools : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString language READ Language NOTIFY languageChanged)

public:
    explicit ScenarioTools(QObject* parent = nullptr);

    [[nodiscard]] QString Language() const;
    /// Selects a language of the game, as the settings would.
    Q_INVOKABLE bool SelectLanguage(const QString& code);

    /// Makes `ScenarioTools` and the driver's other test types known to scenes.
    static void Register();
    /// Before the application is made: headless, silent, and on the fresh data folder `data`. Says why on
    /// standard error, as `program`, and answers false when that folder could not be made.
    static bool PrepareHeadless(const QTemporaryDir& data, const char* program);
    /// The application a driver plays the game in: named as the game is, its messages in the game's log,
    /// and the driver's test types known to scenes. `argc` and `argv` must outlive it, as Qt asks.
    static std::unique_ptr<QGuiApplication> MakeApplication(int& argc, char** argv);

signals:
    void languageChanged();
};

} // namespace tamzo::Scenario
