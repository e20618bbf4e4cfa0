/*
 * Turns the text of a scenario into a list of commands, one for each line that holds any words,
 * and refuses the whole text at the first bad line. Parse has Split cut a line into words, then
 * checks the first word and the number of the others against the table in Verbs. What the
 * arguments mean is not checked here.
 */
#include "tools/scenario/Scenario.h"

#include <algorithm>

namespace tamzo::Scenario {

// Each entry is a name with the fewest and the most arguments it takes. Parse refuses any verb
// that is not listed.
const std::vector<Scenario::Verb>& Scenario::Verbs()
{
    static const std::vector<Verb> verbs {
        {"seed", 1, 1},
        {"slot", 1, 1},
        {"scene", 1, 1},
        {"tap", 1, 1},
        {"press", 1, 1},
        {"release", 0, 1},
        {"drag", 2, 2},
        {"type", 1, 1},
        {"wait", 1, 1},
        {"expect", 2, 3},
        {"await", 2, 3},
        {"shot", 1, 1},
        {"check", 1, 1},
        {"dump", 0, 0},
        {"restart", 0, 0},
    };
    return verbs;
}

namespace {
/// Splits a line into words; answers false on an unclosed quote.
bool Split(const QString& line, QStringList& words)
{
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Inside quotes, spaces and # are ordinary characters.
        if (quoted) {
            if (c == u'\\' && i + 1 < line.size() && (line[i + 1] == u'"' || line[i + 1] == u'\\')) {
                word += line[++i];
            } else if (c == u'\\' && i + 1 < line.size() && line[i + 1] == u'n') {
                // A line break, written as `dump` shows one.
                word += u'\n';
                ++i;
            } else if (c == u'"') {
                // Ends the quoting but not the word, so ab"c d"e is the single word abc de.
                quoted = false;
            } else {
                word += c;
            }
            continue;
        }
        // Outside quotes a # starts a comment even in the middle of a word: `tap a#b` gives tap
        // and a.
        if (c == u'#')
            break;
        // Also takes in the carriage return left at the end of a line by Windows line breaks.
        if (c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
            continue;
        }
        // Set before the quote is looked at, so that "" counts as an empty word instead of
        // vanishing.
        inWord = true;
        if (c == u'"')
            quoted = true;
        else
            word += c;
    }
    if (quoted)
        return false;
    // The last word has no space after it to end it.
    if (inWord)
        words << word;
    return true;
}
} // namespace

std::optional<Scenario> Scenario::Parse(const QString& text, QString& error)
{
    Scenario scenario;
    const QStringList lines = text.split(u'\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int number = static_cast<int>(index + 1);
        QStringList words;
        if (!Split(lines[index], words)) {
            error = QStringLiteral("line %1: a quote is not closed").arg(number);
            return std::nullopt;
        }
        // Blank lines and lines with only a comment still count in the numbering.
        if (words.isEmpty())
            continue;
        const QString verb = words.takeFirst();
        const auto& verbs = Verbs();
        const auto known = std::find_if(
            verbs.begin(), verbs.end(), [&](const Verb& v) { return verb == QLatin1String(v.Name); });
        if (known == verbs.end()) {
            error = QStringLiteral("line %1: unknown command '%2'").arg(number).arg(verb);
            return std::nullopt;
        }
        // `expect Player.Money` has one argument where 2 to 3 are allowed, so it is refused here.
        if (words.size() < known->Minimum || words.size() > known->Maximum) {
            error = QStringLiteral("line %1: '%2' takes %3 argument(s), not %4")
                        .arg(number)
                        .arg(verb)
                        .arg(known->Minimum == known->Maximum
                                ? QString::number(known->Minimum)
                                : QStringLiteral("%1 to %2").arg(known->Minimum).arg(known->Maximum))
                        .arg(words.size());
            return std::nullopt;
        }
        scenario._commands.push_back({number, verb, words});
    }
    // A text without commands is no error and gives an empty scenario.
    return scenario;
}

} // namespace tamzo::Scenario
