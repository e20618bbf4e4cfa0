#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamzo::Engine {

float Evaluate(Ease ease, float t)
{
    t = std::clamp(t, 0.0F, 1.0F);
    constexpr float back = 1.70158F;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0F - (1.0F - t) * (1.0F - t);
    case Ease::InOutQuad:
        return t < 0.5F ? 2.0F * t * t : 1.0F - std::pow(-2.0F * t + 2.0F, 2.0F) / 2.0F;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0F - std::pow(1.0F - t, 3.0F);
    case Ease::InOutCubic:
        return t < 0.5F ? 4.0F * t * t * t : 1.0F - std::pow(-2.0F * t + 2.0F, 3.0F) / 2.0F;
    case Ease::OutBack:
        return 1.0F + (back + 1.0F) * std::pow(t - 1.0F, 3.0F) + back * std::pow(t - 1.0F, 2.0F);
    case Ease::InBack:
        return (back + 1.0F) * t * t * t - back * t * t;
    case Ease::OutElastic: {
        if (t == 0.0F || t == 1.0F)
            return t;
        constexpr float c4 = 2.0F * std::numbers::pi_v<float> / 3.0F;
        return std::pow(2.0F, -10.0F * t) * std::sin((t * 10.0F - 0.75F) * c4) + 1.0F;
    }
    case Ease::OutBounce: {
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
    case Ease::InOutSine:
        return -(std::cos(std::numbers::pi_v<float> * t) - 1.0F) / 2.0F;
    case Ease::InSine:
        return 1.0F - std::cos(t * std::numbers::pi_v<float> / 2.0F);
    case Ease::OutSine:
        return std::sin(t * std::numbers::pi_v<float> / 2.0F);
    }
    return t;
}

Task<void> Tween(double duration, Ease ease, std::function<void(float)> apply, Clock clock)
{
    if (duration <= 0.0) {
        apply(1.0F);
        co_return;
    }
    auto& loop = FrameLoop::Current();
    const double start = loop.Now(clock);
    apply(Evaluate(ease, 0.0F));
    while (true) {
        co_await NextFrame();
        const double t = (loop.Now(clock) - start) / duration;
        if (t >= 1.0) {
            apply(1.0F);
            co_return;
        }
        apply(Evaluate(ease, static_cast<float>(t)));
    }
}

} // namespace tamzo::Engine
