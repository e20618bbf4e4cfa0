#include "framework/ui/StateSlider.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/scene/RectTransform.h"
#include "framework/animations/ColorBlend.h"

#include <algorithm>

namespace tamzo::UI {

StateSlider::StateSlider(QObject* parent)
    : Behaviour(parent)
{ }

StateSlider::~StateSlider() = default;

void StateSlider::Initialize(int positionsCount)
{
    if (!_stateBackground || !_stateIndicator || positionsCount <= 0)
        return;
    const qreal bw = _stateBackground->width();
    const qreal bh = _stateBackground->height();
    if (!_dontSetSize) {
        if (_axis == Axis::X)
            _stateIndicator->setSize({bw / positionsCount, bh});
        else
            _stateIndicator->setSize({bw, bh / positionsCount});
    }
    if (_positionsOverride)
        return;
    const qreal iw = _stateIndicator->width();
    const qreal ih = _stateIndicator->height();
    _statePositions.clear();
    for (int i = 0; i < positionsCount; ++i) {
        if (_axis == Axis::X)
            _statePositions << QPointF(iw / 2 - bw / 2 + iw * i, 0);
        else
            _statePositions << QPointF(0, ih / 2 - bh / 2 + ih * i);
    }
    emit changed();
}

void StateSlider::SetState(int position)
{
    if (_stateAnimator && !_isStateActive)
        _stateAnimator->PlayFrom(0);
    if (_statePositions.isEmpty())
        return;
    const int last = static_cast<int>(_statePositions.size()) - 1;
    if (position < 0 || position > last) {
        position = std::clamp(position, 0, last);
        Engine::Log::Warning(QStringLiteral("State position of %1 is %2 out of range!")
                                 .arg(objectName())
                                 .arg(position)
                                 .toStdString());
    }
    if (_changeColorOnSwitch && _stateImage && position < _stateColors.size()) {
        const auto from = _stateImage->property("color").value<QColor>();
        const QColor goal = _stateColors[position];
        _colorMotion.Start(
            _duration, Engine::Ease::InOutSine, Engine::Clock::Scaled,
            [image = _stateImage, from, goal](float t) {
                if (image)
                    image->setProperty("color", Animations::Blend(from, goal, t));
            },
            nullptr);
    }
    if (!_stateIndicator)
        return;
    const QPointF from = Engine::RectTransform(_stateIndicator).LocalPosition();
    const QPointF goal = _statePositions[position];
    _motion.Start(
        _duration, Engine::Ease::InOutSine, Engine::Clock::Scaled,
        [indicator = _stateIndicator, from, goal](float t) {
            if (indicator)
                Engine::RectTransform(indicator).SetLocalPosition(from + (goal - from) * t);
        },
        nullptr);
}

} // namespace tamzo::UI
