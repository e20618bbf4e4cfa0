#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Gameplay {

/// One reward row of the quest panel (`Quest::Reward`): shown only for a reward above 0, as "+40 XP".
class QuestReward : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The word after the amount, a "Table/key" reference.
    Q_PROPERTY(QString line MEMBER Line REQUIRED)
    Q_PROPERTY(QQuickItem* gameobject MEMBER Gameobject REQUIRED)
    Q_PROPERTY(QQuickItem* text MEMBER Text REQUIRED)

public:
    using QObject::QObject;

    void SetInfo(int value);

    QString Line;
    QPointer<QQuickItem> Gameobject;
    QPointer<QQuickItem> Text;
};

} // namespace tamzo::Gameplay
