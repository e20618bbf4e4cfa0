#pragma once

#include "app/bootstrap/Scenes.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "framework/scenes/ScenesLoader.h"

namespace tamzo::GameBehaviour {

/// Tells the scene loader that the scene it sits in is loaded, so that a scene the loader did not load
/// itself (the first one) can be unloaded later.
class SceneInstaller : public Engine::Behaviour, public IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    Q_PROPERTY(tamzo::SceneManagment::Scenes::Scene name MEMBER Name REQUIRED)

public:
    using Behaviour::Behaviour;

    SceneManagment::Scenes::Scene Name = SceneManagment::Scenes::Scene::Menu;

    void Initialize() override;

    Engine::Inject<SceneManagment::ScenesLoader> _scenesLoader {this, "scenesLoader"};
};

} // namespace tamzo::GameBehaviour
