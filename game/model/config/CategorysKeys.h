#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// The main-screen categories of a district (`CategorysController::CategoryType`), declared here because
/// districts list them.
class CategorysKeys
{
    Q_GADGET

public:
    enum class CategoryType
    {
        Homelessing = 0,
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
