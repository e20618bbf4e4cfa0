#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Behaviour.h"
#include "game/ui/hud/UIAttributeStatus.h"
#include "game/ui/widgets/UILineDrawer.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>

#include <limits>

namespace tamzo::UI {

/// One attribute bar: its fill follows the value, and a blinking preview line covers the stretch that an
/// action would add or take away.
class UIAttribute : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::UI::UILineDrawer* lineDrawer MEMBER _lineDrawer REQUIRED)
    Q_PROPERTY(QQuickItem* preLine MEMBER _preLine REQUIRED)
    Q_PROPERTY(tamzo::UI::UILineDrawer* preLineDrawer MEMBER _preLineDrawer REQUIRED)
    /// The bar's colour ramp, blended by fill.
    Q_PROPERTY(QList<QColor> colors MEMBER _colors REQUIRED)
    /// The two blink colours of a gain and of a loss.
    Q_PROPERTY(QList<QColor> positiveAnimatedColors MEMBER _positiveAnimatedColors REQUIRED)
    Q_PROPERTY(QList<QColor> negativeAnimatedColors MEMBER _negativeAnimatedColors REQUIRED)
    Q_PROPERTY(tamzo::UI::UIAttributeStatus* attributeStatus MEMBER AttributeStatus)
    Q_PROPERTY(bool previewing READ IsPreviewing NOTIFY previewChanged)

public:
    static constexpr float BLINK_HALF_PERIOD = 0.25F;
    static constexpr float BLINK_PERIOD = 0.5F;
    /// How long the bar takes to run to a new value.
    static constexpr float FILL_DURATION = 1.0F;
    /// A change of the fill smaller than this (a minute's drift, well under a pixel of the bar) is set at
    /// once: the bar runs only to changes that can be seen, and a resting screen is not redrawn for none.
    static constexpr float SMALLEST_RUN = 0.01F;

    explicit UIAttribute(QObject* parent = nullptr);

    void Fill(float fill);
    /// `start` is the current value and `change` the delta, both as fractions of 100.
    void PreFill(float start, float change);
    void StopPreFill();
    [[nodiscard]] bool IsPreviewing() const { return _preFill; }

    QPointer<UIAttributeStatus> AttributeStatus;

signals:
    void previewChanged();

private:
    Engine::Task<void> Blink(Engine::Color first, Engine::Color second);

    Engine::Subscription preLineDisposable;
    bool _preFill = false;
    /// The fill last asked for (none yet: NaN), and until when on the scaled clock the bar runs to it.
    float _fill = std::numeric_limits<float>::quiet_NaN();
    double _runningUntil = 0.0;
    QPointer<UILineDrawer> _lineDrawer;
    QPointer<QQuickItem> _preLine;
    QPointer<UILineDrawer> _preLineDrawer;
    QList<QColor> _colors;
    QList<QColor> _positiveAnimatedColors;
    QList<QColor> _negativeAnimatedColors;
};

} // namespace tamzo::UI
