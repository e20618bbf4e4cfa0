#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tamzo::UI {

/// A line drawn through points in the item's own rule space (origin at its centre, y up), each with
/// optional Bézier handles and a width; only the stretch between `startRatio` and `endRatio` of its
/// length shows, coloured along a gradient of two keys. Every ring and bar of the interface is one.
///
/// It repaints only when something that changes a pixel is set.
class UILine : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal startRatio READ StartRatio WRITE SetStartRatio NOTIFY lineChanged)
    Q_PROPERTY(qreal endRatio READ EndRatio WRITE SetEndRatio NOTIFY lineChanged)
    Q_PROPERTY(QColor startColor READ StartColor WRITE SetStartColor NOTIFY lineChanged)
    Q_PROPERTY(QColor endColor READ EndColor WRITE SetEndColor NOTIFY lineChanged)
    /// Whether the two ends are drawn round (as the bars and rings of the game are).
    Q_PROPERTY(bool roundCaps MEMBER _roundCaps NOTIFY lineChanged)
    /// How much thicker than its points' widths the line is drawn: a look of the scene, not of the shape.
    Q_PROPERTY(qreal widthScale MEMBER _widthScale NOTIFY lineChanged)

public:
    struct Point
    {
        QPointF position;
        /// Offsets from the position; absent handles make straight joins.
        QPointF outHandle;
        QPointF inHandle;
        bool hasOut = false;
        bool hasIn = false;
        qreal width = 1.0;
    };

    explicit UILine(QQuickItem* parent = nullptr);

    [[nodiscard]] const std::vector<Point>& Points() const { return _points; }
    void SetPoints(std::vector<Point> points);
    /// Moves one point (an animated ring moves its points one by one).
    void SetPosition(std::size_t index, QPointF position);

    [[nodiscard]] qreal StartRatio() const { return _startRatio; }
    void SetStartRatio(qreal ratio);
    [[nodiscard]] qreal EndRatio() const { return _endRatio; }
    void SetEndRatio(qreal ratio);
    [[nodiscard]] QColor StartColor() const { return _startColor; }
    void SetStartColor(const QColor& color);
    [[nodiscard]] QColor EndColor() const { return _endColor; }
    void SetEndColor(const QColor& color);
    void SetGradient(const QColor& start, const QColor& end);

    /// Asks for the geometry to be rebuilt at the next frame.
    void SetAllDirty() { update(); }

    void paint(QPainter* painter) override;

signals:
    void lineChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    [[nodiscard]] QPointF ToItem(QPointF local) const;

    std::vector<Point> _points;
    /// A paint asked for while the line was hidden, made when it shows.
    bool _paintPending = false;
    qreal _startRatio = 0.0;
    qreal _endRatio = 1.0;
    QColor _startColor = Qt::white;
    QColor _endColor = Qt::white;
    bool _roundCaps = true;
    qreal _widthScale = 1.0;
};

} // namespace tamzo::UI
