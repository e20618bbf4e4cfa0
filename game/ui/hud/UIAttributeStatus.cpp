/*
 * Turns a signed rate into arrow visibility, rotation and colour. The size of the rate is looked
 * up in the thresholds to give an index, and SetStatus() lights the arrows up to that index. A
 * rate of 0 takes its own path and returns before either step.
 */
#include "game/ui/hud/UIAttributeStatus.h"

#include "engine/scene/RectTransform.h"
#include "framework/addons/Extensions.h"

#include <algorithm>
#include <cmath>

namespace tamzo::UI {

UIAttributeStatus::UIAttributeStatus(QObject* parent)
    : Behaviour(parent)
{ }

void UIAttributeStatus::SetStatusByCharacteristicsPerMinuteInfluence(float rate)
{
    if (rate == 0.0F) {
        if (_hasIcon)
            Addons::Extensions::SetColorAlpha(_icon, 0.25F);
        for (auto* arrow : _arrows) {
            if (arrow != nullptr)
                arrow->setVisible(false);
        }
        return;
    }
    if (_hasIcon)
        Addons::Extensions::SetColorAlpha(_icon, 1.0F);
    SetStatus(rate > 0.0F, GetCharacteristicStatusPerMinuteInfluence(rate));
}

// The first threshold above the size wins, so the list has to ascend. With thresholds 1, 2 and 4,
// a rate of -2.5 gives 2; a size that reaches the last one gives the list's length.
int UIAttributeStatus::GetCharacteristicStatusPerMinuteInfluence(float rate) const
{
    const float size = std::fabs(rate);
    for (int i = 0; i < _attributeThresholds.size(); ++i) {
        if (size < static_cast<float>(_attributeThresholds[i]))
            return i;
    }
    return static_cast<int>(_attributeThresholds.size());
}

void UIAttributeStatus::SetStatus(bool rising, int count)
{
    const int c = std::clamp(count, 0, static_cast<int>(_arrows.size()));
    // Arrows beyond the shorter of the two lists are left as they are.
    const int n = std::min(static_cast<int>(_attributeThresholds.size()), static_cast<int>(_arrows.size()));
    const QColor color = _colors.value(rising ? 0 : 1);
    for (int i = 0; i < n; ++i) {
        QQuickItem* arrow = _arrows[i];
        if (arrow == nullptr)
            continue;
        // The count is the index of the last lit arrow, so 0 still shows one.
        arrow->setVisible(i <= c);
        Engine::RectTransform(arrow).SetLocalRotation(rising ? 180.0 : 0.0);
        arrow->setProperty("color", color);
    }
}

} // namespace tamzo::UI
