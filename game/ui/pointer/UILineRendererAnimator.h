#pragma once

#include "engine/core/Color.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "framework/addons/QueueProcessor.h"
#include "game/ui/widgets/UILine.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace tamzo::UI {

/// Fills a line of points (a ring of 20 or a bar of 8) step by step, one queued step at a time, moving a
/// head from point to point so the line grows or shrinks along its own path, and blends its colour.
class UILineRendererAnimator : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rect MEMBER _rect REQUIRED)
    Q_PROPERTY(tamzo::UI::UILine* lineRenderer MEMBER _lineRenderer REQUIRED)
    Q_PROPERTY(tamzo::UI::UILineRendererAnimator::DrawMode drawMode MEMBER _drawMode)

public:
    enum class DrawMode
    {
        Circle = 0,
        Line = 1
    };
    Q_ENUM(DrawMode)

    struct AnimateQueue
    {
        float Duration = 0.0F;
        float FillAmount = 0.0F;
        Engine::Color Color;
    };

    explicit UILineRendererAnimator(QObject* parent = nullptr);

    void ReDraw(DrawMode mode);
    void Animate(float fillAmount, Engine::Color color, float duration);
    /// Drops the pending steps and stops the running fill where it is. The stopped step never ends, so
    /// no further step runs until the next `ReDraw`.
    void Stop();

    [[nodiscard]] float FillAmount() const { return _currentFill; }
    void SetFillAmount(float fill);
    [[nodiscard]] int PointsCount() const { return pointsCount; }

protected:
    void Start() override;

private:
    void Draw();
    void RunStep(AnimateQueue step);
    void ApplyColor(Engine::Color color);
    void FillAtOnce(float fill);
    Engine::Task<void> FillOverTime(float fill, float duration);

    std::unique_ptr<Addons::QueueProcessor<AnimateQueue>> _queueProcessor;
    std::vector<QPointF> linePoints;
    int pointsCount = 0;
    Engine::Task<void> _colorMotion;
    /// The running fill; cleared to stop it.
    Engine::Lifetime _fillMotion;
    QPointer<QQuickItem> _rect;
    QPointer<UILine> _lineRenderer;
    DrawMode _drawMode = DrawMode::Circle;
    float _currentFill = 1.0F;
};

} // namespace tamzo::UI
