/*
 * Turns the text of a content file into JSON and words the places and values that faults mention.
 * Parse tracks its own place while the parser runs, because reading into classes, which keeps its
 * place in _path, starts only afterwards; PathText and Describe serve that later stage.
 */
#include "game/model/config/ContentReader.h"

#include <set>

namespace tamzo::GameData {

std::optional<Engine::Json> ContentReader::Parse(std::string_view text)
{
    // The parser hands every key to this callback; a stack of open objects and lists keeps the place.
    struct Frame
    {
        bool Object = false;
        std::set<std::string> Keys;
        std::string Key;
        // Starts at -1 because countElement raises it before each element, so the first is [0].
        int Index = -1;
    };
    std::vector<Frame> frames;
    const auto countElement = [&frames] {
        if (!frames.empty() && !frames.back().Object)
            ++frames.back().Index;
    };
    // For {"Items": [{"A": 1, "A": 2}]} the second A gives Items[0].A; an innermost object with no
    // key yet adds nothing.
    const auto where = [&frames] {
        std::string text;
        for (const auto& frame : frames) {
            if (!frame.Object)
                text += "[" + std::to_string(frame.Index) + "]";
            else if (!frame.Key.empty() || &frame != &frames.back())
                text += (text.empty() ? "" : ".") + frame.Key;
        }
        return text;
    };
    using Event = Engine::Json::parse_event_t;
    const Engine::Json::parser_callback_t callback = [&](int, Event event, Engine::Json& parsed) {
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            // Must come before the push, so that the new object or list counts in the list around
            // it and not in itself.
            countElement();
            frames.push_back({event == Event::object_start, {}, {}, -1});
            break;
        case Event::key: {
            auto& frame = frames.back();
            frame.Key = parsed.get<std::string>();
            // Checked here because the finished JSON object holds each key once and would hide the
            // repeat.
            if (!frame.Keys.insert(frame.Key).second)
                _errors.push_back({_file, where(), "the key \"" + frame.Key + "\" is written twice"});
            break;
        }
        case Event::value:
            countElement();
            break;
        case Event::object_end:
        case Event::array_end:
            frames.pop_back();
            break;
        }
        // False would drop the element from the result.
        return true;
    };
    try {
        return Engine::Json::parse(text.begin(), text.end(), callback);
    } catch (const Engine::Json::exception& error) {
        _errors.push_back({_file, {}, std::string("malformed JSON: ") + error.what()});
        return std::nullopt;
    }
}

std::string ContentReader::PathText() const
{
    std::string text;
    for (const auto& part : _path) {
        // List positions join without a dot: Drops, [3] and Name become Drops[3].Name.
        if (!text.empty() && (part.empty() || part.front() != '['))
            text += '.';
        text += part;
    }
    return text;
}

std::string ContentReader::Describe(const Engine::Json& json)
{
    switch (json.type()) {
    case Engine::Json::value_t::null:
        return "null";
    case Engine::Json::value_t::object:
        return "an object";
    case Engine::Json::value_t::array:
        return "a list";
    case Engine::Json::value_t::string:
        return "the string " + json.dump();
    case Engine::Json::value_t::boolean:
        return json.dump();
    case Engine::Json::value_t::number_integer:
    case Engine::Json::value_t::number_unsigned:
        return "the integer " + json.dump();
    case Engine::Json::value_t::number_float:
        return "the number " + json.dump();
    default:
        return "a value of another kind";
    }
}

} // namespace tamzo::GameData
