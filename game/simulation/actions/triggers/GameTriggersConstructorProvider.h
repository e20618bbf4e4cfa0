#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/model/save/SlotSave.h"
#include "game/simulation/actions/GameTriggersConstructor.h"
#include "game/ui/hud/UIPlayer.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tamzo::GameBehaviour {

/// Hands the active slot's character and world, and the head-up display, to the scene's authored action
/// sequences when the scene starts.
class GameTriggersConstructorProvider : public Engine::Behaviour, public IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_PROPERTY(tamzo::UI::UIPlayer* uiPlayer MEMBER _uiPlayer REQUIRED)
    Q_PROPERTY(QQmlListProperty<tamzo::Gameplay::GameTriggersConstructor> triggers READ Triggers)

public:
    using Engine::Behaviour::Behaviour;

    void Initialize() override;

    Engine::Inject<Save::SlotSave> _save {this, "save"};

private:
    QQmlListProperty<Gameplay::GameTriggersConstructor> Triggers();

    QPointer<UI::UIPlayer> _uiPlayer;
    std::vector<QPointer<Gameplay::GameTriggersConstructor>> _triggers;
};

} // namespace tamzo::GameBehaviour
