#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/world/PanelsHandler.h"
#include "game/ui/effects/UIOneShotEffect.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Animations {
class LocalChangeableAnimation;
class PanelAnimator;
} // namespace tamzo::Animations
namespace tamzo::Audio {
class SoundPlayer;
}
namespace tamzo::UI {
class UILine;
}

namespace tamzo::Gameplay {

/// The timing mini-game of work, crafting and mending: a needle sweeps once round a dial and the player
/// stops it inside a randomly placed arc.
///
/// The arc runs counter-clockwise from the top of the dial, from ratio s to s + a; the needle sweeps
/// clockwise from the top, so at progress p it stands over ratio 1 - p, and a press there succeeds when
/// s <= 1 - p <= s + a. An attempt that runs out stops with the needle back at the top (progress 1).
class SkillCheck : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("framework/animations/LocalChangeableAnimation.h")
    Q_MOC_INCLUDE("game/ui/audio/SoundPlayer.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_MOC_INCLUDE("game/ui/widgets/UILine.h")
    Q_PROPERTY(tamzo::Animations::PanelAnimator* animator MEMBER _animator REQUIRED)
    Q_PROPERTY(tamzo::UI::UILine* uiLine MEMBER _uiLine REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* pressedSound MEMBER _pressedSound REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* scrollSound MEMBER _scrollSound REQUIRED)
    /// The needle's sweep as authored: its first move's ease shapes the sweep (its time is the attempt's).
    Q_PROPERTY(tamzo::Animations::LocalChangeableAnimation* animation MEMBER _animation REQUIRED)
    Q_PROPERTY(QQuickItem* checkmarkTransform MEMBER _checkmarkTransform REQUIRED)
    /// How far round the needle has come, 0 to 1.
    Q_PROPERTY(float checkmarkAmount READ CheckmarkAmount NOTIFY checkmarkAmountChanged)
    /// Whether the needle is sweeping now (the stop button answers only then).
    Q_PROPERTY(bool isRunning READ IsRunning NOTIFY isRunningChanged)

public:
    /// The narrowest and widest arc, and how far round the dial an arc may start at most (with its width).
    static constexpr float MIN_RADIUS = 0.05F;
    static constexpr float MAX_RADIUS = 0.9F;
    static constexpr float ZONE_SPAN = 0.85F;
    /// Seconds the dial shows before the needle moves.
    static constexpr double START_DELAY = 0.5;
    /// The dial's marks: the tick sounds as the needle passes each.
    static constexpr int TICK_MARKS = 24;
    /// Points of the arc's circle: enough that a share of its length is the same share of a turn.
    static constexpr int RING_POINTS = 120;

    explicit SkillCheck(QObject* parent = nullptr);
    ~SkillCheck() override;

    /// Starts an attempt; `onResult` hears whether the needle was stopped inside the arc. An attempt
    /// already under way is left alone and the newcomer hears false at once.
    void Play(Engine::Callback<bool> onResult, float radius, float timeInSeconds);
    /// The stop button: ends the attempt where the needle stands, while it sweeps.
    Q_INVOKABLE void SkillcheckPressed();

    [[nodiscard]] float CheckmarkAmount() const { return _checkmarkAmount; }
    [[nodiscard]] bool IsRunning() const { return _sweeping; }
    [[nodiscard]] bool IsBusy() const { return _busy; }
    /// Where the arc of the current (or last) attempt starts and how wide it is, as ratios of the dial.
    [[nodiscard]] float ZoneStart() const { return _zoneStart; }
    [[nodiscard]] float ZoneSize() const { return _zoneSize; }
    /// Whether a stop at `progress` lands in an arc from `start` of width `size`.
    [[nodiscard]] static bool IsInside(float progress, float start, float size);

    Engine::Inject<UI::UIOneShotEffect> _uiEffectsPlayer {this, "uiEffectsPlayer"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};

protected:
    void Start() override;

signals:
    void checkmarkAmountChanged();
    void isRunningChanged();

private:
    Engine::Task<void> Sweep(float timeInSeconds);
    void SetProgress(float progress);
    /// Scores the attempt where the needle stands. A press stops the sweep first; the sweep that runs out
    /// ends by itself, so it does not stop its own coroutine while it is still running.
    void EndAttempt(bool stopSweep);
    void Finish(bool result);
    void SetSweeping(bool sweeping);
    void DrawRing();

    Engine::Callback<bool> _onSkillCheck;
    float _checkmarkAmount = 0.0F;
    /// The attempt's delay and sweep; cleared when it ends.
    Engine::Lifetime _motion;
    float _zoneStart = 0.0F;
    float _zoneSize = MIN_RADIUS;
    int _lastTick = 0;
    bool _sweeping = false;
    bool _busy = false;

    QPointer<Animations::PanelAnimator> _animator;
    QPointer<UI::UILine> _uiLine;
    QPointer<Audio::SoundPlayer> _pressedSound;
    QPointer<Audio::SoundPlayer> _scrollSound;
    QPointer<Animations::LocalChangeableAnimation> _animation;
    QPointer<QQuickItem> _checkmarkTransform;
};

} // namespace tamzo::Gameplay
