#pragma once

#include "engine/scene/Behaviour.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>

namespace tamzo::UI {

/// The trend arrows of one attribute: none while its per-minute rate is 0 (and its icon dimmed), one
/// arrow for any change, and one more for each threshold the rate's size reaches; they point up and take
/// the rising colour for a gain, down and the falling colour for a loss.
class UIAttributeStatus : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasIcon MEMBER _hasIcon)
    /// A graphic with a `color`: its alpha dims it.
    Q_PROPERTY(QQuickItem* icon MEMBER _icon)
    /// One arrow per threshold, each a graphic with a `color`, drawn pointing down.
    Q_PROPERTY(QList<QQuickItem*> arrows MEMBER _arrows REQUIRED)
    /// [0] rising, [1] falling.
    Q_PROPERTY(QList<QColor> colors MEMBER _colors REQUIRED)
    /// Thresholds of the rate's size, read in order.
    Q_PROPERTY(QList<qreal> attributeThresholds MEMBER _attributeThresholds REQUIRED)

public:
    explicit UIAttributeStatus(QObject* parent = nullptr);

    Q_INVOKABLE void SetStatusByCharacteristicsPerMinuteInfluence(float rate);
    [[nodiscard]] int GetCharacteristicStatusPerMinuteInfluence(float rate) const;
    void SetStatus(bool rising, int count);

private:
    bool _hasIcon = false;
    QPointer<QQuickItem> _icon;
    QList<QQuickItem*> _arrows;
    QList<QColor> _colors;
    QList<qreal> _attributeThresholds;
};

} // namespace tamzo::UI
