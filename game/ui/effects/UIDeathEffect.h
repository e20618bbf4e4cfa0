#pragma once

#include "engine/scene/Inject.h"
#include "framework/animations/LocalChangeableAnimation.h"
#include "game/ui/effects/UIDamagedEffect.h"
#include "game/ui/effects/UIEffectBase.h"
#include "game/ui/services/CenterText.h"
#include "game/ui/services/PanelAnimator.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace tamzo::UI {

/// The death screen: a last red flash, the screen closing in and the word in the middle, with the revive
/// button when a revival can be had.
class UIDeathEffect : public UIEffectBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* reviveButton MEMBER _reviveButton REQUIRED)
    Q_PROPERTY(tamzo::UI::UIDamagedEffect* damagedEffect MEMBER _damagedEffect REQUIRED)
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(QString deadString MEMBER _deadString REQUIRED)
    Q_PROPERTY(QList<tamzo::Animations::LocalChangeableAnimation*> animations MEMBER _animations REQUIRED)

public:
    using UIEffectBase::UIEffectBase;

    Q_INVOKABLE void Play(bool canRevive);
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void Clear();
    [[nodiscard]] std::vector<Animations::TweenableAnimation*> GetAnimations() const override
    {
        return {_animations.begin(), _animations.end()};
    }

private:
    Engine::Inject<CenterText> _centerText {this, "centerText"};
    QPointer<QQuickItem> _reviveButton;
    QPointer<UIDamagedEffect> _damagedEffect;
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QString _deadString;
    QList<Animations::LocalChangeableAnimation*> _animations;
};

} // namespace tamzo::UI
