/*
 * Runs the bar in two modes that share one motion and one panel. `StartLoading` records the mode,
 * opens the panel and empties the bar; `FillTo` then moves it, and `Stop` ends the motion and
 * closes the panel. A time limit starts its fill at once, while progress waits for `SetProgress`.
 */
#include "game/ui/services/ProgressiveLoading.h"

#include "engine/core/Tween.h"

namespace tamzo::UI {

ProgressiveLoading::ProgressiveLoading(QObject* parent)
    : Behaviour(parent)
{ }

ProgressiveLoading::~ProgressiveLoading() = default;

void ProgressiveLoading::Start()
{
    _motion.BindTo(_fill);
}

void ProgressiveLoading::StartLoading(ProgressiveLoadingType type)
{
    _currentType = type;
    if (_animator)
        _animator->Open();
    if (_fill)
        _fill->SetFillAmount(0.0);
}

void ProgressiveLoading::SetProgressive()
{
    StartLoading(ProgressiveLoadingType::Progressive);
}

void ProgressiveLoading::SetTimeout(float duration)
{
    SetTimeout(duration, {});
}

void ProgressiveLoading::SetTimeout(float duration, Engine::Callback<> onTimeout)
{
    StartLoading(ProgressiveLoadingType::Timeout);
    FillTo(1.0F, duration, [this, onTimeout = std::move(onTimeout)] {
        // Stopped before the callback, so that a new wait started there is not closed by this one.
        Stop();
        onTimeout();
    });
}

void ProgressiveLoading::SetProgress(float progress)
{
    // During a time limit, reported progress is ignored and cannot cut the limit short.
    if (_currentType != ProgressiveLoadingType::Progressive)
        return;
    FillTo(progress, PROGRESS_SECONDS, [this] { Stop(); });
}

void ProgressiveLoading::FillTo(float goal, double seconds, std::function<void()> onEnd)
{
    // Starts from the amount now shown, so the bar does not jump: from 0.2 to 0.6, a `t` of 0.5
    // gives 0.4.
    const float from = _fill ? static_cast<float>(_fill->FillAmount()) : 0.0F;
    // Starting a fill cancels the one running: its end never comes.
    _motion.Start(
        seconds, Engine::Ease::InOutSine, Engine::Clock::Scaled,
        [fill = _fill, from, goal](float t) {
            // The captured QPointer turns null if the image is destroyed during the fill.
            if (fill)
                fill->SetFillAmount(Engine::Lerp(from, goal, t));
        },
        std::move(onEnd));
}

void ProgressiveLoading::Stop()
{
    _motion.Stop();
    if (_animator && _animator->IsPanelActive())
        _animator->Close();
}

} // namespace tamzo::UI
