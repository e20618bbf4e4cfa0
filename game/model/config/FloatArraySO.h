#pragma once

#include <QtCore/QObject>

#include <vector>

namespace tamzo::AbstractConfigs {

/// A plain list of numbers that a screen reads by index; each screen says what its indexes mean.
class FloatArraySO
{
    Q_GADGET

public:
    std::vector<float> Array;

    template <typename V> void Fields(V& v) { v("Array", Array); }
};

} // namespace tamzo::AbstractConfigs
