#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tamzo::Scenario {

/// One line of a scenario: its verb and its arguments, quotes taken off.
struct Command
{
    int Line = 0;
    QString Verb;
    QStringList Arguments;
};

/// A play-through written as data: one command a line, `#` to the end of a line is a comment, and a
/// double-quoted argument may hold spaces (`\"` and `\\` inside it).
class Scenario
{
public:
    /// Reads `text`; on a malformed line answers nothing and puts "line N: cause" in `error`.
    static std::optional<Scenario> Parse(const QString& text, QString& error);

    [[nodiscard]] const std::vector<Command>& Commands() const { return _commands; }

    /// The verbs a scenario may use, with how many arguments each takes (minimum, maximum).
    struct Verb
    {
        const char* Name;
        int Minimum;
        int Maximum;
    };
    static const std::vector<Verb>& Verbs();

private:
    std::vector<Command> _commands;
};

} // namespace tamzo::Scenario
