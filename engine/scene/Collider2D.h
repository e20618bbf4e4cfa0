#pragma once

#include "engine/scene/Behaviour.h"

#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Engine {

/// A 2D collision shape on the item that carries it: that item's rectangle, or a circle about its centre.
///
/// A trigger collider reports every other collider that comes to overlap it (`triggerEnter`) and that
/// stops overlapping it or goes inactive (`triggerExit`). Overlaps are checked at every fixed step of
/// the frame loop, in world space; the other collider's layer and tag tell the listener what it caught.
class Collider2D : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int layer MEMBER _layer NOTIFY changed)
    Q_PROPERTY(QString tag MEMBER _tag NOTIFY changed)
    Q_PROPERTY(bool isTrigger MEMBER _isTrigger NOTIFY changed)
    /// Above 0: a circle of this radius (in the item's own dp) about the item's centre.
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY changed)

public:
    explicit Collider2D(QObject* parent = nullptr);
    ~Collider2D() override;

    [[nodiscard]] int Layer() const { return _layer; }
    [[nodiscard]] const QString& Tag() const { return _tag; }
    [[nodiscard]] bool IsTrigger() const { return _isTrigger; }
    /// Whether the two shapes overlap now, in world space.
    [[nodiscard]] bool Overlaps(const Collider2D& other) const;
    /// The shape's bounds in world space (the circle's square for a circle).
    [[nodiscard]] QRectF WorldBounds() const;

signals:
    void changed();
    void triggerEnter(tamzo::Engine::Collider2D* other);
    void triggerExit(tamzo::Engine::Collider2D* other);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _layer = 0;
    QString _tag;
    bool _isTrigger = false;
    qreal _radius = 0.0;
};

} // namespace tamzo::Engine
