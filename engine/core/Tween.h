#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"

#include <functional>

namespace tamzo::Engine {

/// Standard easing curves; each maps 0..1 onto 0..1.
enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InBack,
    OutElastic,
    OutBounce,
    InOutSine,
    InSine,
    OutSine,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    InOutElastic,
    InOutBack,
    InBounce,
    InOutBounce
};

float Evaluate(Ease ease, float t);

/// Plays a value from 0 to 1 over `duration` seconds on `clock`, calling `apply` with the eased value
/// every frame and with exactly 1 at the end. The returned task finishes with the tween; destroying it
/// (or the owner it was spawned on) stops the tween where it is.
Task<void> Tween(double duration, Ease ease, std::function<void(float)> apply, Clock clock = Clock::Scaled);

inline float Lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

} // namespace tamzo::Engine
