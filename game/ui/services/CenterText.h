#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Label.h"
#include "framework/animations/TweenableAnimation.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>

namespace tamzo::UI {

/// The caption in the middle of the screen: a word that jumps or swells into view ("Bought!", "!",
/// the death screen's line), optionally over a veil that takes every touch until it closes.
class CenterText : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<tamzo::Animations::TweenableAnimation> scaleJump READ ScaleJumpAnimations)
    Q_PROPERTY(QQmlListProperty<tamzo::Animations::TweenableAnimation> scaleSmooth READ ScaleSmoothAnimations)
    Q_PROPERTY(QQmlListProperty<tamzo::Animations::TweenableAnimation> scaleSmoothNoHide READ
            ScaleSmoothNoHideAnimations)
    Q_PROPERTY(QQuickItem* blockRaycast MEMBER _blockRaycast NOTIFY changed REQUIRED)
    Q_PROPERTY(QQuickItem* text MEMBER _text NOTIFY changed REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* textTmp MEMBER _textTmp NOTIFY changed REQUIRED)

public:
    enum class AnimationType
    {
        ScaleJump,
        ScaleSmooth,
        ScaleSmoothNoHide
    };
    Q_ENUM(AnimationType)

    explicit CenterText(QObject* parent = nullptr)
        : Behaviour(parent)
    { }

    /// Shows `text` with the animations of `type`; `onEnd` runs at every `Close` until replaced.
    void Play(AnimationType type, const QString& text, bool blockRaycast, Engine::Callback<> onEnd);
    Q_INVOKABLE void Play(tamzo::UI::CenterText::AnimationType type, const QString& text, bool blockRaycast);
    Q_INVOKABLE void Close();

    QQmlListProperty<Animations::TweenableAnimation> ScaleJumpAnimations() { return {this, &_scaleJump}; }
    QQmlListProperty<Animations::TweenableAnimation> ScaleSmoothAnimations() { return {this, &_scaleSmooth}; }
    QQmlListProperty<Animations::TweenableAnimation> ScaleSmoothNoHideAnimations()
    {
        return {this, &_scaleSmoothNoHide};
    }

signals:
    void changed();

private:
    [[nodiscard]] const QList<Animations::TweenableAnimation*>& AnimationsOf(AnimationType type) const;

    Engine::Callback<> _onEnd;
    QList<Animations::TweenableAnimation*> _scaleJump;
    QList<Animations::TweenableAnimation*> _scaleSmooth;
    QList<Animations::TweenableAnimation*> _scaleSmoothNoHide;
    QPointer<QQuickItem> _blockRaycast;
    QPointer<QQuickItem> _text;
    QPointer<Engine::Label> _textTmp;
};

} // namespace tamzo::UI
