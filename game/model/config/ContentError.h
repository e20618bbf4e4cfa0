#pragma once

#include <string>

namespace tamzo::GameData {

/// A fault in content: the file, the place in it and what is wrong.
struct ContentError
{
    std::string File;
    /// Where in the file: members and keys joined by '.', list positions as "[3]"; empty for the whole file.
    std::string Path;
    std::string Message;

    /// "file: path: message", the form in which faults are logged and printed; an empty part is left out.
    [[nodiscard]] std::string ToText() const
    {
        std::string text = File.empty() ? std::string() : File + ": ";
        if (!Path.empty())
            text += Path + ": ";
        return text + Message;
    }
};

} // namespace tamzo::GameData
