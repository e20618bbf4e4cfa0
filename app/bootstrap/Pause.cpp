#include "app/bootstrap/Pause.h"

#include "app/bootstrap/Scenes.h"

namespace tamzo::Gameplay {

void Pause::Open()
{
    if (_panelAnimator)
        _panelAnimator->Open();
    _applicationBehaviour->SetTimeScale(0.0F);
}

void Pause::Close()
{
    if (_panelAnimator)
        _panelAnimator->Close();
    _applicationBehaviour->SetTimeScale(1.0F);
}

void Pause::OpenSettings()
{
    _settings->Open();
}

void Pause::LoadMenu()
{
    if (_leaving)
        return;
    _leaving = true;
    emit leavingChanged();
    // The engine's time may stand still here: the transition runs on unscaled time.
    _circleTransition->PlayTransition(
        _transitionToMenu, Engine::Callback<>(*this, [this] { SwitchScene(); }), true);
}

void Pause::SwitchScene()
{
    // Saved before the menu can make another slot the active one.
    _saveManager->SaveSlot(_saveManager->ActiveGame());
    _applicationBehaviour->SetTimeScale(1.0F);
    _audio->StopEverything();
    const auto menu = SceneManagment::Scenes::CodeOf(SceneManagment::Scenes::Scene::Menu);
    const auto game = SceneManagment::Scenes::CodeOf(SceneManagment::Scenes::Scene::Game);
    auto* loader = _scenesLoader.get();
    loader->LoadScene(
        menu, [loader, game] { loader->UnloadScene(game, std::function<void()> {}); }, true);
}

} // namespace tamzo::Gameplay
