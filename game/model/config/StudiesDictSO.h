#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/StudySO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every course, and the entry for no education.
class StudiesDictSO
{
    Q_GADGET

public:
    Dictionary<StudySO::EducationType, StudySO> Studies;

    template <typename V> void Fields(V& v) { v("Studies", Studies); }
};

} // namespace tamzo::GameData
