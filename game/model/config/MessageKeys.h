#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// How a message shows (`ShowMessageTrigger::MessageType`), declared here because assets choose it.
class MessageKeys
{
    Q_GADGET

public:
    enum class MessageType
    {
        Adaptive = 0,
        Comment,
    };
    Q_ENUM(MessageType)
};

} // namespace tamzo::GameData
