#pragma once

#include "game/model/config/LocalizedText.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// An item category: its name.
class Category
{
    Q_GADGET

public:
    LocalizedText Name;

    template <typename V> void Fields(V& v) { v("Name", Name); }
};

} // namespace tamzo::GameData
