#pragma once

#include "engine/core/Lifetime.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Engine {

/// A component of a scene: a QML-declared object whose subscriptions, timers and tasks end with it.
class Behaviour : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Behaviour is a base class")

public:
    explicit Behaviour(QObject* parent = nullptr)
        : QObject(parent)
    { }
    ~Behaviour() override = default;

    Lifetime& GetLifetime() { return _lifetime; }

private:
    Lifetime _lifetime;
};

} // namespace tamzo::Engine
