#pragma once

#include "app/bootstrap/ApplicationBehaviour.h"
#include "app/settings/Settings.h"
#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "framework/save/SaveManager.h"
#include "framework/scenes/ScenesLoader.h"
#include "game/ui/effects/CircleTransition.h"
#include "game/ui/effects/CircleTransitionConfigSO.h"
#include "game/ui/services/PanelAnimator.h"

#include <QPointer>
#include <QQuickItem>

namespace tamzo::Gameplay {

/// The game's pause menu: it stops the engine's time while open, opens the settings, and takes the
/// player back to the menu, saving the slot first.
class Pause : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(tamzo::UI::CircleTransitionConfigSO* transitionToMenu MEMBER _transitionToMenu REQUIRED)
    Q_PROPERTY(bool leaving READ IsLeaving NOTIFY leavingChanged)

public:
    using Behaviour::Behaviour;

    Engine::Inject<GameBehaviour::ApplicationBehaviour> _applicationBehaviour {this, "applicationBehaviour"};
    Engine::Inject<Settings> _settings {this, "settings"};
    Engine::Inject<UI::CircleTransition> _circleTransition {this, "circleTransition"};
    Engine::Inject<SceneManagment::ScenesLoader> _scenesLoader {this, "scenesLoader"};
    Engine::Inject<Save::SaveManager> _saveManager {this, "saveManager"};
    Engine::Inject<Engine::AudioManager> _audio {this, "audio"};

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void OpenSettings();
    /// Back to the menu (also from the death screen): the slot is saved first, so that choosing another
    /// slot there loses nothing. A second call on the way does nothing.
    Q_INVOKABLE void LoadMenu();

    [[nodiscard]] bool IsLeaving() const { return _leaving; }

signals:
    void leavingChanged();

private:
    void SwitchScene();

    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<UI::CircleTransitionConfigSO> _transitionToMenu;
    bool _leaving = false;
};

} // namespace tamzo::Gameplay
