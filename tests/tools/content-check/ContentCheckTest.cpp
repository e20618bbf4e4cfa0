/*
 * Runs the content check over throwaway copies of the game's content and compares the faults it
 * reports with expected text. The untouched copy must give no faults and no notes; then each row
 * of a table breaks one JSON file and names the fault that must appear; a last test takes the
 * sounds folder away and puts it back incomplete. Changes to a copy must come before the call to
 * `Faults`, which loads everything from disk anew each time. The tests need the source tree's
 * content folder and a system that lets them create symbolic links.
 */
#include "tools/content-check/ContentCheck.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/model/config/ContentLibrary.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace tamzo::ContentCheck {
namespace {

using Engine::Json;
namespace fs = std::filesystem;

// A copy of the game's own content, which a case breaks in one place before the check runs over it.
// Pictures and sounds are linked, not copied.
class ContentCopy
{
public:
    ContentCopy()
    {
        const fs::path source = Engine::Paths::SourceDir() / "content";
        // These two folders are real copies because `Edit` rewrites files in them.
        fs::copy(source / "assets", _root / "assets", fs::copy_options::recursive);
        fs::copy(source / "strings", _root / "strings", fs::copy_options::recursive);
        // One link stands for the whole folder, so the content finds its pictures without the cost
        // of copying them. A case may remove the link itself, but must not write through it: that
        // would change the project's own files.
        fs::create_directory_symlink(source / "art", _root / "art");
        fs::create_directory_symlink(source / "sounds", _root / "sounds");
    }
    // A copy would have its `_root` and its folder's removal tied to another object's lifetime, so
    // copying is ruled out.
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    // Reads a JSON file of the copy, lets `change` edit it and writes it back.
    void Edit(const std::string& relative, const std::function<void(Json&)>& change) const
    {
        // A wrong `relative` can't pass unnoticed: the stream yields no text, and parsing empty
        // text throws, which fails the test.
        std::ifstream in(_root / relative);
        std::stringstream text;
        text << in.rdbuf();
        Json json = Json::parse(text.str());
        // `change` works on the parsed tree, where `[]` on a missing key adds it instead of
        // failing. If content is renamed, a row's edit may therefore create a new entry and bring
        // a different fault from the one it expects.
        change(json);
        // The temporary stream is flushed and closed at the end of this statement, so a following
        // `Faults` reads the finished file.
        std::ofstream(_root / relative, std::ios::trunc) << json.dump(2);
    }

    // The faults of the check as "file-name: path: message", with the folder of the copy left out.
    [[nodiscard]] std::vector<std::string> Faults(std::vector<std::string>* notes = nullptr) const
    {
        // Quiet spans both the loading and the check, since broken content is expected here;
        // afterwards the log is set back to not quiet, whatever it was before.
        Engine::Log::SetQuiet(true);
        const auto library = GameData::ContentLibrary::Load(_root);
        ContentCheck check(*library);
        check.Run();
        Engine::Log::SetQuiet(false);
        // Taken after `Run`, like the faults, and only when the caller passed somewhere to put
        // them.
        if (notes)
            *notes = check.Notes();
        std::vector<std::string> faults;
        for (const auto& fault : check.Faults()) {
            std::string text = fault.ToText();
            // The folder's name is random, so expected texts could not include it. With the copy
            // in /tmp/doorstep-test-7, the 20 characters of the path and the slash after it are
            // erased, and "/tmp/doorstep-test-7/assets/ItemsDictSO.json: ..." becomes
            // "assets/ItemsDictSO.json: ...". The loop repeats because a message may name more
            // than one file.
            for (auto at = text.find(_root.string() + "/"); at != std::string::npos;
                 at = text.find(_root.string() + "/"))
                text.erase(at, _root.string().size() + 1);
            faults.push_back(text);
        }
        return faults;
    }

    // For cases that change folders, which `Edit` can't do.
    [[nodiscard]] const fs::path& Root() const { return _root; }

private:
    Tests::TempFolder _folder;
    // Refers to the path inside `_folder`, so it must stay declared after it: members are made in
    // declaration order, and the constructor's body already uses both.
    const fs::path& _root = _folder.Path();
};

// Looks for `part` anywhere inside a fault, so a row can give just the telling piece of a message.
// Other faults in the list don't matter, as one breakage may upset several rules.
bool HasFault(const std::vector<std::string>& faults, const std::string& part)
{
    return std::any_of(faults.begin(), faults.end(),
        [&](const std::string& f) { return f.find(part) != std::string::npos; });
}

// Puts each fault on an indented line of its own for failure messages; an empty list gives empty
// text.
std::string Joined(const std::vector<std::string>& faults)
{
    std::string text;
    for (const auto& fault : faults)
        text += "\n  " + fault;
    return text;
}

TEST(ContentCheck, TheGameContentHoldsToEveryRule)
{
    // This is the baseline for the table below: a fault already present in the untouched content
    // could make a row pass without its breakage having done anything.
    const ContentCopy content;
    std::vector<std::string> notes;
    const auto faults = content.Faults(&notes);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
    EXPECT_TRUE(notes.empty()) << "pictures and sounds are both there to be checked";
}

struct Breakage
{
    // Shown only when the case fails; it takes no part in the comparison.
    const char* Rule;
    // Relative to the root of the copy, as `Edit` expects.
    const char* File;
    std::function<void(Json&)> Change;
    // Part of the expected fault, matched letter by letter, so rewording a message of the check
    // means changing its row too.
    const char* Fault;
};

class ContentRules : public ::testing::TestWithParam<Breakage>
{ };

TEST_P(ContentRules, ABreakageIsReportedWithItsFileAndPlace)
{
    const auto& breakage = GetParam();
    // Every row gets a fresh copy, so breakages never add up and the rows can run in any order.
    const ContentCopy content;
    content.Edit(breakage.File, breakage.Change);
    const auto faults = content.Faults();
    EXPECT_TRUE(HasFault(faults, breakage.Fault))
        << breakage.Rule << ": expected \"" << breakage.Fault << "\" among" << Joined(faults);
}

// Each row becomes a test of its own, numbered by its position, so a row inserted in the middle
// renumbers those after it. Several values sit right at or just past a limit: a threshold of 0
// fails "strictly between -100 and 0", 1441 minutes is over the 1,440 that no jump may reach, and
// 1200 is two handovers of 500 with 200 left over.
INSTANTIATE_TEST_SUITE_P(Rules, ContentRules,
    ::testing::Values(Breakage {"a threshold lies below 0", "assets/DifficultysDictSO.json",
                          [](Json& j) { j["Normal"]["MinimalAttributes"]["Health"] = 0.0F; },
                          "DifficultysDictSO.json: Normal.MinimalAttributes.Health: a threshold lies "
                          "strictly between -100 and 0"},
        Breakage {"food is eaten up", "assets/ItemsDictSO.json",
            [](Json& j) { j["Apple"]["OnUse"].erase("MinusDurability"); },
            "Apple.OnUse.MinusDurability: a thing that is eaten, drunk or applied is used up"},
        Breakage {"health's base rate", "assets/DifficultysDictSO.json",
            [](Json& j) { j["Easy"]["Attributes"]["Health"] = 0.01F; },
            "Easy.Attributes.Health: health's base rate is not positive"},
        Breakage {"the drains outweigh what is worn", "assets/DifficultysDictSO.json",
            [](Json& j) { j["Hard"]["NegativeAttributes"]["Temperature"]["Health"] = 0.0F; },
            "Hard.NegativeAttributes.Temperature.Health: the drain of health"},
        Breakage {"falling asleep", "assets/DifficultysDictSO.json",
            [](Json& j) { j["Normal"]["FallAsleepCheerfulnessSet"] = -5.0F; },
            "falling asleep leaves cheerfulness above 0"},
        Breakage {"a day-long jump", "assets/JobsDictSO.json",
            [](Json& j) { j["FullTime"]["Security"]["TimeWaste"]["y"] = 1441; },
            "FullTime.Security.TimeWaste: no single jump of time reaches 1,440 minutes"},
        Breakage {"a usable item stacks", "assets/ItemsDictSO.json",
            [](Json& j) { j["Apple"]["MaxCount"] = 5; }, "Apple.MaxCount: a usable item does not stack"},
        Breakage {"a valuable item stacks", "assets/ItemsDictSO.json",
            [](Json& j) { j["GM2Module"]["MaxCount"] = 2; },
            "GM2Module.MaxCount: an item worth 100 or more when sold does not stack"},
        Breakage {"a worn item's use effect", "assets/ItemsDictSO.json",
            [](Json& j) {
                // The nested braces build {"Happiness": {"Duration": 60, "Level": 1}}. Both the
                // outer pair and the inner ones are needed for the JSON library to make objects of
                // them.
                j["Sweater"]["OnUse"]["EffectsToAdd"] = {{"Happiness", {{"Duration", 60}, {"Level", 1}}}};
            },
            "Sweater.OnUse: a worn or equipped item has no use effect beyond a sound"},
        Breakage {"threads mend", "assets/ItemsDictSO.json",
            [](Json& j) { j["ThreadsL2"]["Modificators"].erase("RepairValue"); },
            "ThreadsL2.Modificators: threads carry both repair modifiers"},
        Breakage {"integer ranges", "assets/ShopsDictSO.json",
            [](Json& j) {
                // The lower end, 3, lies above the upper end, 2. The row expects only the place of
                // the fault, leaving the wording open.
                j["Pharmacy"]["Items"]["Bandage"]["CountRange"] = {{"x", 3}, {"y", 2}};
            },
            "Pharmacy.Items.Bandage.CountRange"},
        Breakage {"selling above the buying price", "assets/ShopsDictSO.json",
            [](Json& j) { j["FleaMarket"]["Items"]["Knife"]["SaleAmount"]["y"] = 0.45F; },
            "FleaMarket.Items.Knife: sells for 200 but can be bought for"},
        Breakage {"united tables share a key", "assets/SearchDropsDictSO.json",
            [](Json& j) {
                // The entry is well formed in itself; what the row expects to be reported is the
                // key "Bottle" turning up twice among tables that are united.
                j["DarozEriDezuro"]["_drops"]["Bottle"] = {{"Chance", 0.5F}};
            },
            "DarozEriDezuro._drops.Bottle: united drop tables share no key"},
        Breakage {"a quest's table yields its item", "assets/QuestsDictSO.json",
            [](Json& j) { j["Quests"]["Gopniks"][2]["DropType"] = "Koltsevaya"; },
            "Quests.Gopniks[2].DropType: the search table \"Koltsevaya\" never yields "
            "\"QuestBrassKnuckles\""},
        Breakage {"money in multiples of 500", "assets/QuestsDictSO.json",
            [](Json& j) { j["Quests"]["Homeless"][4]["ProgressRequired"] = 1200; },
            "Quests.Homeless[4].ProgressRequired: money is handed over 500 at a time"},
        Breakage {"the chains end in a reward", "assets/QuestsDictSO.json",
            [](Json& j) { j["Quests"]["Gopniks"].erase(j["Quests"]["Gopniks"].size() - 1); },
            "Quests.Gopniks: the homeless and gopnik chains each end in a reward quest"},
        Breakage {"every item can be got", "assets/QuestsDictSO.json",
            [](Json& j) { j["Quests"]["General"][0].erase("ItemsOnStart"); },
            "Passport: nothing gives this item"},
        Breakage {"every recipe can be learnt", "assets/RecipesDictSO.json",
            [](Json& j) { j["ShavertoolL2"]["UnlockedByDefault"] = false; },
            "ShavertoolL2: no quest teaches this recipe"},
        Breakage {"every season has fog", "assets/SeasonsDictSO.json",
            [](Json& j) { j["Spring"]["Weathers"].erase("Foggy"); },
            "Spring.Weathers: every season has \"Foggy\""},
        Breakage {"a difficulty draws what its season has", "assets/SeasonsDictSO.json",
            [](Json& j) { j["Winter"]["Weathers"].erase("HeavyPrecipitation"); },
            "the difficulty \"Hard\" can draw \"HeavyPrecipitation\", which its season lacks"},
        Breakage {"study walks where study shows", "assets/StudiesDictSO.json",
            [](Json& j) { j["College"]["Actons"]["GoToStudy"]["Destination"] = "FitnessCenter"; },
            "College.Actons.GoToStudy.Destination: study shows in \"Ridezizoraviv\", which has no "
            "\"FitnessCenter\""},
        Breakage {"every key has its asset", "assets/AchievementsDictSO.json",
            [](Json& j) { j.erase("FindCap"); },
            "AchievementsDictSO.json: has no entry for Achviment \"FindCap\""},
        Breakage {"an unknown member", "assets/EffectsDictSO.json",
            [](Json& j) { j["Injury"]["Durration"] = 5; },
            "EffectsDictSO.json: Injury.Durration: unknown member \"Durration\""},
        Breakage {"a picture that is not there", "assets/ItemsDictSO.json",
            [](Json& j) { j["Boot"]["Sprite"] = "items/Boots2.svg"; },
            "Boot.Sprite: the picture \"items/Boots2.svg\" is missing"},
        Breakage {"a text that is not there", "assets/ItemsDictSO.json",
            [](Json& j) { j["Boot"]["Info"] = "Items/bootTypo"; },
            "Boot.Info: the text \"Items/bootTypo\" is missing from strings/en/Items.json"},
        Breakage {"a placeholder differs", "strings/ru/Jobs.json",
            [](Json& j) { j["Flyer"] = "Раздавать листовки {Zarplata} {Level}"; },
            "strings/en/Jobs.json: Flyer: the placeholders differ"},
        Breakage {"a key in one language only", "strings/ru/Diary.json", [](Json& j) { j.erase("School"); },
            "strings/en/Diary.json: School: has no Russian text"},
        Breakage {"too few variants", "strings/en/Jobs.json",
            [](Json& j) { j["LoaderDone"] = "Done.|Done again."; },
            "FullTime.Loader.OnWorkMessage: the text \"Jobs/LoaderDone\" in strings/en/Jobs.json has 2 \"|\" "
            "parts"}));

TEST(ContentCheck, SoundsAreCheckedOnlyOnceTheirFolderExists)
{
    const ContentCopy content;
    // Removes the link only; the project's sounds folder behind it is untouched.
    fs::remove(content.Root() / "sounds");
    // Gives Apple a sound whose file the second half leaves out. While there is no folder at all,
    // this must bring a note and no fault.
    content.Edit("assets/ItemsDictSO.json", [](Json& j) { j["Apple"]["OnUse"]["Sound"] = "Thunder"; });
    std::vector<std::string> notes;
    auto faults = content.Faults(&notes);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
    // An assertion that stops the test here, because the next line reads `notes[0]`, which an
    // empty list doesn't have.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("sounds: not checked yet"), std::string::npos) << notes[0];

    // A folder with every sound but one.
    fs::create_directory(content.Root() / "sounds");
    // The links are made file by file this time, in a real folder, so that a single sound can be
    // left out without touching the originals.
    for (const auto& entry : fs::directory_iterator(Engine::Paths::SourceDir() / "content" / "sounds")) {
        if (entry.path().filename() != "Thunder.ogg")
            fs::create_symlink(entry.path(), content.Root() / "sounds" / entry.path().filename());
    }
    // The same copy is checked again: Apple still names "Thunder" from the edit above, and now
    // that the folder exists the missing file counts as a fault.
    faults = content.Faults();
    EXPECT_TRUE(HasFault(faults, "Apple.OnUse.Sound: the sound \"Thunder\" is missing")) << Joined(faults);
}

} // namespace
} // namespace tamzo::ContentCheck
