#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamzo::GameData {

/// A picture of content: an SVG file named by its path under the art folder ("items/Knife.svg").
/// Empty names no picture.
class Picture
{
public:
    Picture() = default;

    /// The picture at this relative path; none when the path leaves the art folder or is no SVG file.
    static std::optional<Picture> FromText(std::string_view text, std::string& error);

    [[nodiscard]] bool IsEmpty() const { return _path.empty(); }
    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] std::string ToText() const { return _path; }

    bool operator==(const Picture&) const = default;

private:
    std::string _path;
};

/// A picture drawn once for each language.
struct LocalizedPicture
{
    Picture en;
    Picture ru;

    template <typename V> void Fields(V& v)
    {
        v("en", en);
        v("ru", ru);
    }
};

} // namespace tamzo::GameData
