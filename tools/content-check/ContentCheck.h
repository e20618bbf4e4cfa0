#pragma once

#include "game/model/config/ContentError.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/config/LocalizedText.h"
#include "tools/content-check/StringTables.h"

#include <set>
#include <string>
#include <vector>

namespace tamzo::ContentCheck {

/// Holds loaded content to the rules that the game's code expects of it: every key has its asset, the
/// thresholds, rates, ranges and prices keep the game playable, every item, recipe and quest can be got,
/// made or finished, and every text, picture and sound that content names exists, in both languages.
class ContentCheck
{
public:
    explicit ContentCheck(const GameData::ContentLibrary& library);

    void Run();

    [[nodiscard]] const std::vector<GameData::ContentError>& Faults() const { return _faults; }
    /// What was not checked and why, for the report.
    [[nodiscard]] const std::vector<std::string>& Notes() const { return _notes; }

private:
    // A text that a reader splits on "|" and takes parts of.
    struct SplitText
    {
        std::string File;
        std::string Path;
        GameData::LocalizedText Text;
        std::size_t Parts = 0;
        bool Exactly = false;
    };

    void Fault(std::string file, std::string path, std::string message);
    template <typename Asset> void Fault(std::string path, std::string message)
    {
        Fault(_library.FileOf<Asset>(), std::move(path), std::move(message));
    }
    void RequireParts(std::string file, std::string path, const GameData::LocalizedText& text,
        std::size_t parts, bool exactly);

    void CheckComplete();
    void CheckDifficulties();
    void CheckEffects();
    void CheckItems();
    void CheckShops();
    void CheckDrops();
    void CheckRecipes();
    void CheckQuests();
    void CheckJobs();
    void CheckStudies();
    void CheckBusinesses();
    void CheckSeasons();
    void CheckPlaces();
    void CheckMiniCategories();
    void CheckStory();
    void CheckObtainable();
    void CheckReferences();
    void CheckStrings();

    const GameData::ContentLibrary& _library;
    std::vector<GameData::ContentError> _faults;
    std::vector<std::string> _notes;
    std::vector<SplitText> _splits;
    StringTables _english;
    StringTables _russian;
};

} // namespace tamzo::ContentCheck
