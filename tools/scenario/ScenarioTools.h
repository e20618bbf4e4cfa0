#pragma once

#include <QObject>
#include <QString>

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

signals:
    void languageChanged();
};

} // namespace tamzo::Scenario
