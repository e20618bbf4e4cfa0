#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Behaviour.h"
#include "game/ui/services/PanelAnimator.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace tamzo::UI {

/// The character's speech bubble: a comment shows for a few seconds of game time, and a newer one
/// replaces it and starts the wait again.
class UICharacterComment : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// Opens and closes the bubble.
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(QQuickItem* contentTmp MEMBER _contentTmp REQUIRED)

public:
    explicit UICharacterComment(QObject* parent = nullptr);

    Q_INVOKABLE void Show(const QString& text, float seconds);
    Q_INVOKABLE void Close();

private:
    Engine::Subscription _token;
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<QQuickItem> _contentTmp;
};

} // namespace tamzo::UI
