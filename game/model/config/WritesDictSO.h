#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/WriteSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every note of the diary.
class WritesDictSO
{
    Q_GADGET

public:
    Dictionary<WriteSO::WriteType, WriteSO> Writes;

    template <typename V> void Fields(V& v) { v("Writes", Writes); }
};

} // namespace tamzo::GameData
