#pragma once

#include "engine/scene/ComponentBase.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Engine {

/// A component of a scene that does not draw: a QML-declared object whose subscriptions, timers and
/// tasks end with it. It counts as active while the item it sits in is shown.
class Behaviour : public QObject, public QQmlParserStatus, public ComponentBase
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("Behaviour is a base class")

public:
    explicit Behaviour(QObject* parent = nullptr)
        : QObject(parent)
    { }
    ~Behaviour() override = default;

    void classBegin() override { }
    void componentComplete() override { CompleteCreation(); }

protected:
    QObject* Self() override { return this; }
};

} // namespace tamzo::Engine
