#pragma once

#include "engine/core/Reactive.h"
#include "engine/scene/Widget.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamzo::UI {

/// Turns a press, a release and a tap on its area into scene events: the heart of every button and tile.
///
/// While not `interactable` it still takes the pointer (what lies behind a disabled button is not
/// pressed through it) but raises nothing. A press that a scrolling list takes over ends without a tap.
class ButtonEventTrigger : public Engine::Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY interactableChanged)
    /// Down under the finger now: what a button shows at once.
    Q_PROPERTY(bool pressed READ Pressed NOTIFY pressedChanged)
    /// The sound a press asks for (a sound library key); empty for none.
    Q_PROPERTY(QString pressSound MEMBER _pressSound NOTIFY pressSoundChanged)

public:
    explicit ButtonEventTrigger(QQuickItem* parent = nullptr);
    ~ButtonEventTrigger() override;

    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    [[nodiscard]] bool Pressed() const { return _pressed; }

    /// Every press of every button, with its sound: the audio hears this and plays it.
    static const Engine::Subject<QString>& PressSounds();

signals:
    void pointerDownEvent();
    void pointerUpEvent();
    void pointerClickEvent();
    void interactableChanged();
    void pressedChanged();
    void pressSoundChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override;

private:
    void SetPressed(bool pressed);

    bool _interactable = true;
    bool _pressed = false;
    QString _pressSound = QStringLiteral("ButtonPress");
};

} // namespace tamzo::UI
