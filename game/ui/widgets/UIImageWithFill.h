#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ui/widgets/UILineDrawer.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

namespace tamzo::UI {

/// A picture with a ring round it that shows how full or worn it is (a trash can on the map).
class UIImageWithFill : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The ring's holder.
    Q_PROPERTY(QQuickItem* fill MEMBER Fill REQUIRED)
    Q_PROPERTY(tamzo::UI::UILineDrawer* uiLineDrawer MEMBER _uiLineDrawer REQUIRED)
    Q_PROPERTY(QQuickItem* image MEMBER _image REQUIRED)
    Q_PROPERTY(QList<QColor> durabilityColors MEMBER _durabilityColors REQUIRED)

public:
    using Behaviour::Behaviour;
    Q_INVOKABLE void SetSprite(const QUrl& sprite);
    Q_INVOKABLE void SetFill(float fill);

    QPointer<QQuickItem> Fill;

private:
    QPointer<UILineDrawer> _uiLineDrawer;
    QPointer<QQuickItem> _image;
    QList<QColor> _durabilityColors;
};

} // namespace tamzo::UI
