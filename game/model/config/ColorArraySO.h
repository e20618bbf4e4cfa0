#pragma once

#include "engine/core/Color.h"

#include <QtCore/QObject>

#include <vector>

namespace tamzo::AbstractConfigs {

/// A plain list of colours that a screen reads by index; each screen says what its indexes mean.
class ColorArraySO
{
    Q_GADGET

public:
    std::vector<Engine::Color> Array;

    template <typename V> void Fields(V& v) { v("Array", Array); }
};

} // namespace tamzo::AbstractConfigs
