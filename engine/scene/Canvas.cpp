/*
 * Sizes, scales and centres a design surface inside its parent item. Fit does the work, and runs
 * on completion, on a change of parent or window, on a resize of the parent and on a change of the
 * size properties. It takes its numbers from SizeFor and announces a real change through
 * layoutChanged.
 */
#include "engine/scene/Canvas.h"

#include <QQuickWindow>

#include <algorithm>

namespace tamzo::Engine {

namespace {
QPointer<Canvas>& CurrentCanvas()
{
    // A QPointer turns null when its canvas is destroyed, even if an older canvas still lives.
    static QPointer<Canvas> canvas;
    return canvas;
}
} // namespace

Canvas::Canvas(QQuickItem* parent)
    : QQuickItem(parent)
{
    setTransformOrigin(QQuickItem::TopLeft);
    setClip(false);
    // Fit emits this signal itself; the nested pass finds nothing changed and emits no more, which
    // ends the recursion.
    connect(this, &Canvas::layoutChanged, this, &Canvas::Fit);
}

Canvas::~Canvas() = default;

Canvas* Canvas::Current()
{
    return CurrentCanvas().data();
}

QSizeF Canvas::SizeFor(QSizeF parentSize, QSizeF design, QSizeF maximum, qreal* scale)
{
    if (parentSize.isEmpty() || design.isEmpty()) {
        *scale = 1.0;
        return design;
    }
    // Fit the whole design size, then let the longer side of the window give the scene more room.
    const qreal s = std::min(parentSize.width() / design.width(), parentSize.height() / design.height());
    *scale = s;
    // With a 1000 by 1600 parent, a 400 by 800 design and a 430 by 930 maximum, s is 2 and the
    // result is 430 by 800; Fit then leaves 70 pixels on each side.
    return {std::min(parentSize.width() / s, maximum.width()),
        std::min(parentSize.height() / s, maximum.height())};
}

qreal Canvas::PixelScale() const
{
    const qreal dpr = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    return scale() * dpr;
}

void Canvas::componentComplete()
{
    QQuickItem::componentComplete();
    CurrentCanvas() = this;
    Fit();
}

void Canvas::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged || change == ItemSceneChange)
        Fit();
}

void Canvas::Fit()
{
    QQuickItem* host = parentItem();
    // Reconnecting only for a new host keeps a single connection per signal, and the old host's
    // resizes stop reaching this canvas.
    if (host != _watched) {
        if (_watched)
            disconnect(_watched, nullptr, this, nullptr);
        _watched = host;
        if (host != nullptr) {
            connect(host, &QQuickItem::widthChanged, this, &Canvas::Fit);
            connect(host, &QQuickItem::heightChanged, this, &Canvas::Fit);
        }
    }
    if (host == nullptr)
        return;
    qreal s = 1.0;
    const QSizeF size = SizeFor(
        {host->width(), host->height()}, {_designWidth, _designHeight}, {_maximumWidth, _maximumHeight}, &s);
    // Must be compared before the setters below, which would make both sides equal.
    const bool changed = !qFuzzyCompare(scale(), s) || size != QSizeF(width(), height());
    setSize(size);
    setScale(s);
    setPosition({(host->width() - size.width() * s) / 2.0, (host->height() - size.height() * s) / 2.0});
    if (changed)
        emit layoutChanged();
}

} // namespace tamzo::Engine
