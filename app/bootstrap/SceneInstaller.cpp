#include "app/bootstrap/SceneInstaller.h"

#include "engine/scene/LifetimeScope.h"

namespace tamzo::GameBehaviour {

void SceneInstaller::Initialize()
{
    // A scene is its scope: the root of the scene's file.
    QObject* scene = Engine::LifetimeScope::Find(this);
    _scenesLoader->SetAsLoaded(SceneManagment::Scenes::CodeOf(Name), scene);
}

} // namespace tamzo::GameBehaviour
