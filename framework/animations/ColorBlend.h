#pragma once

#include "engine/core/Tween.h"

#include <QColor>

namespace tamzo::Animations {

/// A colour between two, channel by channel, alpha included.
inline QColor Blend(const QColor& from, const QColor& to, float t)
{
    return QColor::fromRgbF(Engine::Lerp(from.redF(), to.redF(), t),
        Engine::Lerp(from.greenF(), to.greenF(), t), Engine::Lerp(from.blueF(), to.blueF(), t),
        Engine::Lerp(from.alphaF(), to.alphaF(), t));
}

} // namespace tamzo::Animations
