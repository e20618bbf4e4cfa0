#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Label.h"
#include "framework/animations/TweenableAnimation.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>

namespace tamzo::UI {

/// The pop-up message: a short line that appears, stays a moment and goes. A new message replaces the
/// one on screen and starts its animations again.
class AdaptiveMessage : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel MEMBER _panel NOTIFY changed REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* txtMessage MEMBER _txtMessage NOTIFY changed REQUIRED)
    Q_PROPERTY(QQmlListProperty<tamzo::Animations::TweenableAnimation> animations READ Animations)

public:
    explicit AdaptiveMessage(QObject* parent = nullptr)
        : Behaviour(parent)
    { }

    Q_INVOKABLE void Show(const QString& message);

    QQmlListProperty<Animations::TweenableAnimation> Animations() { return {this, &_animations}; }

signals:
    void changed();

private:
    QPointer<QQuickItem> _panel;
    QPointer<Engine::Label> _txtMessage;
    QList<Animations::TweenableAnimation*> _animations;
};

} // namespace tamzo::UI
