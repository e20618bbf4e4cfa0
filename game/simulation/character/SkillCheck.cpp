#include "game/simulation/character/SkillCheck.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/core/Tween.h"
#include "engine/scene/RectTransform.h"
#include "framework/animations/LocalChangeableAnimation.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/effects/UIOneShotEffect.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/services/PausingPanel.h"
#include "game/ui/widgets/UILine.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tamzo::Gameplay {

SkillCheck::SkillCheck(QObject* parent)
    : Behaviour(parent)
{ }

SkillCheck::~SkillCheck() = default;

void SkillCheck::Start()
{
    DrawRing();
    connect(_uiLine, &QQuickItem::widthChanged, this, &SkillCheck::DrawRing);
    connect(_uiLine, &QQuickItem::heightChanged, this, &SkillCheck::DrawRing);
}

void SkillCheck::DrawRing()
{
    // The arc is a share of this ring's length, and the ring is round, so the share is the share of a turn
    // that the needle counts. It starts at the top and runs counter-clockwise, as the dial is read.
    // The stroke, a tenth of the radius times the line's width scale, stays inside the line's box.
    const qreal half = std::min(_uiLine->width(), _uiLine->height()) / 2.0;
    const qreal scale = _uiLine->property("widthScale").toReal();
    const qreal radius = half / (1.0 + std::max(1.0, scale) / 20.0);
    const qreal width = radius / 10.0;
    std::vector<UI::UILine::Point> points;
    points.reserve(RING_POINTS + 1);
    for (int i = 0; i <= RING_POINTS; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / RING_POINTS;
        UI::UILine::Point point;
        point.position = {-radius * std::sin(angle), radius * std::cos(angle)};
        point.width = width;
        points.push_back(point);
    }
    _uiLine->SetPoints(std::move(points));
}

bool SkillCheck::IsInside(float progress, float start, float size)
{
    const float needle = 1.0F - progress;
    return start <= needle && needle <= start + size;
}

void SkillCheck::Play(Engine::Callback<bool> onResult, float radius, float timeInSeconds)
{
    if (_busy) {
        Engine::Log::Warning("SkillCheck: an attempt is already under way; the new one is refused");
        onResult(false);
        return;
    }
    _busy = true;
    _animator->Open();
    _onSkillCheck = std::move(onResult);

    _zoneSize = std::clamp(radius, MIN_RADIUS, MAX_RADIUS);
    _zoneStart = Engine::Random::Shared().Range(0.0F, ZONE_SPAN - _zoneSize);
    _uiLine->SetStartRatio(_zoneStart);
    _uiLine->SetEndRatio(_zoneStart + _zoneSize);

    SetProgress(0.0F);
    _lastTick = 0;
    Engine::Spawn(_motion, Sweep(timeInSeconds));
    _timeHandler->Add(0.0F);
}

Engine::Task<void> SkillCheck::Sweep(float timeInSeconds)
{
    co_await Engine::Delay(START_DELAY);
    // The needle's authored first move gives the sweep its curve, with the attempt's time. The needle is
    // turned from the progress itself, one writer only, so that what shows is what counts.
    Engine::Ease ease = Engine::Ease::Linear;
    if (auto* pattern = _animation->GetPattern(); pattern != nullptr && pattern->TweenableCount() > 0) {
        auto* first = pattern->MoveingPlatformPosition.At(0);
        first->Duration = timeInSeconds;
        ease = Animations::TweenableValue::CurveOf(first->Ease);
    }
    SetSweeping(true);
    co_await Engine::Tween(timeInSeconds, ease, [this](float progress) {
        SetProgress(progress);
        const int tick = static_cast<int>(std::floor(progress * TICK_MARKS));
        if (tick != _lastTick) {
            _lastTick = tick;
            _scrollSound->Play();
        }
    });
    // The needle has run its round: the attempt ends, and this sweep with it as it returns.
    EndAttempt(false);
}

void SkillCheck::SetProgress(float progress)
{
    _checkmarkAmount = progress;
    Engine::RectTransform(_checkmarkTransform).SetLocalRotation(-360.0 * static_cast<double>(progress));
    emit checkmarkAmountChanged();
}

void SkillCheck::SkillcheckPressed()
{
    if (!_sweeping)
        return;
    EndAttempt();
    _pressedSound->Play();
}

void SkillCheck::EndAttempt(bool stopSweep)
{
    _animation->Stop();
    SetSweeping(false);
    // A press stops the sweep where it stands. The sweep that ends the attempt itself is not stopped
    // from inside: that would free the coroutine it is running in.
    if (stopSweep)
        _motion.Clear();
    SetProgress(_checkmarkAmount);
    const bool result = IsInside(_checkmarkAmount, _zoneStart, _zoneSize);
    _uiEffectsPlayer->Play(result ? UI::UIOneShotEffect::OneShotEffect::BlinkGreen
                                  : UI::UIOneShotEffect::OneShotEffect::BlinkRed,
        Engine::Callback<>(this, [this, result] { Finish(result); }));
}

void SkillCheck::Finish(bool result)
{
    // The panel goes and the clock runs again before the answer, which may start the next attempt at once
    // (a sequence of two checks) and must find the dial free.
    _busy = false;
    UI::ClosePausing(_animator, _timeHandler.get(), *this);
    std::exchange(_onSkillCheck, {})(result);
}

void SkillCheck::SetSweeping(bool sweeping)
{
    if (_sweeping == sweeping)
        return;
    _sweeping = sweeping;
    emit isRunningChanged();
}

} // namespace tamzo::Gameplay
