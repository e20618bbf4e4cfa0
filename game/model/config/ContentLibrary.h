#pragma once

#include "engine/core/Paths.h"
#include "game/model/config/ContentError.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tamzo::GameData {

/// Every configuration asset of the game, loaded once from the content folder and handed out by type.
///
/// Each asset is one JSON file under `assets/`, named after its class. A dictionary asset with a single
/// table holds that table itself (`ItemsDictSO.json` is an object keyed by item names); other assets hold
/// an object of their members. Palettes and panel headers, of which a game has several, live in a folder
/// named after their class, one file for each (`ColorArraySO/PositiveNegative.json`). Every fault is kept
/// with its file and place, and loading goes on: a broken asset keeps its defaults where it is broken.
class ContentLibrary
{
public:
    /// Loads everything below `contentRoot` (the folder that holds `assets/`; the game's content folder when
    /// left out) and logs each fault.
    static std::shared_ptr<const ContentLibrary> Load(
        const std::filesystem::path& contentRoot = Engine::Paths::ContentRoot());
    /// Loads as `Load` does but logs nothing, so that it may run on any thread; `LogErrors` tells the
    /// faults afterwards, on the thread that logs.
    static std::shared_ptr<const ContentLibrary> Read(const std::filesystem::path& contentRoot);
    void LogErrors() const;

    /// The asset of this class; its defaults when its file was missing or broken.
    template <typename T> [[nodiscard]] const T& Get() const { return *Shared<T>(); }
    template <typename T> [[nodiscard]] std::shared_ptr<const T> Shared() const
    {
        const auto found = _assets.find(std::type_index(typeid(T)));
        if (found != _assets.end())
            return std::static_pointer_cast<const T>(found->second);
        static const auto fallback = std::make_shared<const T>();
        return fallback;
    }

    /// One of the several assets of a class that has them (palettes, panel headers), or none.
    template <typename T> [[nodiscard]] std::shared_ptr<const T> Find(std::string_view name) const
    {
        const auto found = _named.find(std::type_index(typeid(T)));
        if (found == _named.end())
            return nullptr;
        for (const auto& [key, asset] : found->second) {
            if (key == name)
                return std::static_pointer_cast<const T>(asset);
        }
        return nullptr;
    }
    /// The names of the assets of a class that has several, in file-name order.
    template <typename T> [[nodiscard]] std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        const auto found = _named.find(std::type_index(typeid(T)));
        if (found != _named.end()) {
            for (const auto& [key, asset] : found->second)
                names.push_back(key);
        }
        return names;
    }

    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }
    [[nodiscard]] const std::vector<ContentError>& Errors() const { return _errors; }
    /// The file that holds the asset of this class, for faults found later (by a content check).
    template <typename T> [[nodiscard]] std::string FileOf() const
    {
        return FileOf(std::type_index(typeid(T)));
    }

private:
    class Loader;

    [[nodiscard]] std::string FileOf(std::type_index type) const;

    std::filesystem::path _root;
    std::unordered_map<std::type_index, std::shared_ptr<const void>> _assets;
    std::unordered_map<std::type_index, std::vector<std::pair<std::string, std::shared_ptr<const void>>>>
        _named;
    std::unordered_map<std::type_index, std::string> _files;
    std::vector<ContentError> _errors;
};

} // namespace tamzo::GameData
