#include "game/simulation/character/SkillCheck.h"

#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "game/simulation/ScenePanel.h"
#include "game/simulation/character/OneShotFlash.h"

#include <algorithm>

namespace tamzo::Gameplay {

void SkillCheck::Play(std::function<void(bool)> onResult, float radius, float timeInSeconds)
{
    if (_attempt) {
        // One attempt at a time: the one waiting is answered, so its sequence does not wait for good.
        _motion.Clear();
        _sweeping = false;
        Finish(false);
    }
    ScenePanel::Open(_animator);
    _onSkillCheck = std::move(onResult);
    _attempt = true;

    _arcWidth = std::clamp(radius, MIN_RADIUS, MAX_RADIUS);
    _arcStart = Engine::Random::Shared().Range(0.0F, ARC_SPAN - _arcWidth);
    if (_uiLine) {
        _uiLine->SetStartRatio(_arcStart);
        _uiLine->SetEndRatio(_arcStart + _arcWidth);
    }
    _checkmarkAmount = 0.0F;
    if (_checkmarkTransform)
        _checkmarkTransform->setRotation(0.0);
    Engine::Spawn(_motion, Sweep(timeInSeconds));
    if (_timeHandler)
        _timeHandler->Add(0.0F);
}

Engine::Task<void> SkillCheck::Sweep(float timeInSeconds)
{
    co_await Engine::Delay(START_DELAY);
    Engine::Ease ease = Engine::Ease::Linear;
    if (_animation && _animation->GetPattern()) {
        auto& states = _animation->GetPattern()->MoveingPlatformPosition;
        if (auto* step = states.At(states.Count() > 1 ? 1 : 0)) {
            step->Duration = timeInSeconds;
            ease = Animations::TweenableValue::CurveOf(step->Ease);
        }
        _animation->Play();
    }
    _sweeping = true;
    co_await Engine::Tween(timeInSeconds, ease, [this](float progress) {
        _checkmarkAmount = progress;
        if (_scrollSound)
            _scrollSound->Play();
    });
    _sweeping = false;
    EndAttempt();
}

void SkillCheck::SkillcheckPressed()
{
    if (!_sweeping)
        return;
    _sweeping = false;
    // The needle stops where it stands: the sweep ends here, not at its end.
    _motion.Clear();
    EndAttempt();
    if (_pressedSound)
        _pressedSound->Play();
}

void SkillCheck::EndAttempt()
{
    if (_animation)
        _animation->Stop();
    const float needle = 1.0F - _checkmarkAmount;
    const bool result = _arcStart <= needle && needle <= _arcStart + _arcWidth;
    OneShotFlash::Play(*this, _uiEffectsPlayer.get(),
        result ? UI::UIOneShotEffect::OneShotEffect::BlinkGreen
               : UI::UIOneShotEffect::OneShotEffect::BlinkRed,
        [this, result] { Finish(result); });
}

void SkillCheck::Finish(bool result)
{
    if (!_attempt)
        return;
    _attempt = false;
    auto onResult = std::exchange(_onSkillCheck, nullptr);
    // The panel closes before the answer goes out, so that an answer which starts the next attempt
    // keeps that attempt's panel open.
    ScenePanel::Close(_animator);
    if (_timeHandler)
        _timeHandler->Pop(objectName().toStdString());
    if (onResult)
        onResult(result);
}

} // namespace tamzo::Gameplay
