/*
 * Converts between Qt's item geometry and a centre-based space with y pointing up. Points travel
 * through scene coordinates: LocalToWorld goes from item to scene to world root and WorldToLocal
 * walks back, so Qt's own mapping accounts for the rotation and scale of the item and its
 * ancestors. The item is held weakly; once it is gone, getters return neutral values, setters do
 * nothing and point conversions hand back their input.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Canvas.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickWindow>

#include <cmath>

namespace tamzo::Engine {

namespace {
constexpr const char* MirrorName = "tamzo.RectTransform.scale";

// Finds the Scale transform managed here by its object name, leaving other transforms on the item
// alone. With create set it adds one when absent; the result is null if the item has no QML engine
// or creation fails.
QObject* FindScaleTransform(QQuickItem* item, bool create)
{
    QQmlListReference transforms(item, "transform");
    for (qsizetype i = 0; i < transforms.count(); ++i) {
        if (auto* t = transforms.at(i); t != nullptr && t->objectName() == QLatin1String(MirrorName))
            return t;
    }
    if (!create)
        return nullptr;
    QQmlEngine* engine = qmlEngine(item);
    if (engine == nullptr)
        return nullptr;
    QQmlComponent component(engine);
    component.setData("import QtQuick\nScale {}", QUrl());
    QObject* transform = component.create();
    if (transform == nullptr)
        return nullptr;
    transform->setObjectName(QLatin1String(MirrorName));
    // The item becomes the owner, so the transform is destroyed with it.
    transform->setParent(item);
    transforms.append(transform);
    return transform;
}
} // namespace

// The current canvas wins over the window's content item. When this returns null, the scene and
// world conversions return their input unchanged.
QQuickItem* RectTransform::WorldRoot(const QQuickItem* anyItem)
{
    if (auto* canvas = Canvas::Current())
        return canvas;
    if (anyItem != nullptr && anyItem->window() != nullptr)
        return anyItem->window()->contentItem();
    return nullptr;
}

QPointF RectTransform::CentreInParent() const
{
    return {_item->x() + _item->width() / 2.0, _item->y() + _item->height() / 2.0};
}

void RectTransform::SetCentreInParent(QPointF centre)
{
    _item->setPosition({centre.x() - _item->width() / 2.0, centre.y() - _item->height() / 2.0});
}

QPointF RectTransform::LocalPosition() const
{
    if (!_item)
        return {};
    const QPointF centre = CentreInParent();
    const QQuickItem* parent = _item->parentItem();
    const qreal pw = parent != nullptr ? parent->width() : 0.0;
    const qreal ph = parent != nullptr ? parent->height() : 0.0;
    // In a parent of 200 by 100, a 40 by 20 item at (10, 10) has its centre at (30, 20), which
    // gives (-70, 30): left of and above the parent's centre.
    return {centre.x() - pw / 2.0, ph / 2.0 - centre.y()};
}

void RectTransform::SetLocalPosition(QPointF position)
{
    if (!_item)
        return;
    const QQuickItem* parent = _item->parentItem();
    const qreal pw = parent != nullptr ? parent->width() : 0.0;
    const qreal ph = parent != nullptr ? parent->height() : 0.0;
    SetCentreInParent({position.x() + pw / 2.0, ph / 2.0 - position.y()});
}

QPointF RectTransform::SceneToWorld(QPointF scene, const QQuickItem* anyItem)
{
    QQuickItem* root = WorldRoot(anyItem);
    if (root == nullptr)
        return scene;
    const QPointF c = root->mapFromScene(scene);
    // For a root of 400 by 800, the root's own point (100, 100) becomes (-100, 300).
    return {c.x() - root->width() / 2.0, root->height() / 2.0 - c.y()};
}

QPointF RectTransform::WorldToScene(QPointF world, const QQuickItem* anyItem)
{
    QQuickItem* root = WorldRoot(anyItem);
    if (root == nullptr)
        return world;
    return root->mapToScene({world.x() + root->width() / 2.0, root->height() / 2.0 - world.y()});
}

QPointF RectTransform::LocalToWorld(QPointF local) const
{
    if (!_item)
        return local;
    const QPointF own {_item->width() / 2.0 + local.x(), _item->height() / 2.0 - local.y()};
    return SceneToWorld(_item->mapToScene(own), _item);
}

QPointF RectTransform::WorldToLocal(QPointF world) const
{
    if (!_item)
        return world;
    const QPointF own = _item->mapFromScene(WorldToScene(world, _item));
    return {own.x() - _item->width() / 2.0, _item->height() / 2.0 - own.y()};
}

QPointF RectTransform::WorldPosition() const
{
    return LocalToWorld({0.0, 0.0});
}

void RectTransform::SetWorldPosition(QPointF position)
{
    if (!_item)
        return;
    QQuickItem* parent = _item->parentItem();
    if (parent == nullptr) {
        SetCentreInParent(position);
        return;
    }
    // The target is carried into the parent's coordinates, which undoes the parent's rotation and
    // scale. WorldToScene has already flipped y, so the centre is set without another flip.
    SetCentreInParent(parent->mapFromScene(WorldToScene(position, _item)));
}

QRectF RectTransform::Rect() const
{
    if (!_item)
        return {};
    return {-_item->width() / 2.0, -_item->height() / 2.0, _item->width(), _item->height()};
}

QPointF RectTransform::WorldScale() const
{
    if (!_item)
        return {1.0, 1.0};
    // Measures how long the item's two unit vectors come out in world space. Rotation does not
    // change these lengths, and a mirrored axis still gives a positive number.
    const QPointF origin = LocalToWorld({0.0, 0.0});
    const QPointF x = LocalToWorld({1.0, 0.0}) - origin;
    const QPointF y = LocalToWorld({0.0, 1.0}) - origin;
    return {std::hypot(x.x(), x.y()), std::hypot(y.x(), y.y())};
}

qreal RectTransform::LocalRotation() const
{
    return _item ? -_item->rotation() : 0.0;
}

void RectTransform::SetLocalRotation(qreal degrees)
{
    if (_item)
        _item->setRotation(-degrees);
}

QVector3D RectTransform::LocalScale() const
{
    if (!_item)
        return {1.0F, 1.0F, 1.0F};
    const auto s = static_cast<float>(_item->scale());
    if (QObject* t = FindScaleTransform(_item, false)) {
        // Both factors apply when the item is drawn, so they multiply: an item scale of 2 with an
        // xScale of -1 reads as -2.
        return {s * t->property("xScale").toFloat(), s * t->property("yScale").toFloat(), 1.0F};
    }
    return {s, s, 1.0F};
}

void RectTransform::SetLocalScale(QVector3D scale)
{
    if (!_item)
        return;
    // Once the transform exists it is used for equal axes too. With (-1, 1) in it, setting only
    // the item's scale to 2 would give (-2, 2) instead of (2, 2).
    if (qFuzzyCompare(scale.x(), scale.y()) && FindScaleTransform(_item, false) == nullptr) {
        _item->setScale(scale.x());
        return;
    }
    // Unequal axes (a mirrored picture) need a scale transform about the item's centre.
    _item->setScale(1.0);
    if (QObject* t = FindScaleTransform(_item, true)) {
        // Scaling about the centre mirrors the item in place: at width 100 and xScale -1, a point
        // at 10 lands on 90.
        t->setProperty("origin",
            QVector3D(
                static_cast<float>(_item->width() / 2.0), static_cast<float>(_item->height() / 2.0), 0.0F));
        t->setProperty("xScale", scale.x());
        t->setProperty("yScale", scale.y());
    }
}

} // namespace tamzo::Engine
