/*
 * Wraps the achievements, keyed by their enum value, in one object that a visitor enters through a
 * single key.
 */
#pragma once

#include "game/model/config/AchievementSO.h"
#include "game/model/config/Dictionary.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every achievement.
class AchievementsDictSO
{
    Q_GADGET

public:
    Dictionary<AchievementSO::Achviment, AchievementSO> Achievements;

    template <typename V> void Fields(V& v) { v("Achievements", Achievements); }
};

} // namespace tamzo::GameData
