/*
 * Turns the points into one path, flattens it into a polyline with running lengths, and strokes
 * the part between the two ratios as short segments, each with its own colour and width. The
 * ratio, colour and position setters skip the repaint when the value is unchanged, while SetPoints
 * repaints every time. A paint that reaches a hidden item is noted and asked for again when the
 * item shows.
 */
#include "game/ui/widgets/UILine.h"

#include "engine/scene/RectTransform.h"
#include "framework/animations/ColorBlend.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tamzo::UI {

UILine::UILine(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
    // roundCaps and widthScale are plain member properties with no setter to call update(), so
    // this connection is what repaints the line when they change.
    connect(this, &UILine::lineChanged, this, [this] { update(); });
}

void UILine::SetPoints(std::vector<Point> points)
{
    _points = std::move(points);
    update();
}

void UILine::SetPosition(std::size_t index, QPointF position)
{
    if (index >= _points.size() || _points[index].position == position)
        return;
    _points[index].position = position;
    update();
}

void UILine::SetStartRatio(qreal ratio)
{
    // qFuzzyCompare is relative and unfit for comparing with zero, a common ratio here, so both
    // sides are shifted by one.
    if (qFuzzyCompare(_startRatio + 1.0, ratio + 1.0))
        return;
    _startRatio = ratio;
    update();
    emit lineChanged();
}

void UILine::SetEndRatio(qreal ratio)
{
    if (qFuzzyCompare(_endRatio + 1.0, ratio + 1.0))
        return;
    _endRatio = ratio;
    update();
    emit lineChanged();
}

void UILine::SetStartColor(const QColor& color)
{
    SetGradient(color, _endColor);
}

void UILine::SetEndColor(const QColor& color)
{
    SetGradient(_startColor, color);
}

void UILine::SetGradient(const QColor& start, const QColor& end)
{
    if (start == _startColor && end == _endColor)
        return;
    _startColor = start;
    _endColor = end;
    update();
    emit lineChanged();
}

QPointF UILine::ToItem(QPointF local) const
{
    // The rule space of this item: its own rectangle is centred on the origin with y up.
    const Engine::RectTransform transform(const_cast<UILine*>(this));
    const QRectF rect = transform.Rect();
    // Moves the origin to the top left and flips y: in a 100 by 40 item the local point (0, 20)
    // becomes (50, 0), the middle of the top edge.
    return {local.x() - rect.x(), rect.height() + rect.y() - local.y()};
}

void UILine::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue && _paintPending && window() != nullptr) {
        _paintPending = false;
        update();
    }
}

void UILine::paint(QPainter* painter)
{
    // Qt Quick paints a hidden item too; a hidden line waits until it shows.
    if (!isVisible()) {
        _paintPending = true;
        return;
    }
    if (_points.size() < 2)
        return;
    // The ratios may come in either order: 0.75 and 0.25 show the same stretch as 0.25 and 0.75.
    const qreal from = std::clamp(std::min(_startRatio, _endRatio), 0.0, 1.0);
    const qreal to = std::clamp(std::max(_startRatio, _endRatio), 0.0, 1.0);
    if (to - from <= 1e-6)
        return;

    QPainterPath path(ToItem(_points.front().position));
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const Point& a = _points[i - 1];
        const Point& b = _points[i];
        // One handle is enough for a curve; a missing one counts as a zero offset, which puts that
        // control point on the point itself.
        if (a.hasOut || b.hasIn) {
            path.cubicTo(ToItem(a.position + (a.hasOut ? a.outHandle : QPointF())),
                ToItem(b.position + (b.hasIn ? b.inHandle : QPointF())), ToItem(b.position));
        } else {
            path.lineTo(ToItem(b.position));
        }
    }

    // The path flattened once into a polyline, with the length run up to each of its corners, so that
    // every sample below is a short walk rather than a measure of the whole path.
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    if (polygons.isEmpty() || polygons.front().size() < 2)
        return;
    // The path has a single starting point and no later move, so its first polygon holds the whole
    // line.
    const QPolygonF& polyline = polygons.front();
    std::vector<qreal> runUp(static_cast<std::size_t>(polyline.size()), 0.0);
    for (qsizetype i = 1; i < polyline.size(); ++i) {
        const QPointF step = polyline[i] - polyline[i - 1];
        runUp[static_cast<std::size_t>(i)]
            = runUp[static_cast<std::size_t>(i - 1)] + std::hypot(step.x(), step.y());
    }
    const qreal length = runUp.back();
    std::size_t corner = 1;
    // The corner index is kept between calls and only moves forward, so t must not decrease from
    // one call to the next; the loop below goes from the lower ratio to the higher.
    const auto pointAt = [&](qreal t) {
        const qreal along = length * t;
        while (corner + 1 < runUp.size() && runUp[corner] < along)
            ++corner;
        const qreal span = runUp[corner] - runUp[corner - 1];
        // Two equal neighbouring corners give a span of zero, which must not be divided by.
        const qreal part = span > 0.0 ? std::clamp((along - runUp[corner - 1]) / span, 0.0, 1.0) : 0.0;
        const auto index = static_cast<qsizetype>(corner);
        return polyline[index - 1] + (polyline[index] - polyline[index - 1]) * part;
    };

    // The visible stretch, sampled by length: fine enough that a ring reads as round at any size.
    const int steps = std::max(2, static_cast<int>(std::ceil(length * (to - from) / 3.0)));
    const qreal w0 = _points.front().width;
    const qreal w1 = _points.back().width;
    painter->setRenderHint(QPainter::Antialiasing);
    QPointF previous = pointAt(from);
    for (int i = 1; i <= steps; ++i) {
        // t is a position on the whole line, not on the visible stretch, so a line shown from 0 to
        // 0.5 ends halfway through the gradient and the width change.
        const qreal t = from + (to - from) * i / steps;
        const QPointF point = pointAt(t);
        QPen pen(Animations::Blend(_startColor, _endColor, static_cast<float>(t)),
            (w0 + (w1 - w0) * t) * _widthScale);
        // Inner segments have round caps in any case, to cover the joins between them; roundCaps
        // decides only for the first and last segment.
        pen.setCapStyle(_roundCaps || (i > 1 && i < steps) ? Qt::RoundCap : Qt::FlatCap);
        painter->setPen(pen);
        painter->drawLine(previous, point);
        previous = point;
    }
}

} // namespace tamzo::UI
