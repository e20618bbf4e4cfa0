#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "framework/animations/LocalChangeableAnimation.h"
#include "game/model/world/PanelsHandler.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/effects/UIOneShotEffect.h"
#include "game/ui/widgets/UILine.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tamzo::Gameplay {

/// The timing mini-game: a needle sweeps around a dial and the player stops it inside an arc placed at
/// random. The clock stands still from the start of an attempt to the end of its flash.
class SkillCheck : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The panel of the dial: `Open()` and `Close()`.
    Q_PROPERTY(QObject* animator MEMBER _animator REQUIRED)
    /// The arc to stop in, from `startRatio` to `endRatio` of the dial.
    Q_PROPERTY(tamzo::UI::UILine* uiLine MEMBER _uiLine REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* pressedSound MEMBER _pressedSound REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* scrollSound MEMBER _scrollSound REQUIRED)
    /// The needle's sweep; its first move takes the attempt's time.
    Q_PROPERTY(tamzo::Animations::LocalChangeableAnimation* animation MEMBER _animation REQUIRED)
    Q_PROPERTY(QQuickItem* checkmarkTransform MEMBER _checkmarkTransform REQUIRED)

public:
    static constexpr float MIN_RADIUS = 0.05F;
    static constexpr float MAX_RADIUS = 0.9F;
    /// The arc ends by this share of the dial.
    static constexpr float ARC_SPAN = 0.85F;
    static constexpr double START_DELAY = 0.5;

    using Engine::Behaviour::Behaviour;

    /// Starts an attempt with an arc `radius` wide and a sweep of `timeInSeconds`; `onResult` hears
    /// whether the needle stopped in the arc. A newer attempt ends a running one as a failure.
    void Play(std::function<void(bool)> onResult, float radius, float timeInSeconds);
    Q_INVOKABLE void SkillcheckPressed();

    [[nodiscard]] bool IsSweeping() const { return _sweeping; }
    [[nodiscard]] float ArcStart() const { return _arcStart; }
    [[nodiscard]] float ArcWidth() const { return _arcWidth; }
    [[nodiscard]] float Progress() const { return _checkmarkAmount; }

    Engine::Inject<UI::UIOneShotEffect> _uiEffectsPlayer {this, "uiEffectsPlayer"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};

private:
    Engine::Task<void> Sweep(float timeInSeconds);
    void EndAttempt();
    void Finish(bool result);

    std::function<void(bool)> _onSkillCheck;
    float _checkmarkAmount = 0.0F;
    float _arcStart = 0.0F;
    float _arcWidth = 0.0F;
    bool _sweeping = false;
    bool _attempt = false;
    Engine::Lifetime _motion;
    QPointer<QObject> _animator;
    QPointer<UI::UILine> _uiLine;
    QPointer<Audio::SoundPlayer> _pressedSound;
    QPointer<Audio::SoundPlayer> _scrollSound;
    QPointer<Animations::LocalChangeableAnimation> _animation;
    QPointer<QQuickItem> _checkmarkTransform;
};

} // namespace tamzo::Gameplay
