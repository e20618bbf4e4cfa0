#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"
#include "engine/scene/State.h"
#include "game/activities/phone/DidAdorirKeys.h"

namespace tamzo::Gameplay {

class DidAdorirMachine;

/// The phone's loading screen (`DidAdorirMachine::LoadingScreenState`): the model's version and a bar
/// that fills in random steps, then the main menu, if the phone is still on.
///
/// The loading runs from entering the state until it ends or the phone is switched off; entering again
/// starts it afresh, so two loadings never run at once.
class DidAdorirLoadingScreenState : public Engine::State<DidAdorirMachine, DidAdorirKeys::DidAdorirState>
{
public:
    /// How far each step fills the bar at least and at most, and how long the bar takes to follow.
    static constexpr float STEP_MIN = 0.1F;
    static constexpr float STEP_MAX = 0.3F;
    static constexpr double STEP_TWEEN = 0.25;

    using State::State;

    void OnEnter() override;
    void OnExit() override;
    /// Ends the loading where it is; the bar stays as it stands.
    void Stop() { _loading.Clear(); }

    [[nodiscard]] float LoadProgress() const { return _loadProgress; }
    [[nodiscard]] bool IsLoading() const { return _isLoading; }

private:
    Engine::Task<void> Load();

    float _loadProgress = 0.0F;
    bool _isLoading = false;
    /// The loading itself leads on to the menu: leaving the page then must not end the loading that is
    /// running the change.
    bool _leadingOn = false;
    Engine::Lifetime _loading;
};

} // namespace tamzo::Gameplay
