#pragma once

#include <tsl/ordered_map.h>

namespace tamzo::GameData {

/// A table of content keyed by an enumeration. It keeps its written order: rules walk entries in it.
template <typename K, typename V> using Dictionary = tsl::ordered_map<K, V>;

} // namespace tamzo::GameData
