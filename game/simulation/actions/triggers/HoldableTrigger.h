#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/ui/pointer/Holdable.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Gameplay {

/// Starts the shared hold when pressed and cancels it when released; reports completion or failure.
class HoldableTrigger : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float maxDistance MEMBER _maxDistance)
    Q_PROPERTY(float timeInSeconds MEMBER _timeInSeconds)
    Q_PROPERTY(QColor color MEMBER _color)

public:
    using Engine::Behaviour::Behaviour;

    Q_INVOKABLE void Trigger(bool state);

    Engine::Inject<Holdable> _holdable {this, "holdable"};

signals:
    void holdableComplete();
    void holdableFailed();

private:
    float _maxDistance = 0.0F;
    float _timeInSeconds = 1.0F;
    QColor _color {Qt::white};
};

} // namespace tamzo::Gameplay
