#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A place to eat or unwind, with its actions.
class MiniCategorySO
{
    Q_GADGET

public:
    enum class MiniCategoryType
    {
        Cheburechnaya = 0,
        Canteen,
        FastFood,
        WalkWithFriends,
        ClubMagicCity,
    };
    Q_ENUM(MiniCategoryType)
};

} // namespace tamzo::GameData
