/*
 * Translates the ease stored in a state into the engine's curve, which MovePattern::Tween asks for
 * each time it starts a timed move.
 */
#include "framework/animations/TweenableValue.h"

namespace tamzo::Animations {

// Matches the curves by name instead of casting the number, so the order of the engine's enum does
// not matter and the authored numbering can stay fixed.
Engine::Ease TweenableValue::CurveOf(EaseType ease)
{
    using E = Engine::Ease;
    // Having no default label lets compilers that check enum switches warn when a new ease is left
    // out.
    switch (ease) {
    case EaseType::Linear:
    case EaseType::Custom:
        return E::Linear;
    case EaseType::InSine:
        return E::InSine;
    case EaseType::OutSine:
        return E::OutSine;
    case EaseType::InOutSine:
        return E::InOutSine;
    case EaseType::InQuad:
        return E::InQuad;
    case EaseType::OutQuad:
        return E::OutQuad;
    case EaseType::InOutQuad:
        return E::InOutQuad;
    case EaseType::InCubic:
        return E::InCubic;
    case EaseType::OutCubic:
        return E::OutCubic;
    case EaseType::InOutCubic:
        return E::InOutCubic;
    case EaseType::InQuart:
        return E::InQuart;
    case EaseType::OutQuart:
        return E::OutQuart;
    case EaseType::InOutQuart:
        return E::InOutQuart;
    case EaseType::InQuint:
        return E::InQuint;
    case EaseType::OutQuint:
        return E::OutQuint;
    case EaseType::InOutQuint:
        return E::InOutQuint;
    case EaseType::InExpo:
        return E::InExpo;
    case EaseType::OutExpo:
        return E::OutExpo;
    case EaseType::InOutExpo:
        return E::InOutExpo;
    case EaseType::InCirc:
        return E::InCirc;
    case EaseType::OutCirc:
        return E::OutCirc;
    case EaseType::InOutCirc:
        return E::InOutCirc;
    // Elastic and back curves, as usually defined, leave the range 0 to 1 on the way, so a move
    // can overshoot its goal before settling.
    case EaseType::InElastic:
        return E::InElastic;
    case EaseType::OutElastic:
        return E::OutElastic;
    case EaseType::InOutElastic:
        return E::InOutElastic;
    case EaseType::InBack:
        return E::InBack;
    case EaseType::OutBack:
        return E::OutBack;
    case EaseType::InOutBack:
        return E::InOutBack;
    case EaseType::InBounce:
        return E::InBounce;
    case EaseType::OutBounce:
        return E::OutBounce;
    case EaseType::InOutBounce:
        return E::InOutBounce;
    }
    // Reached only by a number outside the enum, such as 40 cast to EaseType; it moves evenly.
    return E::Linear;
}

} // namespace tamzo::Animations
