/*
 * Translates the game's inline tags into Qt styled text and builds a tagless plain copy in the
 * same pass. Convert scans from left to right: ordinary characters gather in a buffer, a
 * recognised formatting tag changes the stack of open tags, and a tag that fails to parse falls
 * back to ordinary characters. Buffered text reaches the styled output through Escape, so
 * unrecognised tags are displayed, not interpreted. Text typed by a player has to go through
 * Literal before it is set into a tagged text.
 */
#include "engine/scene/RichText.h"

#include <QColor>
#include <QRegularExpression>

#include <vector>

namespace tamzo::Engine {

namespace {
enum class Kind
{
    Color,
    Bold,
    Underline
};

// The whole opening tag is kept, colour value included, because close may have to write it out
// again.
struct Open
{
    Kind kind;
    QString opening;
};

QString Closing(Kind kind)
{
    switch (kind) {
    case Kind::Color:
        return QStringLiteral("</font>");
    case Kind::Bold:
        return QStringLiteral("</b>");
    case Kind::Underline:
        return QStringLiteral("</u>");
    }
    return {};
}

QString Unquote(QString value)
{
    value = value.trimmed();
    // Two characters are required, so a lone quote is not taken for both ends of a pair.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

/// `#RGB`, `#RGBA`, `#RRGGBB`, `#RRGGBBAA` or a colour name, as styled text writes it (`#AARRGGBB`).
std::optional<QString> ParseColor(const QString& value)
{
    static const QRegularExpression hex(
        QStringLiteral("^#([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    if (hex.match(value).hasMatch()) {
        QString digits = value.mid(1);
        // Short forms double each digit: f80 becomes ff8800, and f80c becomes ff8800cc.
        if (digits.size() <= 4) {
            QString wide;
            for (const QChar c : digits)
                wide += QString(2, c);
            digits = wide;
        }
        // Alpha comes last in the input but first in the output: ff8800cc becomes ccff8800.
        if (digits.size() == 8)
            digits = digits.right(2) + digits.left(6);
        return QStringLiteral("#") + digits.toLower();
    }
    // A malformed value starting with # is refused instead of reaching QColor, which accepts
    // further # layouts. The name red gives #ffff0000.
    if (!value.startsWith(u'#') && QColor::isValidColorName(value))
        return QColor(value).name(QColor::HexArgb);
    return std::nullopt;
}

// Takes the name from a value after the equals sign or from a name attribute; unquoted values
// cannot hold spaces or quotes. When both are present the attribute counts: sprite=a name=b gives
// b.
std::optional<QString> SpriteName(const QString& tag)
{
    static const QRegularExpression equals(
        QStringLiteral("^sprite\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s\"']+)$"));
    static const QRegularExpression named(
        QStringLiteral("^sprite(?:\\s*=\\s*(?:\"[^\"]*\"|'[^']*'|[^\\s\"']+))?\\s+name\\s*=\\s*(\"[^\"]*\"|'["
                       "^']*'|[^\\s\"']+)$"));
    if (const auto m = named.match(tag); m.hasMatch())
        return Unquote(m.captured(1));
    if (const auto m = equals.match(tag); m.hasMatch())
        return Unquote(m.captured(1));
    return std::nullopt;
}
} // namespace

QString RichText::Escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    QChar previous;
    for (const QChar c : text) {
        // Styled text folds runs of spaces into one, as HTML does; the game's texts keep theirs.
        const bool repeatedSpace = c == u' ' && previous == u' ';
        // Updated before the early continue, so in a run of three spaces the first stays plain and
        // the other two become non-breaking.
        previous = c;
        if (repeatedSpace) {
            out += QStringLiteral("&nbsp;");
            continue;
        }
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        // The marker set by Literal becomes a visible less-than sign here, after Convert has
        // finished looking for a tag at that place.
        case TYPED_LESS_THAN:
            out += QStringLiteral("&lt;");
            break;
        case '\n':
            out += QStringLiteral("<br>");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString RichText::Literal(const QString& typed)
{
    QString marked = typed;
    // Replacing the opening sign is enough, since Convert starts a tag nowhere else. A name typed
    // as a bold tag therefore shows its three characters.
    marked.replace(u'<', QChar(TYPED_LESS_THAN));
    return marked;
}

RichText::Result RichText::Convert(const QString& text, int pixelSize, const SpriteResolver& sprites)
{
    Result result;
    std::vector<Open> open;
    QString literal;
    // Has to run before markup is added to the styled output, or the buffered text would land
    // behind that markup.
    const auto flush = [&] {
        result.Styled += Escape(literal);
        result.Plain += QString(literal).replace(QChar(TYPED_LESS_THAN), u'<');
        literal.clear();
    };
    const auto push = [&](Kind kind, const QString& opening) {
        flush();
        open.push_back({kind, opening});
        result.Styled += opening;
    };
    const auto close = [&](Kind kind) {
        // The innermost tag of that kind closes; tags opened inside it close and open again around it.
        auto it = std::find_if(open.rbegin(), open.rend(), [kind](const Open& o) { return o.kind == kind; });
        if (it == open.rend())
            return;
        flush();
        // Turns the reverse iterator into a forward index. With bold, underline and colour open,
        // closing bold gives index 0: the end tags of colour, underline and bold are written, then
        // underline and colour are opened again and stay on the stack.
        const auto index = static_cast<std::size_t>(std::distance(it, open.rend()) - 1);
        for (auto i = open.size(); i > index; --i)
            result.Styled += Closing(open[i - 1].kind);
        const std::vector<Open> reopened(open.begin() + static_cast<std::ptrdiff_t>(index) + 1, open.end());
        open.resize(index);
        for (const auto& o : reopened) {
            open.push_back(o);
            result.Styled += o.opening;
        }
    };

    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'<') {
            literal += text[i];
            continue;
        }
        const qsizetype end = text.indexOf(u'>', i + 1);
        const qsizetype nextOpen = text.indexOf(u'<', i + 1);
        // A sign with no closing partner, or with another opening sign before it, is plain text.
        // In a doubled opening sign before a bold tag, the first is shown and the second starts
        // the tag.
        if (end < 0 || (nextOpen >= 0 && nextOpen < end)) {
            literal += text[i];
            continue;
        }
        const QString tag = text.mid(i + 1, end - i - 1);
        // The lowered copy serves to recognise the tag; values are read from the original, so a
        // sprite name keeps its case.
        const QString lower = tag.toLower();
        // Tags are written tight: "a < b > c" is plain text.
        bool known = !tag.isEmpty() && !tag.front().isSpace() && !tag.back().isSpace();
        if (!known) {
        } else if (lower == QStringLiteral("b")) {
            push(Kind::Bold, QStringLiteral("<b>"));
        } else if (lower == QStringLiteral("/b")) {
            close(Kind::Bold);
        } else if (lower == QStringLiteral("u")) {
            push(Kind::Underline, QStringLiteral("<u>"));
        } else if (lower == QStringLiteral("/u")) {
            close(Kind::Underline);
        } else if (lower == QStringLiteral("/color")) {
            close(Kind::Color);
        } else if (tag.startsWith(u'#')) {
            const auto color = ParseColor(tag);
            known = color.has_value();
            if (known)
                push(Kind::Color, QStringLiteral("<font color=\"%1\">").arg(*color));
        } else if (lower.startsWith(QStringLiteral("color")) && tag.mid(5).trimmed().startsWith(u'=')) {
            const auto color = ParseColor(Unquote(tag.mid(tag.indexOf(u'=') + 1)));
            // A colour that cannot be read leaves the whole tag visible as text.
            known = color.has_value();
            if (known)
                push(Kind::Color, QStringLiteral("<font color=\"%1\">").arg(*color));
        } else if (const auto name
            = lower.startsWith(QStringLiteral("sprite")) ? SpriteName(tag) : std::nullopt) {
            flush();
            // An empty resolver counts as finding nothing. A missing sprite draws nothing and is
            // listed once however often it is named, and its tag is still consumed.
            const auto file = sprites ? sprites(*name) : std::nullopt;
            if (file) {
                result.Styled
                    += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\" align=\"middle\">")
                           .arg(Escape(*file))
                           .arg(pixelSize);
            } else if (!result.MissingSprites.contains(*name)) {
                result.MissingSprites << *name;
            }
        } else {
            known = false;
        }
        if (!known) {
            // Only the opening sign is taken here; the rest of the rejected tag is scanned again
            // as ordinary input.
            literal += text[i];
            continue;
        }
        // The loop's own increment then steps past the closing sign.
        i = end;
    }
    flush();
    // Innermost first, so the output stays nested: with bold and then underline left open,
    // underline ends before bold.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        result.Styled += Closing(it->kind);
    return result;
}

} // namespace tamzo::Engine
