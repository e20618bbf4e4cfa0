#pragma once

#include "engine/scene/Behaviour.h"

#include <QColor>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// Colours the graphic it sits on with a two-colour gradient, replacing the graphic's own colour.
///
/// Along the gradient's axis (bottom to top for vertical, left to right for horizontal) the colour is
/// the end colour up to `offset`, then blends towards the start colour, which the far edge reaches only
/// when `offset` is 0. The graphic is anything with a gradient, such as a rectangle.
class ImageGradient : public tamzo::Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ImageGradient::Type gradientType MEMBER GradientType NOTIFY changed)
    Q_PROPERTY(float offset MEMBER Offset NOTIFY changed)
    Q_PROPERTY(QColor startColor READ GetStartColor WRITE SetStartColor NOTIFY changed)
    Q_PROPERTY(QColor endColor READ GetEndColor WRITE SetEndColor NOTIFY changed)

public:
    enum class Type
    {
        Vertical,
        Horizontal
    };
    Q_ENUM(Type)

    explicit ImageGradient(QObject* parent = nullptr);
    ~ImageGradient() override;

    Type GradientType = Type::Vertical;
    float Offset = 0.0F;
    QColor StartColor = QColor(255, 255, 255, 255);
    QColor EndColor = QColor(0, 0, 0, 255);

    [[nodiscard]] QColor GetStartColor() const { return StartColor; }
    void SetStartColor(const QColor& color);
    [[nodiscard]] QColor GetEndColor() const { return EndColor; }
    void SetEndColor(const QColor& color);

    /// Stores both colours and draws the graphic again with them.
    Q_INVOKABLE void UpdateColors(const QColor& startColor, const QColor& endColor);

    /// The colour at `along`, 0 at the axis's start (the bottom, or the left) and 1 at its end, each
    /// 8-bit channel cut to a whole number.
    [[nodiscard]] QColor ColorAt(double along) const;

signals:
    void changed();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rebuild();

    QObject* _gradient = nullptr;
};
