#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamzo::UI {

/// How a screen transition plays: its length, its easing, whether it starts from its own beginning and
/// whether it hides itself at the end. Authored in the scene that plays it.
class TransitionConfigBaseSO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TransitionConfigBaseSO is a base class")
    Q_PROPERTY(tamzo::UI::TransitionConfigBaseSO::Type transitionType MEMBER TransitionType)
    Q_PROPERTY(float duration MEMBER Duration)
    Q_PROPERTY(bool fromStart MEMBER FromStart)
    Q_PROPERTY(bool onEndHideObject MEMBER OnEndHideObject)
    Q_PROPERTY(QEasingCurve ease MEMBER Ease)
    Q_PROPERTY(tamzo::UI::TransitionConfigBaseSO::PlayType play MEMBER Play)

public:
    enum class Type
    {
        Fade = 0,
        Circle = 1
    };
    Q_ENUM(Type)
    enum class PlayType
    {
        In = 0,
        Out = 1
    };
    Q_ENUM(PlayType)

    explicit TransitionConfigBaseSO(QObject* parent = nullptr)
        : QObject(parent)
    { }

    Type TransitionType = Type::Fade;
    float Duration = 1.5F;
    bool FromStart = true;
    bool OnEndHideObject = true;
    QEasingCurve Ease {QEasingCurve::InOutSine};
    PlayType Play = PlayType::In;
};

} // namespace tamzo::UI
