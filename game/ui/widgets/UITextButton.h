#pragma once

#include "engine/scene/Label.h"
#include "game/ui/widgets/UIIconButton.h"

namespace tamzo::UI {

/// A button with a caption; the caption's colour follows whether it can be pressed too.
class UITextButton : public UIIconButton
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Engine::Label* textTmp MEMBER TextTmp REQUIRED)
    Q_PROPERTY(QQuickItem* rectTransform MEMBER RectTransform)
    /// [0] when it can be pressed, [1] when not; a map pin gives its own.
    Q_PROPERTY(QList<QColor> interactableTextColors MEMBER InteractableTextColors REQUIRED)

public:
    using UIIconButton::UIIconButton;
    void SetInteractable(bool state) override;

    QPointer<Engine::Label> TextTmp;
    QPointer<QQuickItem> RectTransform;
    QList<QColor> InteractableTextColors;
};

} // namespace tamzo::UI
