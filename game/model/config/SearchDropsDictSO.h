#pragma once

#include "game/model/config/ContentReader.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/SearchDropSO.h"
#include "game/model/config/UnionedSearchDropSO.h"

#include <QtCore/QObject>

#include <memory>
#include <tuple>

namespace tamzo::GameData {

/// Every search drop table; a table may be of a united kind.
class SearchDropsDictSO
{
    Q_GADGET

public:
    Dictionary<SearchDropSO::DropType, std::shared_ptr<SearchDropSO>> Drops;

    template <typename V> void Fields(V& v) { v("Drops", Drops); }
};

template <> struct ContentKinds<SearchDropSO>
{
    using Types = std::tuple<SearchDropSO, UnionedSearchDropSO>;
};

} // namespace tamzo::GameData
