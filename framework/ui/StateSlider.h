#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/animations/CanvasGroupAnimation.h"
#include "framework/animations/Motion.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

namespace tamzo::UI {

/// A bar of equal segments with an indicator that glides to the chosen one, and may take its colour.
class StateSlider : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* stateBackground MEMBER _stateBackground NOTIFY changed REQUIRED)
    Q_PROPERTY(QQuickItem* stateIndicator MEMBER _stateIndicator NOTIFY changed REQUIRED)
    Q_PROPERTY(
        tamzo::Animations::CanvasGroupAnimation* stateAnimator MEMBER _stateAnimator NOTIFY changed REQUIRED)
    Q_PROPERTY(tamzo::UI::StateSlider::Axis axis MEMBER _axis NOTIFY changed)
    Q_PROPERTY(float duration MEMBER _duration NOTIFY changed)
    Q_PROPERTY(bool changeColorOnSwitch MEMBER _changeColorOnSwitch NOTIFY changed)
    /// Something with a colour: what follows the state's colour.
    Q_PROPERTY(QQuickItem* stateImage MEMBER _stateImage NOTIFY changed)
    Q_PROPERTY(QList<QColor> stateColors MEMBER _stateColors NOTIFY changed)
    Q_PROPERTY(bool dontSetSize MEMBER _dontSetSize NOTIFY changed)
    Q_PROPERTY(bool positionsOverride MEMBER _positionsOverride NOTIFY changed)
    /// One local position (y up, from the bar's centre) for each segment.
    Q_PROPERTY(QList<QPointF> statePositions MEMBER _statePositions NOTIFY changed)

public:
    enum class Axis
    {
        X,
        Y
    };
    Q_ENUM(Axis)

    explicit StateSlider(QObject* parent = nullptr);
    ~StateSlider() override;

    /// Sizes the indicator to one segment of `positionsCount` and places the segments (unless told not to).
    Q_INVOKABLE void Initialize(int positionsCount);
    /// Glides to `position`, clamped into the segments.
    Q_INVOKABLE void SetState(int position);

    [[nodiscard]] const QList<QPointF>& StatePositions() const { return _statePositions; }

signals:
    void changed();

private:
    QPointer<QQuickItem> _stateBackground;
    QPointer<QQuickItem> _stateIndicator;
    QPointer<Animations::CanvasGroupAnimation> _stateAnimator;
    Axis _axis = Axis::X;
    float _duration = 0.5F;
    bool _changeColorOnSwitch = false;
    QPointer<QQuickItem> _stateImage;
    QList<QColor> _stateColors;
    bool _dontSetSize = false;
    bool _positionsOverride = false;
    QList<QPointF> _statePositions;
    Animations::Motion _motion;
    Animations::Motion _colorMotion;
    /// Set, the appearance animation is skipped; nothing sets it.
    bool _isStateActive = false;
};

} // namespace tamzo::UI
