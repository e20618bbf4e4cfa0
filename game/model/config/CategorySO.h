/*
 * Describes one side-menu category by name, colour and icon, which a Fields visitor reaches by
 * member name.
 */
#pragma once

#include "engine/core/Color.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/Picture.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A category of the side menu.
class CategorySO
{
    Q_GADGET

public:
    // The numbers differ from `CategorysKeys::CategoryType`, as Statistics comes first: Health is
    // 2 here and 1 there, so never cast between them.
    enum class CategoryType
    {
        Statistics = 0,
        Homelessing,
        Health,
        Food,
        Mood,
        Study,
        Job,
        Reputation,
        Business,
    };
    Q_ENUM(CategoryType)

    LocalizedText Name;
    Engine::Color Color;
    Picture Icon;

    template <typename V> void Fields(V& v)
    {
        v("Name", Name);
        v("Color", Color);
        v("Icon", Icon);
    }
};

} // namespace tamzo::GameData
