/*
 * Turns the pointer's angle around a centre into a whole number within a range. Open resets the
 * dial and stores the callback, OnPointerDown starts a per-frame reading of the last pointer
 * position, and OnPointerUp stops it. Each reading becomes a fill that SetFill checks and
 * ApplyFill turns into drawing, value and text. The fill runs against the value: 1 is the start of
 * the range and 0 its end.
 */
#include "game/ui/pointer/RoundChooser.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Rounding.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/RectTransform.h"
#include "framework/addons/Extensions.h"
#include "game/ui/widgets/Labels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamzo::Gameplay {

using Addons::Extensions;
using UI::UILineDrawer;

RoundChooser::RoundChooser(QObject* parent)
    : Behaviour(parent)
{ }

void RoundChooser::Start()
{
    const auto& pointer = Engine::Pointer::Shared();
    // Events only record the position; the dial reads it on its next frame. Before Initialize
    // supplies an item nothing is recorded.
    auto store = [this](QPointF world) {
        if (_camera)
            _lastPointPosition = world;
    };
    pointer.Pressed().Subscribe(this, store);
    pointer.Moved().Subscribe(this, store);
}

void RoundChooser::Initialize(QQuickItem* camera)
{
    _camera = camera;
}

void RoundChooser::Open(RoundChooserData data, Engine::Callback<RoundChooserResult> onResult)
{
    // The data must be in place before ApplyFill, which computes the first value from its range.
    _data = std::move(data);
    _onResult = std::move(onResult);
    UI::SetText(_actionTextTmp, _data.ActionText);
    // A reopened dial always starts at its beginning, whatever it was turned to last.
    _previousFill = 1.0F;
    ApplyFill(1.0F);
    if (_panelAnimator)
        _panelAnimator->setVisible(true);
}

void RoundChooser::OnPointerDown()
{
    // A second press without a release keeps the running update instead of starting another.
    if (_isActive)
        return;
    _isActive = true;
    // Every frame whatever the clock does: the dial is turned while the game stands still.
    _updater
        = Engine::FrameLoop::Current().OnUpdate([this](double) { UpdateDial(); }, Engine::Clock::Unscaled);
}

void RoundChooser::OnPointerUp()
{
    if (!_isActive)
        return;
    _isActive = false;
    _updater.Dispose();
}

void RoundChooser::UpdateDial()
{
    if (!_lineDrawerTransform)
        return;
    QPointF direction = _lastPointPosition - Engine::RectTransform(_lineDrawerTransform).WorldPosition();
    const double length = std::hypot(direction.x(), direction.y());
    direction = length < 1e-5 ? QPointF() : direction / length;
    // Measured from the +y axis and wrapped into 0 to 360. A pointer along +x gives 0 - 90 + 360 =
    // 270 degrees, a fill of 0.75 and so a quarter of the range. A pointer on the centre itself
    // reads the same way.
    double angle = std::atan2(direction.y(), direction.x()) * 180.0 / std::numbers::pi - 90.0;
    if (angle < 0.0)
        angle += 360.0;
    SetFill(static_cast<float>(angle / 360.0));
}

void RoundChooser::SetFill(float fill)
{
    fill = std::clamp(fill, 0.0F, 1.0F);
    // Across the top of the dial in one step: the finger went past the end, not round it.
    if ((fill <= 0.25F && _previousFill > 0.75F) || (fill >= 0.75F && _previousFill < 0.25F))
        return;
    ApplyFill(fill);
}

void RoundChooser::ApplyFill(float fill)
{
    if (_lineDrawer)
        _lineDrawer->SetFill(fill, UILineDrawer::FillType::StartFill, UI::ToColors(_colorArray), 0.25F);
    _previousFill = fill;
    UI::SetText(_valueTextTmp, QString());
    // With a range of 0 to 480 a fill of 0.75 gives 0.25 * 480 = 120. Halves go to the even
    // neighbour, so 2.5 becomes 2.
    const double range = _data.Range.y() - _data.Range.x();
    _value = static_cast<int>(
        Engine::RoundToEven(_data.Range.x() + std::clamp(1.0F - fill, 0.0F, 1.0F) * range));
    emit valueChanged();

    std::string text = _data.IsApproximate ? "~ " : "";
    // With the format None neither branch runs, and the label holds at most the approximation
    // mark.
    if (_data.FormatAs == Format::Money) {
        text += Extensions::FormatAsMoney(_value) + " " + UI::Localized(_moneyString);
    } else if (_data.FormatAs == Format::Time) {
        // The unit follows the value: 45 takes the minute word, 60 already the hour word.
        text += Extensions::FormatAsHours(_value) + " "
            + UI::Localized(_value < 60 ? _minuteString : _hourString);
    }
    UI::SetText(_valueTextTmp, text);
}

// The value is passed on cancelling too, so the receiver must look at the result flag. Hiding
// comes first, so a callback that opens the dial again leaves it visible.
void RoundChooser::Close(bool result)
{
    if (_panelAnimator)
        _panelAnimator->setVisible(false);
    _onResult(RoundChooserResult {_value, result});
}

} // namespace tamzo::Gameplay
