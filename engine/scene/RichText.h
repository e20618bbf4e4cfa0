#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tamzo::Engine {

/// The game's own text tags, turned into what Qt Quick's text draws.
///
/// Understood, closed or not: `<#RGB>`, `<#RGBA>`, `<#RRGGBB>`, `<#RRGGBBAA>` and `<color=...>` (a hex
/// value or a colour name, quoted or not) until `</color>`; `<b>`…`</b>`; `<u>`…`</u>`; `<sprite=name>`
/// and `<sprite name="name">` (a small picture at the text's size). Anything else, a stray `<` included,
/// is shown as written. Tags left open close at the end; a closing tag of nothing open is dropped.
class RichText
{
public:
    /// The file URL of a sprite's picture, or nothing when there is none.
    using SpriteResolver = std::function<std::optional<QString>(const QString& name)>;

    struct Result
    {
        /// For Qt Quick's styled text.
        QString Styled;
        /// What a reader sees, without tags or pictures.
        QString Plain;
        /// Sprites named but not found.
        QStringList MissingSprites;
    };

    static Result Convert(const QString& text, int pixelSize, const SpriteResolver& sprites);
    /// Escapes `text` so that styled text shows it exactly as written.
    static QString Escape(const QString& text);
    /// Marks text that a player typed (a name) so that, set into a text with the game's tags, it is still
    /// shown as written and never read as a tag.
    static QString Literal(const QString& typed);
    /// What stands for a typed '<' until the text is shown.
    static constexpr char16_t TYPED_LESS_THAN = 0xE03C;
};

} // namespace tamzo::Engine
