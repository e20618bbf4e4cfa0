/*
 * Clamps the fill fraction and signals only real changes.
 */
#include "engine/scene/FilledImage.h"

#include <algorithm>

namespace tamzo::Engine {

void FilledImage::SetFillAmount(qreal amount)
{
    amount = std::clamp(amount, 0.0, 1.0);
    // Shifted by 1 because qFuzzyCompare does not work near 0.
    if (qFuzzyCompare(amount + 1.0, _fillAmount + 1.0))
        return;
    _fillAmount = amount;
    emit fillAmountChanged();
}

} // namespace tamzo::Engine
