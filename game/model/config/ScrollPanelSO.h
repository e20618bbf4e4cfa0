#pragma once

#include "engine/core/Color.h"
#include "game/model/config/LocalizedText.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// The header of a scroll panel: its name, colour and which elements it has.
class ScrollPanelSO
{
    Q_GADGET

public:
    LocalizedText Name;
    Engine::Color Color;
    bool HasSortElement = false;
    bool HasTextElement = false;

    template <typename V> void Fields(V& v)
    {
        v("Name", Name);
        v("Color", Color);
        v("HasSortElement", HasSortElement);
        v("HasTextElement", HasTextElement);
    }
};

} // namespace tamzo::GameData
