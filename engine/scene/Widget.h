#pragma once

#include "engine/scene/ComponentBase.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Engine {

/// A component of a scene that is an item itself: it has a place, a size and children, and counts as
/// active while it is shown. The base of the game's widgets.
class Widget : public QQuickItem, public ComponentBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widget is a base class")

public:
    explicit Widget(QQuickItem* parent = nullptr)
        : QQuickItem(parent)
    { }
    ~Widget() override = default;

protected:
    void componentComplete() override
    {
        QQuickItem::componentComplete();
        CompleteCreation();
    }
    QObject* Self() override { return this; }
};

} // namespace tamzo::Engine
