/*
 * Turns elapsed time into eased progress. `Evaluate` is a pure function from a curve and a
 * position to a value, built on a few shared helpers for the power and bounce curves. `Tween` is a
 * coroutine that reads the frame loop's clock once per frame, passes the position through
 * `Evaluate` and hands the outcome to the caller's function.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamzo::Engine {

namespace {
constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, joined where each reaches 1. The first starts at 0, the
// others dip to 0.75, 0.9375 and 0.984375, each less deep than the one before. At the first joint,
// t = 1 / 2.75, the value is 7.5625 / 7.5625 = 1, and the second parabola gives 0.25 + 0.75 = 1
// there too.
float OutBounceOf(float t)
{
    constexpr float n1 = 7.5625F;
    constexpr float d1 = 2.75F;
    if (t < 1.0F / d1)
        return n1 * t * t;
    if (t < 2.0F / d1) {
        t -= 1.5F / d1;
        return n1 * t * t + 0.75F;
    }
    if (t < 2.5F / d1) {
        t -= 2.25F / d1;
        return n1 * t * t + 0.9375F;
    }
    t -= 2.625F / d1;
    return n1 * t * t + 0.984375F;
}

/// In, out and in-out of the power curve t^n.
float InPower(float t, float n)
{
    return std::pow(t, n);
}
float OutPower(float t, float n)
{
    return 1.0F - std::pow(1.0F - t, n);
}
float InOutPower(float t, float n)
{
    // The factor 2^(n-1) makes both halves meet at 0.5. With n = 2, t = 0.25 gives 2 * 0.0625 =
    // 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5F ? std::pow(2.0F, n - 1.0F) * std::pow(t, n) : 1.0F - std::pow(-2.0F * t + 2.0F, n) / 2.0F;
}
} // namespace

float Evaluate(Ease ease, float t)
{
    // Clamping also keeps the square roots of the circular curves from getting a negative operand.
    t = std::clamp(t, 0.0F, 1.0F);
    constexpr float back = 1.70158F;
    constexpr float backInOut = back * 1.525F;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return InPower(t, 2.0F);
    case Ease::OutQuad:
        return OutPower(t, 2.0F);
    case Ease::InOutQuad:
        return InOutPower(t, 2.0F);
    case Ease::InCubic:
        return InPower(t, 3.0F);
    case Ease::OutCubic:
        return OutPower(t, 3.0F);
    case Ease::InOutCubic:
        return InOutPower(t, 3.0F);
    case Ease::InQuart:
        return InPower(t, 4.0F);
    case Ease::OutQuart:
        return OutPower(t, 4.0F);
    case Ease::InOutQuart:
        return InOutPower(t, 4.0F);
    case Ease::InQuint:
        return InPower(t, 5.0F);
    case Ease::OutQuint:
        return OutPower(t, 5.0F);
    case Ease::InOutQuint:
        return InOutPower(t, 5.0F);
    case Ease::InSine:
        return 1.0F - std::cos(t * Pi / 2.0F);
    case Ease::OutSine:
        return std::sin(t * Pi / 2.0F);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1.0F) / 2.0F;
    case Ease::InExpo:
        // The formula alone would give 2^-10, about 0.001, at t = 0, so the end is set exactly;
        // the other exponential curves treat their ends likewise.
        return t == 0.0F ? 0.0F : std::pow(2.0F, 10.0F * t - 10.0F);
    case Ease::OutExpo:
        return t == 1.0F ? 1.0F : 1.0F - std::pow(2.0F, -10.0F * t);
    case Ease::InOutExpo:
        if (t == 0.0F || t == 1.0F)
            return t;
        return t < 0.5F ? std::pow(2.0F, 20.0F * t - 10.0F) / 2.0F
                        : (2.0F - std::pow(2.0F, -20.0F * t + 10.0F)) / 2.0F;
    case Ease::InCirc:
        return 1.0F - std::sqrt(1.0F - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0F - (t - 1.0F) * (t - 1.0F));
    case Ease::InOutCirc:
        return t < 0.5F ? (1.0F - std::sqrt(1.0F - 4.0F * t * t)) / 2.0F
                        : (std::sqrt(1.0F - std::pow(-2.0F * t + 2.0F, 2.0F)) + 1.0F) / 2.0F;
    case Ease::OutBack:
        // Passes its target before settling: t = 0.5 gives about 1 - 0.338 + 0.425 = 1.088.
        // Whatever receives the value must cope with results outside 0..1, as with the other back
        // and elastic curves.
        return 1.0F + (back + 1.0F) * std::pow(t - 1.0F, 3.0F) + back * std::pow(t - 1.0F, 2.0F);
    case Ease::InBack:
        return (back + 1.0F) * t * t * t - back * t * t;
    case Ease::InOutBack:
        return t < 0.5F
            ? (std::pow(2.0F * t, 2.0F) * ((backInOut + 1.0F) * 2.0F * t - backInOut)) / 2.0F
            : (std::pow(2.0F * t - 2.0F, 2.0F) * ((backInOut + 1.0F) * (t * 2.0F - 2.0F) + backInOut) + 2.0F)
                / 2.0F;
    case Ease::InElastic: {
        if (t == 0.0F || t == 1.0F)
            return t;
        constexpr float c4 = 2.0F * Pi / 3.0F;
        return -std::pow(2.0F, 10.0F * t - 10.0F) * std::sin((t * 10.0F - 10.75F) * c4);
    }
    case Ease::OutElastic: {
        if (t == 0.0F || t == 1.0F)
            return t;
        constexpr float c4 = 2.0F * Pi / 3.0F;
        return std::pow(2.0F, -10.0F * t) * std::sin((t * 10.0F - 0.75F) * c4) + 1.0F;
    }
    case Ease::InOutElastic: {
        if (t == 0.0F || t == 1.0F)
            return t;
        constexpr float c5 = 2.0F * Pi / 4.5F;
        return t < 0.5F
            ? -(std::pow(2.0F, 20.0F * t - 10.0F) * std::sin((20.0F * t - 11.125F) * c5)) / 2.0F
            : (std::pow(2.0F, -20.0F * t + 10.0F) * std::sin((20.0F * t - 11.125F) * c5)) / 2.0F + 1.0F;
    }
    case Ease::InBounce:
        // The in curve is the out curve turned around in both time and value; the in-out form
        // squeezes one of each into half the range.
        return 1.0F - OutBounceOf(1.0F - t);
    case Ease::OutBounce:
        return OutBounceOf(t);
    case Ease::InOutBounce:
        return t < 0.5F ? (1.0F - OutBounceOf(1.0F - 2.0F * t)) / 2.0F
                        : (1.0F + OutBounceOf(2.0F * t - 1.0F)) / 2.0F;
    }
    // Reached only by a value that is none of the enumerators, which then behaves as linear.
    return t;
}

// The parameters are taken by value because the coroutine keeps using them after the call has
// returned.
Task<void> Tween(double duration, Ease ease, std::function<void(float)> apply, Clock clock)
{
    // Completes inside the call without touching the frame loop, and keeps zero out of the
    // division below.
    if (duration <= 0.0) {
        apply(1.0F);
        co_return;
    }
    // This reference is held across the waits, so the loop has to outlive the tween.
    auto& loop = FrameLoop::Current();
    const double start = loop.Now(clock);
    apply(Evaluate(ease, 0.0F));
    while (true) {
        co_await NextFrame();
        // Progress comes from the start time, not from summed frame steps, so a long frame skips
        // ahead without drift: 0.5 s into a 2 s tween is 0.25.
        const double t = (loop.Now(clock) - start) / duration;
        if (t >= 1.0) {
            apply(1.0F);
            co_return;
        }
        apply(Evaluate(ease, static_cast<float>(t)));
    }
}

} // namespace tamzo::Engine
