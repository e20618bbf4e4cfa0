#pragma once

#include "framework/animations/ColorPattern.h"

namespace tamzo::Animations {

/// Colours a picture or a shape: each state sets its colour.
class ImagePattern : public ColorPattern
{
    Q_OBJECT
    QML_ELEMENT

public:
    using ColorPattern::ColorPattern;

    using MovePattern::Initialize;
    void Initialize(QQuickItem* target, AdditionalSettings* settings)
    {
        ColorPattern::Initialize(target, settings);
    }
    void Copy(const ImagePattern& pattern) { ColorPattern::Copy(pattern); }
};

} // namespace tamzo::Animations
