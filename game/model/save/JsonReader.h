#pragma once

#include "engine/core/Json.h"
#include "framework/save/JsonSerializerSettings.h"
#include "game/model/save/CorruptedRecord.h"

#include <string>
#include <vector>

namespace tamzo::Save {

template <typename T> struct StoredForm;

/// Reads the members that a record lists in its `Fields` from a JSON object into an object that already
/// holds its defaults. A member that the JSON lacks, or holds as null, keeps its default; a JSON member
/// that the record does not list is ignored. Anything else that does not fit stops the read with a
/// `CorruptedRecord` naming where it happened.
class JsonReader
{
public:
    /// The settings of a read, and where the reader is in the record for the message of a failed read.
    class Context
    {
    public:
        explicit Context(const JsonSerializerSettings& settings)
            : Settings(settings)
        { }

        const JsonSerializerSettings& Settings;

        void PushMember(const char* name) { _segments.emplace_back(name); }
        void PushIndex(std::size_t index) { _segments.push_back("[" + std::to_string(index) + "]"); }
        void PushKey(const std::string& key)
        {
            // A damaged record may hold any text as a key; the message keeps a short, printable part.
            std::string shown;
            for (const char c : key.substr(0, 40))
                shown += (c >= 0x20 && c < 0x7F && c != '"') ? c : '?';
            _segments.push_back("[\"" + shown + (key.size() > 40 ? "...\"]" : "\"]"));
        }
        void Pop() { _segments.pop_back(); }

        [[noreturn]] void Fail(const std::string& what) const { throw CorruptedRecord(Text() + what); }

    private:
        [[nodiscard]] std::string Text() const
        {
            std::string text;
            for (const auto& segment : _segments) {
                if (!text.empty() && segment.front() != '[')
                    text += '.';
                text += segment;
            }
            return text.empty() ? std::string("record: ") : text + ": ";
        }
        std::vector<std::string> _segments;
    };

    JsonReader(const Engine::Json& object, Context& context)
        : _object(object)
        , _context(context)
    { }

    template <typename T> void operator()(const char* name, T& value)
    {
        const auto it = _object.find(name);
        if (it == _object.end() || it->is_null())
            return;
        _context.PushMember(name);
        StoredForm<T>::Read(*it, value, _context);
        _context.Pop();
    }

private:
    const Engine::Json& _object;
    Context& _context;
};

} // namespace tamzo::Save
