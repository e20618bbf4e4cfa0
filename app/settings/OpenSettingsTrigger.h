#pragma once

#include "app/settings/Settings.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"

namespace tamzo::Gameplay {

/// Opens the settings panel from any scene.
class OpenSettingsTrigger : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    Engine::Inject<Settings> _settings {this, "settings"};

    Q_INVOKABLE void Trigger() { _settings->Open(); }
};

} // namespace tamzo::Gameplay
