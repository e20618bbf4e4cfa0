/*
 * Fills a ContentLibrary from a content folder in one pass. Read makes an empty library and runs a
 * Loader over it, which ContentAssets::ForEach calls back for each asset class; each file gets its
 * own ContentReader, whose faults are moved into the library's list. Once the files are read, the
 * drop tables that name one another are linked. Recorded faults do not stop the load, and logging
 * is a separate step: Load is Read followed by LogErrors.
 */
#include "game/model/config/ContentLibrary.h"

#include "engine/core/Log.h"
#include "game/model/config/ContentAssets.h"
#include "game/model/config/ContentReader.h"
#include "game/model/config/SearchDropsDictSO.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace tamzo::GameData {

class ContentLibrary::Loader
{
public:
    explicit Loader(ContentLibrary& library)
        : _library(library)
    { }

    void LoadAll()
    {
        ContentAssets::ForEach(*this);
        // Must follow the walk above: Get throws when the drop tables are not stored yet, and a
        // union may name a table that comes later in the file.
        ResolveUnions(Get<SearchDropsDictSO>());
    }

    // An asset whose file holds one table of it.
    template <typename T, typename Member> std::shared_ptr<T> Table(Member T::*member)
    {
        // Reads straight into the one table, so the file's top-level keys are the table's keys and
        // fault paths begin with them.
        return Single<T>([member](ContentReader& reader, const Engine::Json& json, T& asset) {
            reader.Read(json, asset.*member);
        });
    }

    // An asset whose file holds an object of its members.
    template <typename T> std::shared_ptr<T> Object()
    {
        return Single<T>(
            [](ContentReader& reader, const Engine::Json& json, T& asset) { reader.Read(json, asset); });
    }

    template <typename T, typename ReadFile> std::shared_ptr<T> Single(ReadFile read)
    {
        auto asset = std::make_shared<T>();
        const std::string relative = "assets/" + std::string(ContentClassName<T>()) + ".json";
        const auto path = _library._root / relative;
        // Recorded before reading, so that FileOf can name the file even when it is missing.
        _library._files[std::type_index(typeid(T))] = path.string();
        ReadInto(path, [&](ContentReader& reader, const Engine::Json& json) { read(reader, json, *asset); });
        // Stored even after a failed read, so that the asset is found with its defaults.
        _library._assets[std::type_index(typeid(T))] = asset;
        return asset;
    }

    // Assets of which there are several, one file each in a folder named after the class.
    template <typename T> void Several()
    {
        const auto folder = _library._root / "assets" / std::string(ContentClassName<T>());
        auto& list = _library._named[std::type_index(typeid(T))];
        _library._files[std::type_index(typeid(T))] = folder.string();
        // With an error code a missing folder gives false instead of throwing; the list then stays
        // empty and no fault is recorded.
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error))
            return;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.path().extension() == ".json")
                files.push_back(entry.path());
        }
        // Directory order is unspecified; sorting keeps names and faults in the same order on each
        // run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            auto asset = std::make_shared<T>();
            ReadInto(
                file, [&](ContentReader& reader, const Engine::Json& json) { reader.Read(json, *asset); });
            list.emplace_back(file.stem().string(), asset);
        }
    }

private:
    template <typename T> T& Get()
    {
        // Assets are kept as pointers to const void; the cast back is right only because the map
        // key is the type that was stored. Dropping const is allowed since Single made the object
        // non-const.
        return *std::const_pointer_cast<T>(
            std::static_pointer_cast<const T>(_library._assets.at(std::type_index(typeid(T)))));
    }

    template <typename ReadJson> void ReadInto(const std::filesystem::path& path, ReadJson read)
    {
        ContentReader reader(path.string());
        std::ifstream stream(path, std::ios::binary);
        if (!stream) {
            reader.Error("the file is missing or cannot be read");
        } else {
            std::ostringstream text;
            text << stream.rdbuf();
            // A key written twice is recorded but still leaves a document to read; malformed text
            // gives none, and the asset keeps its defaults.
            if (auto json = reader.Parse(text.str()))
                read(reader, *json);
        }
        for (auto& error : reader.TakeErrors())
            _library._errors.push_back(std::move(error));
    }

    // United drop tables name the table they merge by its key; each must name another table, and no chain
    // of unions may come back to where it started.
    void ResolveUnions(SearchDropsDictSO& drops)
    {
        const std::string file = _library.FileOf<SearchDropsDictSO>();
        for (auto& [key, table] : drops.Drops) {
            // An entry whose value could not be read stays in the dictionary as null, hence the
            // check.
            if (table)
                table->AssetName = std::string(Enums::Name(key));
        }
        for (auto& [key, table] : drops.Drops) {
            auto* united = dynamic_cast<UnionedSearchDropSO*>(table.get());
            if (!united)
                continue;
            const std::string place = std::string(Enums::Name(key)) + ".UnionWithDrop";
            const auto other = united->UnionWithDropKey();
            if (!other) {
                _library._errors.push_back({file, place, "a united table names no table to unite with"});
                continue;
            }
            const auto found = drops.Drops.find(*other);
            if (found == drops.Drops.end() || !found->second) {
                _library._errors.push_back({file, place,
                    "there is no drop table \"" + std::string(Enums::Name(*other)) + "\" to unite with"});
                continue;
            }
            // Hands over a raw pointer to a table the dictionary owns, so that entry must stay
            // while the link is used.
            united->SetUnionWithDrop(found->second.get());
        }
        // A loop of unions would never end its weight or its rows: a table whose chain comes back to it
        // loses its union. A chain that runs into a loop of other tables is left to those tables.
        for (auto& [key, table] : drops.Drops) {
            auto* united = dynamic_cast<UnionedSearchDropSO*>(table.get());
            if (!united)
                continue;
            // With A to B to A, the walk from A visits B, meets A and cuts A's link; the walk from
            // B then ends at A, so the loop gives one fault. The set stops a walk that enters a
            // loop it is not part of.
            std::set<const SearchDropSO*> seen;
            for (const SearchDropSO* next = united->UnionWithDrop(); next && seen.insert(next).second;) {
                if (next == united) {
                    _library._errors.push_back({file, std::string(Enums::Name(key)) + ".UnionWithDrop",
                        "the unions of drop tables come back to where they start"});
                    united->SetUnionWithDrop(nullptr);
                    break;
                }
                const auto* nextUnited = dynamic_cast<const UnionedSearchDropSO*>(next);
                next = nextUnited ? nextUnited->UnionWithDrop() : nullptr;
            }
        }
    }

    ContentLibrary& _library;
};

std::shared_ptr<const ContentLibrary> ContentLibrary::Load(const std::filesystem::path& contentRoot)
{
    auto library = Read(contentRoot);
    library->LogErrors();
    return library;
}

std::shared_ptr<const ContentLibrary> ContentLibrary::Read(const std::filesystem::path& contentRoot)
{
    auto library = std::make_shared<ContentLibrary>();
    library->_root = contentRoot;
    Loader(*library).LoadAll();
    return library;
}

void ContentLibrary::LogErrors() const
{
    for (const auto& error : _errors)
        Engine::Log::Error("Content: " + error.ToText());
}

std::string ContentLibrary::FileOf(std::type_index type) const
{
    const auto found = _files.find(type);
    // Empty for a type that was never loaded.
    return found == _files.end() ? std::string() : found->second;
}

} // namespace tamzo::GameData
