#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/animations/TransformChangeableAnimation.h"

#include <QPointer>

namespace tamzo::UI {

/// A page of a swiper with the two ways it moves: out or in to the right, and to the left. It sits on
/// the page's item, which the swiper shows and hides.
class SwiperElement : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Animations::TransformChangeableAnimation* transitionRight MEMBER TransitionRight NOTIFY
            changed REQUIRED)
    Q_PROPERTY(tamzo::Animations::TransformChangeableAnimation* transitionLeft MEMBER TransitionLeft NOTIFY
            changed REQUIRED)

public:
    explicit SwiperElement(QObject* parent = nullptr)
        : Behaviour(parent)
    { }

    QPointer<Animations::TransformChangeableAnimation> TransitionRight;
    QPointer<Animations::TransformChangeableAnimation> TransitionLeft;

    /// Shows or hides the page.
    void SetActive(bool active)
    {
        if (HostItem() != nullptr)
            HostItem()->setVisible(active);
    }

signals:
    void changed();
};

} // namespace tamzo::UI
