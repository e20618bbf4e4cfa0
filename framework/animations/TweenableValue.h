#pragma once

#include "engine/core/Tween.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Animations {

/// One state of a pattern: how long the move to it takes (0: at once) and with which ease.
class TweenableValue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TweenableValue is the base of the pattern states")
    Q_PROPERTY(float duration MEMBER Duration NOTIFY changed)
    Q_PROPERTY(tamzo::Animations::TweenableValue::EaseType ease MEMBER Ease NOTIFY changed)

public:
    /// The easing curves, numbered as authored content stores them.
    enum class EaseType
    {
        Linear,
        InSine,
        OutSine,
        InOutSine,
        InQuad,
        OutQuad,
        InOutQuad,
        InCubic,
        OutCubic,
        InOutCubic,
        InQuart,
        OutQuart,
        InOutQuart,
        InQuint,
        OutQuint,
        InOutQuint,
        InExpo,
        OutExpo,
        InOutExpo,
        InCirc,
        OutCirc,
        InOutCirc,
        InElastic,
        OutElastic,
        InOutElastic,
        InBack,
        OutBack,
        InOutBack,
        InBounce,
        OutBounce,
        InOutBounce,
        /// A curve drawn by hand. No scene draws one, so it moves evenly.
        Custom
    };
    Q_ENUM(EaseType)

    explicit TweenableValue(QObject* parent = nullptr)
        : QObject(parent)
    { }

    float Duration = 0.0F;
    EaseType Ease = EaseType::Linear;

    /// The frame loop's curve for an authored one.
    static Engine::Ease CurveOf(EaseType ease);

signals:
    void changed();
};

} // namespace tamzo::Animations
