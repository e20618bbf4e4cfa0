#pragma once

#include "game/activities/phone/DidAdorirKeys.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tamzo::Gameplay {

/// One phone model (`DidAdorirMachine::LevelConfig`): the version its loading screen shows, the pause
/// between loading steps and the apps of its main menu.
class DidAdorirLevelConfig : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString version MEMBER Version REQUIRED)
    /// Kept for the stored scenes; the battery drains by the model's number instead.
    Q_PROPERTY(float minusBatteryTime MEMBER MinusBatteryTime)
    Q_PROPERTY(float loadDelay MEMBER LoadDelay REQUIRED)
    /// The main-menu buttons of this model, by name ("Phone", "Chat", "GopBank", "Weather").
    Q_PROPERTY(QStringList buttons READ ButtonNames WRITE SetButtonNames REQUIRED)

public:
    using DidAdorirMenuButtons = DidAdorirKeys::DidAdorirMenuButtons;

    using QObject::QObject;

    QString Version;
    float MinusBatteryTime = 0.0F;
    float LoadDelay = 0.2F;
    std::vector<DidAdorirMenuButtons> Buttons;

    [[nodiscard]] bool HasButton(DidAdorirMenuButtons button) const;
    [[nodiscard]] QStringList ButtonNames() const { return _buttonNames; }
    void SetButtonNames(const QStringList& names);

private:
    QStringList _buttonNames;
};

} // namespace tamzo::Gameplay
