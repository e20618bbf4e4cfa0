/*
 * Maps reputation keys to their name, colour and ceiling, and hands the map to a visitor as one
 * field.
 */
#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/ReputationSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every reputation.
class ReputationsDictSO
{
    Q_GADGET

public:
    Dictionary<ReputationSO::ReputationType, ReputationSO> Reputations;

    template <typename V> void Fields(V& v) { v("Reputations", Reputations); }
};

} // namespace tamzo::GameData
