#pragma once

#include "game/activities/searching/SearchingRollAward.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Engine {
class ObjectPool;
}

namespace tamzo::UI {
class UISearchingPrefab;
}

namespace tamzo::Gameplay {

class DraggableTrigger;

/// What one street game brings to the searching panel (`Searching::ModeData`): its content, its catcher,
/// where its pieces appear (or, for the bins, the bag they are dropped into), their pool and the texts.
class SearchingModeData : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ModeData)
    Q_MOC_INCLUDE("engine/scene/ObjectPool.h")
    Q_MOC_INCLUDE("game/simulation/actions/triggers/DraggableTrigger.h")
    /// Chance at each fixed step that a piece appears.
    Q_PROPERTY(float chance MEMBER Chance)
    /// Tried in order.
    Q_PROPERTY(QList<tamzo::Gameplay::SearchingRollAward*> awards MEMBER Awards)
    Q_PROPERTY(QQuickItem* gameobject MEMBER Gameobject REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::DraggableTrigger* draggable MEMBER Draggable)
    Q_PROPERTY(QQuickItem* spawnZone MEMBER SpawnZone REQUIRED)
    Q_PROPERTY(tamzo::Engine::ObjectPool* pool MEMBER Pool)
    /// "Table/key" of the counter; it may show {ValueCollected} and {MaxValueCanCollect}.
    Q_PROPERTY(QString collectedString MEMBER CollectedString REQUIRED)
    /// "Table/key" of the title while the game is open.
    Q_PROPERTY(QString actionString MEMBER ActionString REQUIRED)

public:
    using QObject::QObject;

    float Chance = 0.0F;
    QList<SearchingRollAward*> Awards;
    QPointer<QQuickItem> Gameobject;
    QPointer<DraggableTrigger> Draggable;
    QPointer<QQuickItem> SpawnZone;
    QPointer<Engine::ObjectPool> Pool;
    QString CollectedString;
    QString ActionString;
};

} // namespace tamzo::Gameplay
