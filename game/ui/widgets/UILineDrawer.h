#pragma once

#include "engine/core/Color.h"
#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "game/ui/widgets/UILine.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace tamzo::UI {

/// Draws a ring or a bar on a UI line and tweens how much of it shows and its colour.
///
/// A ring runs from the top down the left half and back up the right, so fills grow counter-clockwise
/// from the top; a bar runs from left to right. The gradient always holds a darker shade of the colour
/// at its start and the colour itself at its end.
class UILineDrawer : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::UI::UILine* ulLine MEMBER _ulLine REQUIRED)
    /// The item whose size gives the shape; the line's own item when not set.
    Q_PROPERTY(QQuickItem* rect MEMBER _rect)
    Q_PROPERTY(tamzo::UI::UILineDrawer::DrawType drawType MEMBER _drawType)
    Q_PROPERTY(bool onStart MEMBER _onStart)
    Q_PROPERTY(bool onRectChanged MEMBER _onRectChanged)

public:
    enum class DrawType
    {
        Circle = 0,
        Line = 1
    };
    Q_ENUM(DrawType)
    enum class FillType
    {
        StartFill = 0,
        EndFill = 1
    };
    Q_ENUM(FillType)

    explicit UILineDrawer(QObject* parent = nullptr);

    Q_INVOKABLE void Draw();
    /// Blends the colour from `colors` at the unclamped fill, then fills to the clamped fill.
    void SetFill(float fill, FillType type, const std::vector<Engine::Color>& colors, float duration);
    void SetFill(float fill, FillType type, Engine::Color color, float duration);
    void BlendColor(Engine::Color color, float duration, bool update);

    Q_INVOKABLE void setFill(
        qreal fill, tamzo::UI::UILineDrawer::FillType type, const QList<QColor>& colors, qreal duration);

    [[nodiscard]] UILine* Line() const { return _ulLine; }
    /// The key-1 colour of the gradient: the colour the line shows now.
    [[nodiscard]] Engine::Color CurrentColor() const;

protected:
    void Start() override;

private:
    [[nodiscard]] QQuickItem* ShapeRect() const;
    void ApplyColor(Engine::Color color);

    Engine::Task<void> _colorMotion;
    Engine::Task<void> _fillMotion;
    QPointer<UILine> _ulLine;
    QPointer<QQuickItem> _rect;
    DrawType _drawType = DrawType::Line;
    bool _onStart = true;
    bool _onRectChanged = true;
};

/// Colours of the scene (a QML list of colours) as the rules hold them.
std::vector<Engine::Color> ToColors(const QList<QColor>& colors);

} // namespace tamzo::UI
