#pragma once

#include "game/model/config/LocalizedText.h"

#include <string>
#include <string_view>

namespace tamzo::Tests {

/// A content text reference written as in the content files ("Table/key"); an unreadable one is empty.
inline GameData::LocalizedText Ref(std::string_view text)
{
    std::string error;
    return GameData::LocalizedText::FromText(text, error).value_or(GameData::LocalizedText {});
}

} // namespace tamzo::Tests
