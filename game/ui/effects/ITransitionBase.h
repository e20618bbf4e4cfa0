#pragma once

#include "engine/core/Callback.h"
#include "game/ui/effects/TransitionConfigBaseSO.h"

namespace tamzo::UI {

/// A full-screen transition that plays from a settings asset.
class ITransitionBase
{
public:
    virtual ~ITransitionBase() = default;
    virtual void PlayTransition(TransitionConfigBaseSO* transitionConfig, bool ignoreTimescale) = 0;
    virtual void PlayTransition(
        TransitionConfigBaseSO* transitionConfig, Engine::Callback<> onTransitionEnd, bool ignoreTimescale)
        = 0;
};

} // namespace tamzo::UI
