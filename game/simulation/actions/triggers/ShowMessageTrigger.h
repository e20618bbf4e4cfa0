#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/config/MessageKeys.h"
#include "game/ui/hud/UICharacterComment.h"
#include "game/ui/services/AdaptiveMessage.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>

namespace tamzo::Gameplay {

/// Shows a text as a pop-up message or as the character's speech bubble.
class ShowMessageTrigger : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::UI::UICharacterComment* characterComment MEMBER _characterComment REQUIRED)

public:
    using MessageType = GameData::MessageKeys::MessageType;
    /// Seconds a comment stays in the bubble.
    static constexpr float COMMENT_SECONDS = 3.0F;

    using Engine::Behaviour::Behaviour;

    /// A `Comment` goes to the speech bubble; anything else is a pop-up message.
    void Trigger(MessageType type, const std::string& text);
    Q_INVOKABLE void Trigger(int type, const QString& text);

    Engine::Inject<UI::AdaptiveMessage> _adaptiveMessage {this, "adaptiveMessage"};

private:
    QPointer<UI::UICharacterComment> _characterComment;
};

} // namespace tamzo::Gameplay
