/*
 * Gives an item a collision shape and answers whether two such shapes overlap in world space. The
 * collider is registered with Physics2D while it is enabled. WorldBounds computes the shape afresh
 * from the item's transform on each call, and Overlaps chooses its test by which of the two shapes
 * are circles.
 */
#include "engine/scene/Collider2D.h"

#include "engine/scene/Physics2D.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tamzo::Engine {

Collider2D::Collider2D(QObject* parent)
    : Behaviour(parent)
{ }

Collider2D::~Collider2D()
{
    // Destroying a component does not run OnDisable, so the collider is taken out here as well.
    Physics2D::Shared().Remove(this, false);
}

void Collider2D::OnEnable()
{
    Physics2D::Shared().Add(this);
}

void Collider2D::OnDisable()
{
    Physics2D::Shared().Remove(this, true);
}

QRectF Collider2D::WorldBounds() const
{
    const RectTransform transform(HostItem());
    if (!transform.IsValid())
        return {};
    if (_radius > 0.0) {
        const QPointF centre = transform.WorldPosition();
        const QPointF scale = transform.WorldScale();
        // The larger axis scale is used so that a circle stays a circle: radius 10 at scale 2 by 1
        // becomes 20.
        const qreal r = _radius * std::max(scale.x(), scale.y());
        return {centre.x() - r, centre.y() - r, 2 * r, 2 * r};
    }
    const QRectF rect = transform.Rect();
    const std::array corners {transform.LocalToWorld(rect.topLeft()), transform.LocalToWorld(rect.topRight()),
        transform.LocalToWorld(rect.bottomLeft()), transform.LocalToWorld(rect.bottomRight())};
    // Taking the extremes of all four corners works whichever corner the transform puts lowest or
    // leftmost.
    qreal left = corners[0].x();
    qreal right = left;
    qreal bottom = corners[0].y();
    qreal top = bottom;
    for (const auto& c : corners) {
        left = std::min(left, c.x());
        right = std::max(right, c.x());
        bottom = std::min(bottom, c.y());
        top = std::max(top, c.y());
    }
    // World y points up, so the lowest y goes in as QRectF's top; top() is then the smaller value,
    // as the clamp in Overlaps requires.
    return {left, bottom, right - left, top - bottom};
}

bool Collider2D::Overlaps(const Collider2D& other) const
{
    const QRectF a = WorldBounds();
    const QRectF b = other.WorldBounds();
    // An item without a valid transform, or a rectangle of zero width or height, overlaps nothing.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const bool aCircle = _radius > 0.0;
    const bool bCircle = other._radius > 0.0;
    if (aCircle && bCircle) {
        const QPointF d = a.center() - b.center();
        const qreal reach = a.width() / 2 + b.width() / 2;
        // Strict, so touching is not overlapping: radii 3 and 2 with centres 5 apart compare 25
        // with 25.
        return d.x() * d.x() + d.y() * d.y() < reach * reach;
    }
    if (aCircle || bCircle) {
        const QRectF& circle = aCircle ? a : b;
        const QRectF& box = aCircle ? b : a;
        const QPointF c = circle.center();
        // Clamping the centre finds the box's nearest point. For a box from 0 to 10 on both axes
        // and a circle of radius 4 at (13, 5) that is (10, 5), and 9 < 16 overlaps. A centre
        // inside the box gives distance 0.
        const qreal nx = std::clamp(c.x(), box.left(), box.right());
        const qreal ny = std::clamp(c.y(), box.top(), box.bottom());
        const qreal r = circle.width() / 2;
        return (c.x() - nx) * (c.x() - nx) + (c.y() - ny) * (c.y() - ny) < r * r;
    }
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

} // namespace tamzo::Engine
