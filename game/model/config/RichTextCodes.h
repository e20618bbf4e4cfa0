/*
 * Supplies compile-time pieces of rich text markup, some open prefixes and some complete tags.
 */
#pragma once

#include <string_view>

namespace tamzo::Static {

/// Tags that screens insert into rich text.
struct RichTextCodes
{
    // An open prefix: followed by SPRITE_CHECKMARK and a closing bracket it gives the same text as
    // SpriteCheckmark.
    static constexpr std::string_view SPRITE_BY_NAME = "<sprite name=";
    static constexpr std::string_view COLOR = "<color=#";
    static constexpr std::string_view SPRITE_START = "Star";
    static constexpr std::string_view SPRITE_CHECKMARK = "Checkmark";

    static constexpr std::string_view SpriteStar = "<sprite name=Star>";
    static constexpr std::string_view SpriteCheckmark = "<sprite name=Checkmark>";
    static constexpr std::string_view ColorBlack = "<color=#333333>";
};

} // namespace tamzo::Static
