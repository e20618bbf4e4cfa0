/*
 * Draws a ring or a bar as a row of points and animates how much of it is filled. Draw lays the
 * points out and keeps a copy of their places. A partial fill moves the points past its head onto
 * the head, so the unfilled part has no length. Animate queues steps and RunStep carries them out
 * one after another, each calling Continue on the queue when it is finished. The current fill
 * carries over from step to step and decides the direction of the next one.
 */
#include "game/ui/pointer/UILineRendererAnimator.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "framework/addons/Extensions.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamzo::UI {

using Addons::Extensions;

UILineRendererAnimator::UILineRendererAnimator(QObject* parent)
    : Behaviour(parent)
{ }

void UILineRendererAnimator::Start()
{
    Draw();
}

void UILineRendererAnimator::SetFillAmount(float fill)
{
    // Changes the stored amount without moving a point; the next step starts from it.
    _currentFill = std::clamp(fill, 0.0F, 1.0F);
}

void UILineRendererAnimator::ReDraw(DrawMode mode)
{
    _drawMode = mode;
    Draw();
}

void UILineRendererAnimator::Draw()
{
    if (!_lineRenderer || !_rect)
        return;
    const qreal w = _rect->width();
    const qreal h = _rect->height();
    std::vector<UILine::Point> points;
    if (_drawMode == DrawMode::Circle) {
        // Twenty points, 18 degrees apart, from +y toward -x. The last lies at 342 degrees and
        // does not repeat the first.
        const qreal radius = std::min(w, h) / 2.3;
        for (int i = 0; i < 20; ++i) {
            const double angle = 2.0 * std::numbers::pi * i / 20.0;
            points.push_back(
                {{-radius * std::sin(angle), radius * std::cos(angle)}, {}, {}, false, false, radius / 10.0});
        }
    } else {
        // Eight points centred on 0, pulled in by the line's width at both ends. A rectangle of
        // 200 by 20 gives a width of 10 and points from -90 to 90.
        const qreal width = h * 0.5;
        for (int i = 0; i < 8; ++i) {
            const qreal d = i / 7.0;
            points.push_back({{(2.0 * d - 1.0) * (w / 2.0 - width), 0.0}, {}, {}, false, false, width});
        }
    }
    _lineRenderer->SetPoints(points);
    pointsCount = static_cast<int>(points.size());
    // Filling overwrites the renderer's positions, so the full layout is kept here to fill from
    // and to restore.
    linePoints.clear();
    for (const auto& point : points)
        linePoints.push_back(point.position);
    // A running fill holds a raw pointer to the old processor, so it is cleared before that
    // processor is replaced. The new one starts with an empty queue.
    _fillMotion.Clear();
    _queueProcessor = std::make_unique<Addons::QueueProcessor<AnimateQueue>>(
        [this](AnimateQueue step) { RunStep(step); });
}

void UILineRendererAnimator::Animate(float fillAmount, Engine::Color color, float duration)
{
    // The queue exists only after a Draw that had both items; a step requested earlier is dropped.
    if (_queueProcessor)
        _queueProcessor->Play({duration, std::clamp(fillAmount, 0.0F, 1.0F), color});
}

// Drops the waiting steps before ending the current fill. The points stay where the fill had
// brought them.
void UILineRendererAnimator::Stop()
{
    if (!_queueProcessor)
        return;
    while (!_queueProcessor->Queue.empty())
        _queueProcessor->Queue.pop();
    _fillMotion.Clear();
}

void UILineRendererAnimator::ApplyColor(Engine::Color color)
{
    if (!_lineRenderer)
        return;
    // The plain colour goes to the end of the gradient, where RunStep reads it back as the
    // starting colour of the next blend.
    _lineRenderer->SetGradient(
        Extensions::ToQColor(Extensions::MaxAlpha(Extensions::MakeDarker(color, 1.5F))),
        Extensions::ToQColor(Extensions::MaxAlpha(color)));
}

void UILineRendererAnimator::RunStep(AnimateQueue step)
{
    auto* processor = _queueProcessor.get();
    // A step to the present amount is passed over whole, its colour included. Exact comparison
    // works because a finished fill stores its target and not a sum of small steps.
    if (step.FillAmount == _currentFill) {
        processor->Continue();
        return;
    }
    // Lets go of the previous blend first, so that two of them do not write the colour in turn.
    _colorMotion = {};
    if (step.Duration == 0.0F) {
        ApplyColor(step.Color);
    } else if (_lineRenderer) {
        const Engine::Color from = Extensions::FromQColor(_lineRenderer->EndColor());
        _colorMotion
            = Engine::Tween(step.Duration, Engine::Ease::OutSine, [this, from, to = step.Color](float t) {
                  ApplyColor({Engine::Lerp(from.r, to.r, t), Engine::Lerp(from.g, to.g, t),
                      Engine::Lerp(from.b, to.b, t), Engine::Lerp(from.a, to.a, t)});
              });
    }
    // A zero duration must not reach FillOverTime, where the segment time would be 0 and the first
    // progress 0 / 0.
    if (step.Duration != 0.0F && IsActiveInHierarchy()) {
        Engine::Spawn(_fillMotion, FillOverTime(step.FillAmount, step.Duration));
    } else {
        FillAtOnce(step.FillAmount);
        processor->Continue();
    }
}

void UILineRendererAnimator::FillAtOnce(float fill)
{
    if (_lineRenderer && pointsCount > 0) {
        // With 20 points and a fill of 0.5, k is floor(9.5) = 9: points 0 to 9 take their own
        // places and 10 to 19 gather on point 9. A fill of 0 puts all of them on the first point.
        const int k = static_cast<int>(std::floor(static_cast<float>(pointsCount - 1) * fill));
        for (int i = 0; i < pointsCount; ++i)
            _lineRenderer->SetPosition(
                static_cast<std::size_t>(i), linePoints[static_cast<std::size_t>(std::min(i, k))]);
    }
    _currentFill = std::clamp(fill, 0.0F, 1.0F);
}

Engine::Task<void> UILineRendererAnimator::FillOverTime(float fill, float duration)
{
    auto* processor = _queueProcessor.get();
    const int last = pointsCount - 1;
    const int start = static_cast<int>(std::floor(_currentFill * static_cast<float>(last)));
    const int end = static_cast<int>(std::floor(fill * static_cast<float>(last)));
    // Filling 20 points from 0 to 1 goes from index 0 to 19, so a duration of 2 seconds gives 0.1
    // per segment. The added 1 keeps the divisor above zero when both amounts fall on the same
    // point.
    const double segment = duration / static_cast<float>(std::abs(start - end) + 1);
    float unused = 0.0F;
    auto text = [](float value) { return QString::number(value, 'g', 7).toStdString(); };
    // The two offsets serve the log alone; modf has to store the whole part somewhere, hence the
    // spare variable.
    Engine::Log::Info("Fill: " + text(_currentFill) + " | Start: " + std::to_string(start)
        + " | End: " + std::to_string(end)
        + " | Start Offset: " + text(std::modf(_currentFill * static_cast<float>(pointsCount), &unused))
        + " | End Offset: " + text(std::modf(fill * static_cast<float>(pointsCount), &unused)));

    auto& loop = Engine::FrameLoop::Current();
    const bool filling = _currentFill < fill;
    const int step = filling ? 1 : -1;
    // Walks toward the target point in either direction. Going from 0.50 to 0.52 of 20 points,
    // both ends are index 9, so nothing moves and only the stored amount changes.
    for (int i = start; filling ? i < end : i > end; i += step) {
        const QPointF from = linePoints[static_cast<std::size_t>(i)];
        const int next = i + step;
        const QPointF to = linePoints[static_cast<std::size_t>(next)];
        const double began = loop.Now(Engine::Clock::Scaled);
        while (true) {
            // Timed on the scaled clock from the segment's own start. The clamp lands the head
            // exactly on the next point even after a long frame.
            const double t = std::clamp((loop.Now(Engine::Clock::Scaled) - began) / segment, 0.0, 1.0);
            const QPointF head = from + (to - from) * t;
            // Filling moves every point past i onto the head; emptying moves i and everything after it.
            for (int p = filling ? i + 1 : i; p < pointsCount; ++p)
                _lineRenderer->SetPosition(static_cast<std::size_t>(p), head);
            // Tested after the points are placed and before waiting, so the segment's end is drawn
            // and the next segment begins in the same frame.
            if (t >= 1.0)
                break;
            co_await Engine::NextFrame();
        }
    }
    // Stored before Continue, because the next step compares its target with this amount.
    _currentFill = std::clamp(fill, 0.0F, 1.0F);
    processor->Continue();
}

} // namespace tamzo::UI
