#pragma once

#include <QString>

#include <string>

namespace tamzo::App {

/// How a name that a player typed is shown on a card or a title: on one line, as written (the label
/// that shows it never reads markup), and cut after `MAX_SHOWN` characters as a reader counts them, so
/// that a name of any length fits.
class PlayerName
{
public:
    static constexpr int MAX_SHOWN = 32;

    [[nodiscard]] static QString Shown(const std::string& name);
};

} // namespace tamzo::App
