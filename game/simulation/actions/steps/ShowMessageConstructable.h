/*
 * Keeps what a message step needs until it runs: where to show the message, its type, the text
 * reference and whether to pick a variant. Build sets them all at once, and QML sets them as
 * properties; Trigger then looks up the text and passes it on.
 */
#pragma once

#include "game/model/config/MessageKeys.h"
#include "game/simulation/actions/Constructable.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"

#include <QPointer>
#include <QString>

namespace tamzo::Gameplay {

/// Shows a localized message, or one of its "|"-separated variants at random.
class ShowMessageConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* showMessageTrigger MEMBER _showMessageTrigger REQUIRED)
    Q_PROPERTY(int messageType READ MessageTypeNumber WRITE SetMessageTypeNumber)
    /// "Table/key".
    Q_PROPERTY(QString messageString MEMBER _messageString REQUIRED)
    Q_PROPERTY(bool stringSplit MEMBER _stringSplit)

public:
    using MessageType = GameData::MessageKeys::MessageType;

    using Constructable::Constructable;

    void Build(GameTriggersConstructor* constructor, ShowMessageTrigger* messageTrigger,
        MessageType messageType, const QString& message, bool stringSplit);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override { return {}; }

    [[nodiscard]] int MessageTypeNumber() const { return static_cast<int>(_messageType); }
    void SetMessageTypeNumber(int type) { _messageType = static_cast<MessageType>(type); }

private:
    // Not owned: the pointer clears itself when the trigger object is destroyed, and the step then
    // logs a warning instead of showing the message.
    QPointer<ShowMessageTrigger> _showMessageTrigger;
    MessageType _messageType = MessageType::Adaptive;
    QString _messageString;
    bool _stringSplit = false;
};

} // namespace tamzo::Gameplay
