/*
 * Maps skill keys to skills held by value, and hands the map to a visitor as one field.
 */
#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/SkillSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every skill.
class SkillsDictSO
{
    Q_GADGET

public:
    Dictionary<SkillSO::Skill, SkillSO> Skills;

    template <typename V> void Fields(V& v) { v("Skills", Skills); }
};

} // namespace tamzo::GameData
