/*
 * Reports the texts, pictures and sounds inside a content object through three callbacks. Walk
 * picks its branch at compile time from the static type: it reports leaves, descends into
 * containers, and hands other classes to their own Fields, which calls operator() back for each
 * member. All levels share one stack of path parts: whoever descends by a name, key or index
 * pushes a part, recurses and pops it, so a callback receives the whole route from the root.
 */
#pragma once

#include "game/model/config/AudioLibraryKeys.h"
#include "game/model/config/ContentReader.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/Picture.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace tamzo::ContentCheck {

/// Walks a loaded asset member by member, as its class lists them, and reports every text reference,
/// picture and sound with the place where it is written.
class ContentWalker
{
public:
    using TextSeen = std::function<void(const GameData::LocalizedText&, const std::string& path)>;
    using PictureSeen = std::function<void(const GameData::Picture&, const std::string& path)>;
    using SoundSeen = std::function<void(AudioLibrarySounds, const std::string& path)>;

    ContentWalker(TextSeen text, PictureSeen picture, SoundSeen sound)
        : _text(std::move(text))
        , _picture(std::move(picture))
        , _sound(std::move(sound))
    { }

    template <typename T> void Walk(const T& value)
    {
        using namespace GameData::ContentTraits;
        // The first true test wins and the branches after it are not instantiated for that type. A
        // type without Fields must therefore be caught before the last else.
        if constexpr (std::is_same_v<T, GameData::LocalizedText>) {
            if (!value.IsEmpty())
                _text(value, Path());
        } else if constexpr (std::is_same_v<T, GameData::Picture>) {
            if (!value.IsEmpty())
                _picture(value, Path());
        } else if constexpr (std::is_same_v<T, AudioLibrarySounds>) {
            // Unlike texts and pictures, a sound is reported whatever its value; filtering is left
            // to the callback.
            _sound(value, Path());
        } else if constexpr (
            std::is_enum_v<
                T> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Engine::Json>) {
        } else if constexpr (IsVector<T>) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                _path.push_back("[" + std::to_string(i) + "]");
                Walk(value[i]);
                _path.pop_back();
            }
        } else if constexpr (IsDictionary<T>) {
            for (const auto& [key, item] : value) {
                _path.emplace_back(GameData::Enums::Name(key));
                Walk(item);
                _path.pop_back();
            }
        } else if constexpr (IsOptional<T>) {
            if (value)
                Walk(*value);
        } else if constexpr (IsShared<T>) {
            // The null tuple pointer is never read. Its type alone carries the list of kinds,
            // which WalkKind deduces as its parameter pack.
            if (value)
                WalkKind(*value,
                    static_cast<typename GameData::ContentKinds<typename T::element_type>::Types*>(nullptr));
        } else {
            // `Fields` only hands members to the visitor; this walker reads them and changes nothing.
            const_cast<T&>(value).Fields(*this);
        }
    }

    /// Called by `Fields` for each member.
    template <typename T> void operator()(std::string_view name, T& member)
    {
        _path.emplace_back(name);
        Walk(member);
        _path.pop_back();
    }

private:
    // Compares the exact run-time class with each listed kind, so the static_cast is valid, and
    // the fold stops at the first match. An object whose class is not in the list is passed over.
    template <typename Base, typename... Kinds> void WalkKind(const Base& value, std::tuple<Kinds...>*)
    {
        // The exact kind walks its own members and those of its bases.
        (void)((typeid(value) == typeid(Kinds) ? (Walk(static_cast<const Kinds&>(value)), true) : false)
            || ...);
    }

    [[nodiscard]] std::string Path() const
    {
        std::string text;
        for (const auto& part : _path) {
            // An index follows its container without a dot: the parts "Offers", "[2]", "Title"
            // give "Offers[2].Title". The test for an empty part comes first because front() needs
            // at least one character.
            if (!text.empty() && (part.empty() || part.front() != '['))
                text += '.';
            text += part;
        }
        return text;
    }

    TextSeen _text;
    PictureSeen _picture;
    SoundSeen _sound;
    std::vector<std::string> _path;
};

} // namespace tamzo::ContentCheck
