#pragma once

#include "game/activities/map/Map.h"
#include "game/model/config/DestinationSO.h"
#include "game/model/config/MessageKeys.h"
#include "game/simulation/actions/Constructable.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

namespace tamzo::Gameplay {

class ShowMessageTrigger;

/// Lets a sequence go on only at one of its places. Anywhere else it opens the map for the player to
/// walk there, says why, and fails the sequence; the scene's `onMoved` decides what follows the walk.
class GoToDestinationMapConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/simulation/actions/triggers/ShowMessageTrigger.h")
    /// The places, by name: ["TrashCan01", "TrashCan02", "TrashCan03"].
    Q_PROPERTY(QStringList destinations READ DestinationNames WRITE SetDestinationNames REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::Map* map MEMBER _map REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::Map::OpenMode mapMode MEMBER _mapMode)
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* messageTrigger MEMBER _messageTrigger REQUIRED)
    /// A number of `MessageKeys.MessageType`.
    Q_PROPERTY(int messageType READ MessageTypeNumber WRITE SetMessageTypeNumber)
    /// "Table/key" of what the character says when the map opens.
    Q_PROPERTY(QString message MEMBER _message REQUIRED)

public:
    using DestinationType = GameData::DestinationSO::DestinationType;
    using MessageType = GameData::MessageKeys::MessageType;

    using Constructable::Constructable;

    void Build(GameTriggersConstructor* constructor, std::vector<DestinationType> destinations, Map* map,
        Map::OpenMode mapMode, ShowMessageTrigger* messageTrigger, MessageType messageType,
        const QString& message);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override;

    [[nodiscard]] QStringList DestinationNames() const;
    void SetDestinationNames(const QStringList& names);
    [[nodiscard]] int MessageTypeNumber() const { return static_cast<int>(_messageType); }
    void SetMessageTypeNumber(int type) { _messageType = static_cast<MessageType>(type); }

signals:
    /// The character has walked to a place of the district on the map this step opened.
    void moved();

private:
    [[nodiscard]] bool IsThere() const;

    std::vector<DestinationType> _destinations;
    QPointer<Map> _map;
    Map::OpenMode _mapMode = Map::OpenMode::Default;
    QPointer<ShowMessageTrigger> _messageTrigger;
    MessageType _messageType = MessageType::Adaptive;
    QString _message;
};

} // namespace tamzo::Gameplay
