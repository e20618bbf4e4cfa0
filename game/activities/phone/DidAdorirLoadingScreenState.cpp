/*
 * Runs the loading bar as a coroutine held by _loading. OnEnter resets the bar and starts Load,
 * which advances in random steps and then moves the machine to the main menu. That move calls back
 * into OnExit, so _leadingOn tells it apart from leaving the page for another reason.
 */
#include "game/activities/phone/DidAdorirLoadingScreenState.h"

#include "engine/core/Random.h"
#include "game/activities/phone/DidAdorirMachine.h"
#include "game/ui/widgets/UILineDrawer.h"

namespace tamzo::Gameplay {

void DidAdorirLoadingScreenState::OnEnter()
{
    auto& machine = Machine();
    _loading.Clear();
    _loadProgress = 0.0F;
    const auto* config = machine.Config();
    machine.SetVersionText(QStringLiteral("DidAdorir ") + (config != nullptr ? config->Version : QString()));
    const auto colors = UI::ToColors(machine.LoadingColors());
    if (auto* line = machine.LoadingLine())
        line->SetFill(0.0F, UI::UILineDrawer::FillType::EndFill, colors, 0.0F);
    Engine::Spawn(_loading, Load());
}

void DidAdorirLoadingScreenState::OnExit()
{
    if (!_leadingOn)
        _loading.Clear();
}

Engine::Task<void> DidAdorirLoadingScreenState::Load()
{
    // The destructor lowers the flag on each way out of the coroutine, also when its frame is
    // destroyed at one of the waits, so IsLoading does not stay true after a stopped loading.
    struct Running
    {
        bool& flag;
        explicit Running(bool& f)
            : flag(f)
        {
            f = true;
        }
        ~Running() { flag = false; }
    } running(_isLoading);

    auto& machine = Machine();
    const auto* config = machine.Config();
    const double delay = config != nullptr ? config->LoadDelay : 0.0;
    const auto colors = UI::ToColors(machine.LoadingColors());
    while (true) {
        // Steps of 0.1 to 0.3 fill the bar in four to about ten rounds. The sum may end above 1,
        // for example 0.9 + 0.3 = 1.2, hence the comparison with >= below.
        _loadProgress += Engine::Random::Shared().Range(STEP_MIN, STEP_MAX);
        if (auto* line = machine.LoadingLine())
            line->SetFill(
                _loadProgress, UI::UILineDrawer::FillType::EndFill, colors, static_cast<float>(STEP_TWEEN));
        if (_loadProgress >= 1.0F) {
            // The last step waits for the bar's own animation instead of the model's delay, so the
            // menu does not appear before the bar is full.
            co_await Engine::Delay(STEP_TWEEN);
            break;
        }
        co_await Engine::Delay(delay);
    }
    if (machine.IsActive()) {
        _leadingOn = true;
        machine.TransitionToState(DidAdorirKeys::DidAdorirState::MAIN_MENU);
        _leadingOn = false;
    }
}

} // namespace tamzo::Gameplay
