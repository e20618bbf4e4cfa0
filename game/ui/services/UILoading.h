#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ui/services/PanelAnimator.h"

#include <QPointer>
#include <QQuickItem>

namespace tamzo::UI {

/// The loading screen between scenes: it covers everything and takes every touch while it shows.
class UILoading : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Animations::PanelAnimator* animator MEMBER _animator NOTIFY changed REQUIRED)
    Q_PROPERTY(QQuickItem* panel MEMBER _panel NOTIFY changed REQUIRED)

public:
    explicit UILoading(QObject* parent = nullptr)
        : Behaviour(parent)
    { }

    /// Shows (true) or hides the screen: at once, or through its animations.
    Q_INVOKABLE void SetLoading(bool state, bool isInstant);

signals:
    void changed();

private:
    QPointer<Animations::PanelAnimator> _animator;
    QPointer<QQuickItem> _panel;
};

} // namespace tamzo::UI
