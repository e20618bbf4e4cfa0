#pragma once

#include "game/model/config/Picture.h"

#include <QtCore/QObject>

#include <vector>

namespace tamzo::AbstractConfigs {

/// A plain list of pictures that a screen reads by index; each screen says what its indexes mean.
class SpriteArraySO
{
    Q_GADGET

public:
    std::vector<GameData::Picture> Array;

    template <typename V> void Fields(V& v) { v("Array", Array); }
};

} // namespace tamzo::AbstractConfigs
