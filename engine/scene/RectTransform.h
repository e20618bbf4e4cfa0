#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QVector3D>

namespace tamzo::Engine {

/// The one place where the rules' geometry meets Qt's.
///
/// The rules measure in dp with y pointing up: an item's local position is its centre relative to its
/// parent's centre, its rectangle runs from (-w/2, -h/2) to (w/2, h/2) around its centre, a rotation is
/// counter-clockwise in degrees, and world positions are taken from the centre of the canvas
/// (`Canvas::Current()`, else the window's root item). Qt places an item by its top-left corner in its
/// parent, with y pointing down and rotations clockwise.
class RectTransform
{
public:
    explicit RectTransform(QQuickItem* item)
        : _item(item)
    { }

    [[nodiscard]] QQuickItem* Item() const { return _item; }
    [[nodiscard]] bool IsValid() const { return !_item.isNull(); }

    [[nodiscard]] QPointF LocalPosition() const;
    void SetLocalPosition(QPointF position);
    [[nodiscard]] QPointF WorldPosition() const;
    void SetWorldPosition(QPointF position);

    /// The item's rectangle in its own space: x, y are its minimum corner.
    [[nodiscard]] QRectF Rect() const;
    /// How many world dp one of the item's own dp spans, along x and y.
    [[nodiscard]] QPointF WorldScale() const;

    /// Rotation about the forward axis, counter-clockwise.
    [[nodiscard]] qreal LocalRotation() const;
    void SetLocalRotation(qreal degrees);
    /// Scale as the rules hold it: x and y may differ (a mirrored picture has x = -1); z is ignored.
    [[nodiscard]] QVector3D LocalScale() const;
    void SetLocalScale(QVector3D scale);

    /// A point of the item's own space, or of the world, carried to the other.
    [[nodiscard]] QPointF LocalToWorld(QPointF local) const;
    [[nodiscard]] QPointF WorldToLocal(QPointF world) const;

    /// A point of the window (as pointer events carry it) in world space, and back.
    static QPointF SceneToWorld(QPointF scene, const QQuickItem* anyItem = nullptr);
    static QPointF WorldToScene(QPointF world, const QQuickItem* anyItem = nullptr);

private:
    static QQuickItem* WorldRoot(const QQuickItem* anyItem);
    [[nodiscard]] QPointF CentreInParent() const;
    void SetCentreInParent(QPointF centre);

    QPointer<QQuickItem> _item;
};

} // namespace tamzo::Engine
