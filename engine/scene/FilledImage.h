#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Engine {

/// A picture shown up to a fraction of its length: a progress bar's fill, a battery, a timer.
/// It holds the fraction; the scene draws the part it covers (`fillAmount` of the width or height).
class FilledImage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal fillAmount READ FillAmount WRITE SetFillAmount NOTIFY fillAmountChanged)

public:
    explicit FilledImage(QQuickItem* parent = nullptr)
        : QQuickItem(parent)
    { }

    [[nodiscard]] qreal FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(qreal amount);

signals:
    void fillAmountChanged();

private:
    qreal _fillAmount = 1.0;
};

} // namespace tamzo::Engine
