#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Collider2D.h"
#include "framework/animations/LocalChangeableAnimation.h"

#include <QPointer>
#include <QQuickItem>

namespace tamzo::UI {

/// What the street mini-games keep of one falling piece: its animation, its collider and its picture.
class UISearchingPrefab : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isInitialized MEMBER IsInitialized)
    Q_PROPERTY(tamzo::Animations::LocalChangeableAnimation* animation MEMBER Animation REQUIRED)
    Q_PROPERTY(tamzo::Engine::Collider2D* collider MEMBER Collider REQUIRED)
    Q_PROPERTY(QQuickItem* image MEMBER Image REQUIRED)

public:
    using Behaviour::Behaviour;

    bool IsInitialized = false;
    QPointer<Animations::LocalChangeableAnimation> Animation;
    QPointer<Engine::Collider2D> Collider;
    QPointer<QQuickItem> Image;
};

} // namespace tamzo::UI
