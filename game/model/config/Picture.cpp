/*
 * Validates a picture's path purely as text, without touching the disk, and stores it unchanged
 * when it passes.
 */
#include "game/model/config/Picture.h"

namespace tamzo::GameData {

std::optional<Picture> Picture::FromText(std::string_view text, std::string& error)
{
    if (text.empty())
        return Picture();
    const std::string quoted = "\"" + std::string(text) + "\"";
    // Backslashes and colons are refused anywhere, which also rules out Windows drive paths such
    // as "C:/a.svg".
    if (text.front() == '/' || text.find('\\') != std::string_view::npos
        || text.find(':') != std::string_view::npos) {
        error = "the picture " + quoted + " is not a relative path under the art folder";
        return std::nullopt;
    }
    // Every part of the path names a file or folder: none is empty, "." or "..".
    std::size_t start = 0;
    // The bound includes the size itself so that a trailing slash yields an empty last part and is
    // refused. After a normal last part, `start` becomes size + 1 and the loop ends.
    while (start <= text.size()) {
        const auto end = std::min(text.find('/', start), text.size());
        const auto part = text.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            error = "the picture " + quoted + " is not a plain path under the art folder";
            return std::nullopt;
        }
        start = end + 1;
    }
    // Five characters leave at least one before the extension. The match is case-sensitive, so
    // "Knife.SVG" fails.
    if (text.size() < 5 || text.substr(text.size() - 4) != ".svg") {
        error = "the picture " + quoted + " is not an SVG file";
        return std::nullopt;
    }
    Picture result;
    result._path = std::string(text);
    return result;
}

} // namespace tamzo::GameData
