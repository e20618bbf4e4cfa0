/*
 * Drives two line drawers: the main bar, which runs to its new value, and a preview line that
 * marks a coming change and blinks between two colours until it is stopped. PreFill restarts the
 * preview each time, and StopPreFill ends it.
 */
#include "game/ui/hud/UIAttribute.h"

#include "engine/core/FrameLoop.h"
#include "framework/addons/Extensions.h"

#include <algorithm>
#include <cmath>

namespace tamzo::UI {

using Addons::Extensions;
using FillType = UILineDrawer::FillType;

UIAttribute::UIAttribute(QObject* parent)
    : Behaviour(parent)
{ }

void UIAttribute::Fill(float fill)
{
    if (!_lineDrawer)
        return;
    // A drift too small to see jumps, unless the bar is still running to a change that was seen.
    const double now = Engine::FrameLoop::Current().Now(Engine::Clock::Scaled);
    const bool drift = !std::isnan(_fill) && std::abs(fill - _fill) < SMALLEST_RUN && now >= _runningUntil;
    _fill = fill;
    // Only a seen change extends the run, so small drifts that arrive during it are animated too
    // instead of cutting it short.
    if (!drift)
        _runningUntil = now + FILL_DURATION;
    _lineDrawer->SetFill(fill, FillType::EndFill, ToColors(_colors), drift ? 0.0F : FILL_DURATION);
}

void UIAttribute::PreFill(float start, float change)
{
    // A zero change returns before StopPreFill, so a preview already showing stays.
    if (change == 0.0F || !_preLineDrawer)
        return;
    // Drops the earlier blink timer, or two of them would recolour the same line.
    StopPreFill();
    if (_preLine)
        _preLine->setVisible(true);

    const bool gain = change > 0.0F;
    const auto& colors = gain ? _positiveAnimatedColors : _negativeAnimatedColors;
    const Engine::Color first = Extensions::FromQColor(colors.value(0));
    const Engine::Color second = Extensions::FromQColor(colors.value(1));
    const Engine::Color gainFirst = Extensions::FromQColor(_positiveAnimatedColors.value(0));

    const float s = std::clamp(start, 0.0F, 1.0F);
    // Both edges are first put at the start value without animation, so the marked stretch begins
    // empty. A gain then moves the end edge up: start 0.9 with change 0.3 marks 0.9 to 1.0. A loss
    // moves the start edge down: start 0.2 with change -0.5 marks 0.2 back to 0.
    if (gain) {
        _preLineDrawer->SetFill(s, FillType::StartFill, gainFirst, 0.0F);
        _preLineDrawer->SetFill(s, FillType::EndFill, gainFirst, 0.0F);
        _preLineDrawer->SetFill(
            std::clamp(start + std::fabs(change), 0.0F, 1.0F), FillType::EndFill, first, BLINK_HALF_PERIOD);
    } else {
        _preLineDrawer->SetFill(s, FillType::EndFill, gainFirst, 0.0F);
        _preLineDrawer->SetFill(s, FillType::StartFill, gainFirst, 0.0F);
        _preLineDrawer->SetFill(
            std::clamp(start - std::fabs(change), 0.0F, 1.0F), FillType::StartFill, first, BLINK_HALF_PERIOD);
    }

    // Runs one cycle at once instead of leaving the first to the timer.
    Engine::Spawn(this, Blink(first, second));
    preLineDisposable = Engine::FrameLoop::Current().Every(BLINK_PERIOD, Engine::Clock::Scaled,
        [this, first, second] { Engine::Spawn(this, Blink(first, second)); });
    _preFill = true;
    emit previewChanged();
}

Engine::Task<void> UIAttribute::Blink(Engine::Color first, Engine::Color second)
{
    if (_preLineDrawer)
        _preLineDrawer->BlendColor(first, BLINK_HALF_PERIOD, false);
    co_await Engine::Delay(BLINK_HALF_PERIOD);
    // Checked again because the drawer may have gone during the wait.
    if (_preLineDrawer)
        _preLineDrawer->BlendColor(second, BLINK_HALF_PERIOD, false);
}

void UIAttribute::StopPreFill()
{
    // Keeps previewChanged from firing when no preview was on.
    if (!_preFill)
        return;
    if (_preLine)
        _preLine->setVisible(false);
    preLineDisposable.Dispose();
    _preFill = false;
    emit previewChanged();
}

} // namespace tamzo::UI
