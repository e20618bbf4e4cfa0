#include "app/menu/PlayerName.h"

#include <QTextBoundaryFinder>

namespace tamzo::App {

QString PlayerName::Shown(const std::string& name)
{
    QString text = QString::fromStdString(name);
    // Line breaks and other control characters would lay the name out over several lines.
    for (auto& character : text) {
        if (character.category() == QChar::Other_Control || character == QChar::LineSeparator
            || character == QChar::ParagraphSeparator)
            character = QLatin1Char(' ');
    }
    text = text.trimmed();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (graphemes.toNextBoundary() >= 0) {
        if (++count == MAX_SHOWN && graphemes.position() < text.size())
            return text.left(graphemes.position()).trimmed() + QStringLiteral("…");
    }
    return text;
}

} // namespace tamzo::App
