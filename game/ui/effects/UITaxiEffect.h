/*
 * Joins a panel, a cab item, a list of animations and a sound into one timed effect. The base
 * shows the target and plays the list; Play hands the middle callback to the opening panel and
 * keeps the end callback until the ride is over.
 */
#pragma once

#include "engine/core/Callback.h"
#include "framework/animations/LocalChangeableAnimation.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/effects/UIEffectBase.h"
#include "game/ui/services/PanelAnimator.h"

#include <QList>
#include <QPointer>

namespace tamzo::UI {

/// The taxi ride between districts: a cab drives across a closed screen, facing the way of the ride; the
/// district changes behind it.
class UITaxiEffect : public UIEffectBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(QList<tamzo::Animations::LocalChangeableAnimation*> animations MEMBER _animations REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* taxiSound MEMBER _taxiSound)
    Q_PROPERTY(QQuickItem* taxiRect MEMBER _taxiRect REQUIRED)

public:
    using UIEffectBase::UIEffectBase;

    // A call while the target is showing is ignored, and neither callback runs.
    void Play(bool isInversed, Engine::Callback<> onMiddle, Engine::Callback<> onEnd);
    Q_INVOKABLE void Play(bool isInversed) { Play(isInversed, {}, {}); }
    // Null entries are passed on; the base skips them.
    [[nodiscard]] std::vector<Animations::TweenableAnimation*> GetAnimations() const override
    {
        return {_animations.begin(), _animations.end()};
    }

private:
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QList<Animations::LocalChangeableAnimation*> _animations;
    // Not a required property: left unset, the ride is silent.
    QPointer<Audio::SoundPlayer> _taxiSound;
    QPointer<QQuickItem> _taxiRect;
};

} // namespace tamzo::UI
