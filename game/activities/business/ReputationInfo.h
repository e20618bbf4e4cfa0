#pragma once

#include "engine/scene/Label.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Gameplay {

/// What the business list shows for one fraction (`Business::ReputationInfo`): its heading, under which
/// its businesses are placed, and the line that names the reputation the next business asks.
class ReputationInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The fraction's heading; the fraction's buttons follow it.
    Q_PROPERTY(QQuickItem* miniCategory MEMBER MiniCategory REQUIRED)
    Q_PROPERTY(QQuickItem* requirement MEMBER Requirement REQUIRED)
    /// "Table/key" of the requirement line, with a `{Reputation}` placeholder.
    Q_PROPERTY(QString requirementString MEMBER RequirementString REQUIRED)
    /// The label that shows the requirement line.
    Q_PROPERTY(tamzo::Engine::Label* requirementEvent MEMBER RequirementEvent REQUIRED)

public:
    using QObject::QObject;

    QPointer<QQuickItem> MiniCategory;
    QPointer<QQuickItem> Requirement;
    QString RequirementString;
    QPointer<Engine::Label> RequirementEvent;
};

} // namespace tamzo::Gameplay
