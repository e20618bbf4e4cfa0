/*
 * Narrows the colour pattern to labels, leaving the moves to its base.
 */
#pragma once

#include "engine/scene/Label.h"
#include "framework/animations/ColorPattern.h"

namespace tamzo::Animations {

/// Colours a text: each state sets its colour.
class TextColorPattern : public ColorPattern
{
    Q_OBJECT
    QML_ELEMENT

public:
    using ColorPattern::ColorPattern;

    using MovePattern::Initialize;
    void Initialize(Engine::Label* target, AdditionalSettings* settings)
    {
        ColorPattern::Initialize(target, settings);
    }
    // Accepts only another text-colouring pattern, the type CopySameKind has checked for before it
    // calls this.
    void Copy(const TextColorPattern& pattern) { ColorPattern::Copy(pattern); }
};

} // namespace tamzo::Animations
