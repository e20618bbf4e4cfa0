#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A category of the side menu.
class CategorySO
{
    Q_GADGET

public:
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
};

} // namespace tamzo::GameData
