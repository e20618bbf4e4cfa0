#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Engine {

/// The design canvas: a portrait surface measured in dp, scaled to fill its parent (the window) and
/// centred in it. It keeps the design size's shape where it can, and between the minimum and maximum
/// sizes it gives the extra room to the scene; beyond the maximum the canvas stays centred and what lies
/// behind it (the city) shows at the sides.
///
/// The last canvas made is the world of the game's geometry: world positions are dp from its centre,
/// y pointing up.
class Canvas : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal designWidth MEMBER _designWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal designHeight MEMBER _designHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal maximumWidth MEMBER _maximumWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal maximumHeight MEMBER _maximumHeight NOTIFY layoutChanged)
    /// Device pixels per dp: what pictures are rasterised at to stay sharp.
    Q_PROPERTY(qreal pixelScale READ PixelScale NOTIFY layoutChanged)

public:
    explicit Canvas(QQuickItem* parent = nullptr);
    ~Canvas() override;

    /// The canvas of the world; null before one is made.
    static Canvas* Current();

    [[nodiscard]] qreal PixelScale() const;
    /// Canvas size in dp for a parent of `parentSize` pixels, and the scale that maps one to the other.
    static QSizeF SizeFor(QSizeF parentSize, QSizeF design, QSizeF maximum, qreal* scale);

signals:
    void layoutChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void Fit();

    qreal _designWidth = 400;
    qreal _designHeight = 800;
    qreal _maximumWidth = 430;
    qreal _maximumHeight = 930;
    QPointer<QQuickItem> _watched;
};

} // namespace tamzo::Engine
