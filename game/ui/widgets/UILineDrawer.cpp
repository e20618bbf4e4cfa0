/*
 * Gives a UILine its shape, a circle or a straight bar sized from an item, and then drives its
 * ratios and gradient as a fill. The list form of SetFill picks one colour and passes it to the
 * single-colour form, which moves one end of the line and hands the colour to BlendColor. Fill and
 * colour run as separate tweens of equal duration, or are set at once when the duration is zero.
 */
#include "game/ui/widgets/UILineDrawer.h"

#include "engine/core/Tween.h"
#include "framework/addons/Extensions.h"

#include <algorithm>

namespace tamzo::UI {

using Addons::Extensions;

std::vector<Engine::Color> ToColors(const QList<QColor>& colors)
{
    std::vector<Engine::Color> result;
    result.reserve(static_cast<std::size_t>(colors.size()));
    for (const auto& color : colors)
        result.push_back(Extensions::FromQColor(color));
    return result;
}

UILineDrawer::UILineDrawer(QObject* parent)
    : Behaviour(parent)
{ }

QQuickItem* UILineDrawer::ShapeRect() const
{
    // Without an item of its own for the size, the shape is measured from the line itself.
    return _rect ? _rect.data() : static_cast<QQuickItem*>(_ulLine.data());
}

void UILineDrawer::Start()
{
    if (_onStart)
        Draw();
    if (_onRectChanged) {
        if (QQuickItem* rect = ShapeRect()) {
            connect(rect, &QQuickItem::widthChanged, this, &UILineDrawer::Draw);
            connect(rect, &QQuickItem::heightChanged, this, &UILineDrawer::Draw);
        }
    }
}

void UILineDrawer::Draw()
{
    QQuickItem* rect = ShapeRect();
    if (!_ulLine || rect == nullptr)
        return;
    const qreal w = rect->width();
    const qreal h = rect->height();
    std::vector<UILine::Point> points;
    if (_drawType == DrawType::Circle) {
        const qreal r = std::min(w, h) / 2.0;
        // A handle of 4/3 of the radius makes each half circle reach full width at its middle: for
        // r = 30, d is 40, and the curve's midpoint lies at 0.75 * 40 = 30.
        const qreal d = r + r / 3.0;
        const qreal width = r / 10.0;
        // Starts at the top, runs down the left side to the bottom and returns up the right, so a
        // growing end ratio fills anticlockwise.
        points.push_back({{0, r}, {-d, 0}, {}, true, false, width});
        points.push_back({{0, -r}, {d, 0}, {-d, 0}, true, true, width});
        points.push_back({{0, r}, {}, {d, 0}, false, true, width});
    } else {
        // A bar 200 wide and 10 high runs from -100 to 100 with a thickness of 5.
        points.push_back({{-w / 2.0, 0}, {}, {}, false, false, h / 2.0});
        points.push_back({{w / 2.0, 0}, {}, {}, false, false, h / 2.0});
    }
    _ulLine->SetPoints(std::move(points));
    _ulLine->SetAllDirty();
}

void UILineDrawer::setFill(qreal fill, FillType type, const QList<QColor>& colors, qreal duration)
{
    SetFill(static_cast<float>(fill), type, ToColors(colors), static_cast<float>(duration));
}

void UILineDrawer::SetFill(
    float fill, FillType type, const std::vector<Engine::Color>& colors, float duration)
{
    // Two or more colours are blended by the fill, a single one is used as it is, and an empty
    // list keeps the present colour.
    const Engine::Color color = colors.size() >= 2 ? Extensions::Blend(colors, fill)
        : colors.empty()                           ? CurrentColor()
                                                   : colors.front();
    SetFill(fill, type, color, duration);
}

void UILineDrawer::SetFill(float fill, FillType type, Engine::Color color, float duration)
{
    if (!_ulLine || (type != FillType::StartFill && type != FillType::EndFill))
        return;
    const float target = std::clamp(fill, 0.0F, 1.0F);
    const bool start = type == FillType::StartFill;
    const auto current = static_cast<float>(start ? _ulLine->StartRatio() : _ulLine->EndRatio());
    if (current == target)
        return;
    // An inactive object takes the new fill and colour at once instead of animating.
    if (!IsActiveInHierarchy())
        duration = 0.0F;

    auto set = [line = _ulLine, start](float ratio) {
        if (!line)
            return;
        if (start)
            line->SetStartRatio(ratio);
        else
            line->SetEndRatio(ratio);
    };
    if (duration <= 0.0F) {
        _fillMotion = {};
        set(target);
    } else {
        _fillMotion = Engine::Tween(duration, Engine::Ease::OutSine,
            [set, current, target](float t) { set(Engine::Lerp(current, target, t)); });
    }
    // No extra repaint is asked for, since the line's ratio and gradient setters already do so on
    // a change.
    BlendColor(color, duration, false);
}

Engine::Color UILineDrawer::CurrentColor() const
{
    // The end of the gradient carries the colour as given, while the start holds a darker shade,
    // so the end is the one to blend on from.
    return _ulLine ? Extensions::FromQColor(_ulLine->EndColor()) : Engine::Color {};
}

void UILineDrawer::ApplyColor(Engine::Color color)
{
    if (!_ulLine)
        return;
    const Engine::Color start = Extensions::MaxAlpha(Extensions::MakeDarker(color, 1.5F));
    _ulLine->SetGradient(Extensions::ToQColor(start), Extensions::ToQColor(Extensions::MaxAlpha(color)));
}

void UILineDrawer::BlendColor(Engine::Color color, float duration, bool update)
{
    if (!_ulLine)
        return;
    if (duration <= 0.0F) {
        _colorMotion = {};
        ApplyColor(color);
        return;
    }
    const Engine::Color from = CurrentColor();
    _colorMotion = Engine::Tween(duration, Engine::Ease::OutSine, [this, from, color, update](float t) {
        ApplyColor({Engine::Lerp(from.r, color.r, t), Engine::Lerp(from.g, color.g, t),
            Engine::Lerp(from.b, color.b, t), Engine::Lerp(from.a, color.a, t)});
        if (update && _ulLine)
            _ulLine->SetAllDirty();
    });
}

} // namespace tamzo::UI
