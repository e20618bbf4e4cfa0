/*
 * Checks a loaded content library against the game's rules and collects what breaks them as
 * faults, each with a file, a path inside it and a message. Run drives it: it takes over the
 * library's own errors, loads the English and Russian string tables, then goes through the checks,
 * which read the library and append to one shared list. A broken rule does not stop the run, so
 * one pass can report many problems. Some checks hand texts to RequireParts, which queues them
 * until CheckStrings counts their parts in both languages. CheckObtainable and CheckReferences
 * look across assets: the first works out which items a player can get, the second walks all
 * assets for texts, pictures and sounds.
 */
#include "tools/content-check/ContentCheck.h"

#include "engine/core/Rounding.h"
#include "game/model/config/ContentAssets.h"
#include "game/model/config/Enums.h"
#include "tools/content-check/ContentWalker.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tamzo::ContentCheck {

using namespace GameData;
using AttributeType = AttributeKeys::AttributeType;

namespace {

// Returns a std::string, so that callers can join it with + to literals when they build paths such
// as Name(key) + ".Weathers".
template <typename E> std::string Name(E value)
{
    return Enums::ToText(value);
}

// The largest whole number that a range drawn from x up to but excluding y can give.
int Top(Engine::Vector2Int range)
{
    // A range of 2 to 5 gives 4, since y itself is not drawn. A range of 3 to 3 gives 3: where y
    // is not above x, the answer falls back to x. The time limits and the stack limits below
    // depend on this, because comparing y itself would refuse ranges that are still within the
    // limit.
    return range.y > range.x ? range.y - 1 : range.x;
}

// Covers the four body slots. Equip is left out on purpose of the rules: accessories follow other
// limits, so callers that mean both add Equip themselves.
bool IsWorn(ItemSO::ActionType action)
{
    return action == ItemSO::ActionType::WearToHead || action == ItemSO::ActionType::WearToBody
        || action == ItemSO::ActionType::WearToLeg || action == ItemSO::ActionType::WearToFeet;
}

// The share of a shop price that a sale can take at most: the sale range grows with Charisma, by 0.03 a
// point up to ten points.
constexpr float MAXIMUM_SALE_GROWTH = 1.0F + 10.0F * 0.03F;

// Walks every asset of the library, noting the file that holds what is being walked.
struct AssetWalk
{
    const ContentLibrary& Library;
    ContentWalker& Walker;
    // Refers to a string owned by CheckReferences, which the walker's callbacks read when they
    // report a fault. The methods below therefore set it before they call Walk; the other way
    // round, faults would carry the name of the asset walked before.
    std::string& File;

    // Takes a pointer to a member, from which both the asset type and the member's type are
    // deduced, and walks that one member instead of the whole asset.
    template <typename T, typename Member> void Table(Member T::*member)
    {
        File = Library.FileOf<T>();
        Walker.Walk(Library.Get<T>().*member);
    }
    template <typename T> void Object()
    {
        File = Library.FileOf<T>();
        Walker.Walk(Library.Get<T>());
    }
    // Handles an asset type with many named instances. Here FileOf gives the folder, and each
    // instance has its own file in it: the name "Abc" leads to "Abc.json" under that folder.
    template <typename T> void Several()
    {
        for (const auto& name : Library.Names<T>()) {
            File = (std::filesystem::path(Library.FileOf<T>()) / (name + ".json")).string();
            // Find's result is dereferenced at once, which relies on Find knowing the names that
            // Names lists.
            Walker.Walk(*Library.Find<T>(name));
        }
    }
};

} // namespace

ContentCheck::ContentCheck(const ContentLibrary& library)
    : _library(library)
{ }

// Takes the file as text, for callers whose file is not simply that of one asset type, such as a
// string table or a queued text. It appends and returns, so the caller goes on and may report the
// same entry again for another rule.
void ContentCheck::Fault(std::string file, std::string path, std::string message)
{
    _faults.push_back({std::move(file), std::move(path), std::move(message)});
}

// Asks that a text have a given number of "|" parts: exactly that many, or at least that many if
// exactly is false. An item's Info asks for exactly 2, a job's OnWorkMessage for at least 4. The
// count needs the text itself, which differs by language, so the request is stored and
// CheckStrings answers it later.
void ContentCheck::RequireParts(
    std::string file, std::string path, const LocalizedText& text, std::size_t parts, bool exactly)
{
    // An empty reference is reported here and not queued, so CheckStrings has a table and a key to
    // look up for the requests it finds in _splits.
    if (text.IsEmpty()) {
        Fault(std::move(file), std::move(path), "names no text, but a text is read here");
        return;
    }
    _splits.push_back({std::move(file), std::move(path), text, parts, exactly});
}

// Meant to run once per object: the faults and the queued texts are appended to and not cleared
// here, so a second call would add the same entries again.
void ContentCheck::Run()
{
    // Loading errors come first in the list, so that a reader meets a failed file before the
    // missing entries that may follow from it.
    for (const auto& error : _library.Errors())
        _faults.push_back(error);
    // Both tables are loaded before the checks because CheckReferences and CheckStrings look texts
    // up in them. Load is handed the same fault list that the checks use.
    _english = StringTables::Load(_library.Root(), "en", _faults);
    _russian = StringTables::Load(_library.Root(), "ru", _faults);

    CheckComplete();
    CheckDifficulties();
    CheckEffects();
    CheckItems();
    CheckShops();
    CheckDrops();
    CheckRecipes();
    CheckQuests();
    CheckJobs();
    CheckStudies();
    CheckBusinesses();
    CheckSeasons();
    CheckPlaces();
    CheckMiniCategories();
    CheckStory();
    CheckObtainable();
    CheckReferences();
    // Has to stay behind CheckItems, CheckJobs, CheckStudies, CheckMiniCategories and CheckStory.
    // Those queue texts through RequireParts, and a request queued after this call would not be
    // looked at.
    CheckStrings();
}

// Every key of every content enumeration has its asset.
void ContentCheck::CheckComplete()
{
    // Deduces the enumeration from the map's key type, so a call needs no more than the map. The
    // prefix becomes the fault's path: it is empty where a file has one map to check and names the
    // member where a file has several.
    const auto complete = [this]<typename Map>(
                              const std::string& file, const std::string& prefix, const Map& map) {
        using Key = typename Map::key_type;
        // Goes from the enumeration to the map, so a value newly added to an enumeration is
        // reported until its asset has an entry. Later checks lean on this: where they look up an
        // entry and find none, they skip it without a fault of their own.
        for (const auto key : Enums::Values<Key>()) {
            if (!map.contains(key))
                Fault(file, prefix,
                    "has no entry for " + std::string(Enums::TypeName<Key>()) + " \"" + Name(key) + "\"");
        }
    };
    // The pointer serves to deduce the asset type and is not dereferenced.
    const auto file = [this]<typename T>(const T*) { return _library.FileOf<T>(); };
    const auto& l = _library;
    complete(file(&l.Get<DifficultysDictSO>()), "", l.Get<DifficultysDictSO>().Difficultys);
    complete(file(&l.Get<PlayModesDictSO>()), "", l.Get<PlayModesDictSO>().PlayModes);
    complete(file(&l.Get<SeasonsDictSO>()), "", l.Get<SeasonsDictSO>().Seasons);
    complete(file(&l.Get<EffectsDictSO>()), "", l.Get<EffectsDictSO>().Effects);
    complete(file(&l.Get<SkillsDictSO>()), "", l.Get<SkillsDictSO>().Skills);
    complete(file(&l.Get<ReputationsDictSO>()), "", l.Get<ReputationsDictSO>().Reputations);
    complete(file(&l.Get<ItemsDictSO>()), "", l.Get<ItemsDictSO>().Items);
    complete(file(&l.Get<ItemCategorysDictSO>()), "", l.Get<ItemCategorysDictSO>().Categorys);
    complete(file(&l.Get<RarityDictSO>()), "", l.Get<RarityDictSO>().Raritys);
    complete(file(&l.Get<RecipesDictSO>()), "", l.Get<RecipesDictSO>().Recipes);
    complete(file(&l.Get<ShopsDictSO>()), "", l.Get<ShopsDictSO>().Shops);
    complete(file(&l.Get<SearchDropsDictSO>()), "", l.Get<SearchDropsDictSO>().Drops);
    // JobsDictSO holds two maps, each of which must be complete on its own. The prefix tells which
    // of them lacks the entry, as it does for the two maps of QuestsDictSO below.
    complete(file(&l.Get<JobsDictSO>()), "FullTime", l.Get<JobsDictSO>().FullTime);
    complete(file(&l.Get<JobsDictSO>()), "PartTime", l.Get<JobsDictSO>().PartTime);
    complete(file(&l.Get<StudiesDictSO>()), "", l.Get<StudiesDictSO>().Studies);
    complete(file(&l.Get<QuestsDictSO>()), "Quests", l.Get<QuestsDictSO>().Quests);
    complete(file(&l.Get<QuestsDictSO>()), "FractionColors", l.Get<QuestsDictSO>().FractionColors);
    complete(file(&l.Get<MiniCategoryDictSO>()), "", l.Get<MiniCategoryDictSO>().MiniCategorys);
    complete(file(&l.Get<DistrictsDictSO>()), "", l.Get<DistrictsDictSO>().Districts);
    complete(file(&l.Get<EventDictSO>()), "", l.Get<EventDictSO>().Events);
    complete(file(&l.Get<WritesDictSO>()), "", l.Get<WritesDictSO>().Writes);
    complete(file(&l.Get<AchievementsDictSO>()), "", l.Get<AchievementsDictSO>().Achievements);
    complete(file(&l.Get<CategorysDictSO>()), "", l.Get<CategorysDictSO>().Categorys);
    const auto& info = l.Get<ItemsInfoSO>();
    // The map is read through an accessor, while the path in the fault uses the member's own
    // spelling with the underscore.
    complete(file(&info), "_attributesLocalized", info.AttributesLocalized());
    complete(file(&info), "InfoLocalized", info.InfoLocalized);
    complete(file(&info), "UnlockableLocalized", info.UnlockableLocalized);
    complete(file(&info), "ModificatorLocalized", info.ModificatorLocalized);
    complete(file(&info), "ClothRange", info.ClothRange);
    for (const auto& [slot, range] : info.ClothRange) {
        // Stricter than most ranges below, which accept x equal to y: here 3 to 3 is a fault, as
        // is 4 to 3.
        if (!(range.x < range.y))
            Fault<ItemsInfoSO>("ClothRange." + Name(slot), "the range must rise: x below y");
    }

    // Every business is run by exactly one fraction.
    std::map<BuisnessSO::BuisnessType, int> owners;
    // Counts in how many fractions each business is listed. A business found under two fractions
    // ends with 2, whatever its record says in either place.
    for (const auto& [fraction, businesses] : l.Get<BuisnessDictSO>().Buisnesses) {
        for (const auto& [type, business] : businesses)
            ++owners[type];
    }
    for (const auto type : Enums::Values<BuisnessSO::BuisnessType>()) {
        // operator[] gives 0 for a business that no fraction lists, so unowned businesses are
        // reported by the same test as those with two owners.
        if (owners[type] != 1)
            Fault<BuisnessDictSO>("Buisnesses",
                "the business \"" + Name(type) + "\" belongs to " + std::to_string(owners[type])
                    + " fractions; it belongs to exactly one");
    }
}

// Thresholds, base rates and the falling-asleep values of each difficulty keep a game both mortal and
// survivable.
void ContentCheck::CheckDifficulties()
{
    // The first half works out the best case for the player: the largest steady health gain that
    // clothes and accessories allow. The second half holds each difficulty against it, so a new
    // item with a higher health value can make a difficulty fail that passed before.
    const auto& items = _library.Get<ItemsDictSO>().Items;
    // What the best set of worn clothes and accessories can add to health each minute.
    std::map<ItemSO::ActionType, float> bestPerSlot;
    // Kept as a list because several accessories count at once, while a body slot counts its
    // single best item.
    std::vector<float> accessories;
    for (const auto& [type, item] : items) {
        const auto found = item.Attributes.find(AttributeType::Health);
        const float health = found == item.Attributes.end() ? 0.0F : found->second;
        // Items that leave health alone or lower it are dropped, since the sum is meant to be the
        // highest gain. It also means that wornHealth is not below 0.
        if (health <= 0.0F)
            continue;
        // The first item of a slot is compared with the 0 that operator[] creates, and a gain
        // above 0 replaces it. Two hats with 0.2 and 0.5 leave 0.5 for the head, as one of them is
        // worn at a time.
        if (IsWorn(item.Action))
            bestPerSlot[item.Action] = std::max(bestPerSlot[item.Action], health);
        else if (item.Action == ItemSO::ActionType::Equip)
            accessories.push_back(health);
    }
    // Sorting through reverse iterators puts the largest gain first, which the sum of the first
    // four relies on.
    std::sort(accessories.rbegin(), accessories.rend());
    float wornHealth = 0.0F;
    for (const auto& [slot, health] : bestPerSlot)
        wornHealth += health;
    // Counts four accessories at most, and fewer when there are fewer. Gains of 0.5, 0.3, 0.2, 0.1
    // and 0.1 add 1.1: the fifth is left out. The list has one entry per item type, so the same
    // accessory is not counted twice.
    for (std::size_t i = 0; i < std::min<std::size_t>(4, accessories.size()); ++i)
        wornHealth += accessories[i];

    for (const auto& [key, difficulty] : _library.Get<DifficultysDictSO>().Difficultys) {
        const std::string at = Name(key);
        // Runs over the enumeration instead of the map, so that an attribute without a threshold
        // is noticed. Both ends are refused: -100 could not be passed, as the message explains,
        // and 0 is no deficit.
        for (const auto attribute : Enums::Values<AttributeType>()) {
            const auto found = difficulty.MinimalAttributes.find(attribute);
            if (found == difficulty.MinimalAttributes.end())
                Fault<DifficultysDictSO>(
                    at + ".MinimalAttributes", "has no threshold for " + Name(attribute));
            else if (!(found->second > -100.0F && found->second < 0.0F))
                Fault<DifficultysDictSO>(at + ".MinimalAttributes." + Name(attribute),
                    "a threshold lies strictly between -100 and 0 (values stop at -100, and death needs a "
                    "value below it)");
        }
        // A difficulty without a base rate for health passes; one that has it may hold 0 or less.
        if (const auto health = difficulty.Attributes.find(AttributeType::Health);
            health != difficulty.Attributes.end() && health->second > 0.0F)
            Fault<DifficultysDictSO>(at + ".Attributes.Health",
                "health's base rate is not positive: a gain lifts a negative health to 0 each minute, and "
                "nobody could die");
        // The outer key is the attribute in deficit, the inner one the attribute it drains. A rate
        // of 0 passes.
        for (const auto& [outer, drains] : difficulty.NegativeAttributes) {
            for (const auto& [inner, rate] : drains) {
                if (rate > 0.0F)
                    Fault<DifficultysDictSO>(at + ".NegativeAttributes." + Name(outer) + "." + Name(inner),
                        "a deficit drains other attributes; it never feeds them");
            }
        }
        // Hunger and cold must be able to kill even the best dressed character. An absent entry
        // leaves the drain at 0 and is therefore reported too, because wornHealth is at least 0.
        for (const auto outer : {AttributeType::Satiety, AttributeType::Temperature}) {
            float drain = 0.0F;
            if (const auto drains = difficulty.NegativeAttributes.find(outer);
                drains != difficulty.NegativeAttributes.end()) {
                if (const auto found = drains->second.find(AttributeType::Health);
                    found != drains->second.end())
                    drain = found->second;
            }
            // With a drain of -0.5 and a worn gain of 0.4 the sum is -0.1 and health still falls,
            // so the rule holds. With a gain of 0.5 the sum is 0, health stands still, and the
            // difficulty is reported.
            if (drain + wornHealth >= 0.0F)
                Fault<DifficultysDictSO>(at + ".NegativeAttributes." + Name(outer) + ".Health",
                    "the drain of health by a deficit of " + Name(outer) + " (" + std::to_string(drain)
                        + " a minute) must outweigh the best worn health gain (" + std::to_string(wornHealth)
                        + ")");
        }
        if (!(difficulty.FallAsleepCheerfulnessSet > 0.0F))
            Fault<DifficultysDictSO>(
                at + ".FallAsleepCheerfulnessSet", "falling asleep leaves cheerfulness above 0");
        const auto sleep = difficulty.FallASleepTimeRange;
        // Equal ends pass: 30 to 30 is a fixed time of 30 minutes.
        if (sleep.x <= 0 || sleep.x > sleep.y)
            Fault<DifficultysDictSO>(
                at + ".FallASleepTimeRange", "a range of minutes runs from x above 0 up to y");
        // Tests the longest time that can be drawn, not y. A range up to 1440 passes because it
        // gives 1439 at most; one up to 1441 can give 1440, a whole day, and is refused. Jobs and
        // studies keep the same limit with the same test.
        if (Top(sleep) >= 1440)
            Fault<DifficultysDictSO>(
                at + ".FallASleepTimeRange", "no single jump of time reaches 1,440 minutes");
        if (difficulty.StartMoney < 0)
            Fault<DifficultysDictSO>(at + ".StartMoney", "a character starts with no debt");
        if (difficulty.StarterWeathers.empty())
            Fault<DifficultysDictSO>(
                at + ".StarterWeathers", "a new game draws its forecast from these; name at least one");
        // A weight of 0 is accepted here, and CheckSeasons then does not ask the start season for
        // that weather.
        for (const auto& [weather, weight] : difficulty.StarterWeathers) {
            if (weight < 0.0F)
                Fault<DifficultysDictSO>(
                    at + ".StarterWeathers." + Name(weather), "a weight is not negative");
        }
    }
}

void ContentCheck::CheckEffects()
{
    const auto& effects = _library.Get<EffectsDictSO>().Effects;
    // Should Reborn be absent, CheckComplete has already reported it, so there is nothing to add
    // here.
    if (const auto reborn = effects.find(PlayerEffectSO::EffectType::Reborn); reborn != effects.end()) {
        const auto health = reborn->second.AttributesOnEnd.find(AttributeType::Health);
        // No health entry at all counts the same as one of 0 or less: either way the effect would
        // end without bringing health back.
        if (health == reborn->second.AttributesOnEnd.end() || health->second <= 0.0F)
            Fault<EffectsDictSO>("Reborn.AttributesOnEnd",
                "Reborn is spent instead of dying, so it restores health when it ends");
    }
    for (const auto& [type, effect] : effects) {
        for (std::size_t i = 0; i < effect.EffectsOnEnd.size(); ++i) {
            const auto& next = effect.EffectsOnEnd[i];
            const std::string at = Name(type) + ".EffectsOnEnd[" + std::to_string(i) + "]";
            // The same bounds of 1 to 3 are repeated in CheckItems and CheckMiniCategories, so a
            // change to the range of levels has to be made in all three.
            if (next.Level < 1 || next.Level > 3)
                Fault<EffectsDictSO>(at + ".Level", "an effect's level is 1 to 3");
            if (next.Effect == type)
                Fault<EffectsDictSO>(at + ".Effect", "an effect that starts itself when it ends never ends");
        }
        // An effect that shows no message may leave the text empty.
        if (effect.ShowMessageOnEnd && effect.Message.IsEmpty())
            Fault<EffectsDictSO>(
                Name(type) + ".Message", "the effect shows a message when it ends, but names none");
    }
}

void ContentCheck::CheckItems()
{
    const auto& items = _library.Get<ItemsDictSO>().Items;
    for (const auto& [type, item] : items) {
        const std::string at = Name(type);
        // Each item is asked for an Info text with exactly two parts. An item without one is
        // reported on the spot, one with the wrong number of parts by CheckStrings.
        RequireParts(_library.FileOf<ItemsDictSO>(), at + ".Info", item.Info, 2, true);
        if (item.MaxCount < 1)
            Fault<ItemsDictSO>(at + ".MaxCount", "a stack holds at least one item");
        // Threads are recognised by their three item types, so a further kind of thread has to be
        // added here to come under the rules for threads below.
        const bool threads = type == ItemSO::ItemType::ThreadsL1 || type == ItemSO::ItemType::ThreadsL2
            || type == ItemSO::ItemType::ThreadsL3;
        // These rules concern real stacks, so an item with a MaxCount of 1 is free of them. They
        // are independent of each other: a usable item with a MaxCount of 5 and durability is
        // reported twice.
        if (item.MaxCount > 1) {
            // Using, selling or mending with a stack spends all of it.
            if (item.Action == ItemSO::ActionType::Use)
                Fault<ItemsDictSO>(
                    at + ".MaxCount", "a usable item does not stack: using a stack spends all of it");
            if (threads)
                Fault<ItemsDictSO>(at + ".MaxCount", "threads do not stack: mending spends the whole stack");
            // The limit comes from the constant, but the message spells out 100. Whoever changes
            // the constant has to change the message with it.
            if (item.SellPrice() >= ItemSO::MINIMUM_SELL_PRICE)
                Fault<ItemsDictSO>(at + ".MaxCount",
                    "an item worth 100 or more when sold does not stack: selling spends the whole stack");
            if (item.HasDurability)
                Fault<ItemsDictSO>(
                    at + ".MaxCount", "a stack shares one durability, so things that wear do not stack");
        }
        // Wider than IsWorn, as it takes in accessories. The rules on use effects, wear over time
        // and the unequip sound use this value, while the rule on the clothes category uses IsWorn
        // alone.
        const bool worn = IsWorn(item.Action) || item.Action == ItemSO::ActionType::Equip;
        if (worn) {
            // Putting a thing on runs its use part, and so does every scene start.
            const auto& use = item.OnUse;
            // An effect, a special action or a loss of durability here would be repeated with each
            // scene start, not just when the player puts the thing on. The use part as a whole
            // need not be empty; a sound may remain.
            if (!use.EffectsToAdd.empty() || !use.EffectsToRemove.empty() || !use.SpecialActions.empty()
                || use.MinusDurability > 0.0F || use.HasComments)
                Fault<ItemsDictSO>(at + ".OnUse", "a worn or equipped item has no use effect beyond a sound");
        }
        // Compares two truth values, so it reports both a piece of clothing without a body slot
        // and a worn item of another category. An accessory counts as not worn here and so must
        // not be in the Cloth category.
        if ((item.Category == ItemSO::CategoryType::Cloth) != IsWorn(item.Action))
            Fault<ItemsDictSO>(at + ".Category", "clothes, and only clothes, are worn on a body slot");
        // Attributes, reputation, effects added or removed and special actions count as doing
        // something. Comments alone do not.
        if (item.Action == ItemSO::ActionType::Use && item.Attributes.empty() && item.Reputation.empty()
            && item.OnUse.EffectsToAdd.empty() && item.OnUse.EffectsToRemove.empty()
            && item.OnUse.SpecialActions.empty())
            Fault<ItemsDictSO>(at + ".OnUse", "a usable item does something when used");
        // Works as a pair with the next rule: together they make sure that an item with a loss per
        // minute is destroyable and is also worn or equipped.
        if (item.IsDestroyable() && !worn)
            Fault<ItemsDictSO>(at + ".DestroyPerMinute", "only worn or equipped items wear out with time");
        if (item.DestroyPerMinute > 0.0F && !item.IsDestroyable())
            Fault<ItemsDictSO>(
                at + ".DestroyPerMinute", "the item wears out only with durability and _isDestroyable set");
        // A thing used up at once needs no durability to show; one that wears by use shows its wear.
        if (item.OnUse.MinusDurability > 0.0F && item.OnUse.MinusDurability < 1.0F && !item.HasDurability)
            Fault<ItemsDictSO>(
                at + ".OnUse.MinusDurability", "only an item with durability wears out by use");
        // Items with a special action are exempt and may keep a MinusDurability of 0, so that they
        // stay after use. By the rule above, a loss between 0 and 1 then also needs durability:
        // 0.25 does, 1 does not.
        if (item.Action == ItemSO::ActionType::Use && item.OnUse.SpecialActions.empty()
            && item.OnUse.MinusDurability <= 0.0F)
            Fault<ItemsDictSO>(
                at + ".OnUse.MinusDurability", "a thing that is eaten, drunk or applied is used up");
        for (const auto& [effect, add] : item.OnUse.EffectsToAdd) {
            if (add.Level < 1 || add.Level > 3)
                Fault<ItemsDictSO>(
                    at + ".OnUse.EffectsToAdd." + Name(effect) + ".Level", "an effect's level is 1 to 3");
        }
        for (const auto& action : item.OnUse.SpecialActions) {
            // Narrows the exemption for special actions: an item with this action must not lose
            // durability at all.
            if (action.Type == ItemSO::SpecialActionType::OpenDidAdorir && item.OnUse.MinusDurability > 0.0F)
                Fault<ItemsDictSO>(
                    at + ".OnUse.MinusDurability", "a phone is not worn out by switching it on");
        }
        // A split comment needs at least four parts, and more are welcome. An unsplit one must
        // have exactly one, because a "|" in it would be shown to the player as it stands.
        if (item.OnUse.HasComments)
            RequireParts(_library.FileOf<ItemsDictSO>(), at + ".OnUse.Comments", item.OnUse.Comments,
                item.OnUse.SplitComment ? 4 : 1, !item.OnUse.SplitComment);
        if (item.ShouldPlaySoundOnUnequip && !worn)
            Fault<ItemsDictSO>(
                at + ".ShouldPlaySoundOnUnequip", "only what is worn or equipped is taken off");
        if (threads) {
            for (const auto modificator :
                {ItemSO::ModificatorType::RepairRadius, ItemSO::ModificatorType::RepairValue}) {
                const auto found = item.Modificators.find(modificator);
                // A modifier that is present with a value of 0 or less is treated like an absent
                // one, and the message calls it missing in both cases.
                if (found == item.Modificators.end() || found->second.Value <= 0.0F)
                    Fault<ItemsDictSO>(at + ".Modificators",
                        "threads carry both repair modifiers; " + Name(modificator) + " is missing");
            }
        }
        if (item.Rotation < 0.0F || item.Rotation > 360.0F)
            Fault<ItemsDictSO>(at + ".Rotation", "a rotation is 0 to 360 degrees");
    }
    // The two conditions belong together: a loss for each mending needs durability to be taken
    // from. A missing kit is left to CheckComplete.
    if (const auto kit = items.find(ItemSO::ItemType::SewingKit); kit != items.end()) {
        if (!kit->second.HasDurability || kit->second.OnUse.MinusDurability <= 0.0F)
            Fault<ItemsDictSO>("SewingKit.OnUse.MinusDurability", "the sewing kit wears by each mending");
    }
}

void ContentCheck::CheckShops()
{
    const auto& items = _library.Get<ItemsDictSO>().Items;
    for (const auto& [shop, offers] : _library.Get<ShopsDictSO>().Shops) {
        if (offers.Items.empty())
            Fault<ShopsDictSO>(Name(shop) + ".Items", "a shop offers something");
        for (const auto& [type, offer] : offers.Items) {
            const std::string at = Name(shop) + ".Items." + Name(type);
            // Equal ends pass, and 3 to 3 then stands for a count of three. The lower end of 1
            // also matters to CheckObtainable, which does not count an offer that starts below it.
            if (offer.CountRange.x < 1 || offer.CountRange.x > offer.CountRange.y)
                Fault<ShopsDictSO>(
                    at + ".CountRange", "a count range runs from at least 1 to y, which it never reaches");
            if (!(offer.AppearChance > 0.0F && offer.AppearChance <= 1.0F))
                Fault<ShopsDictSO>(
                    at + ".AppearChance", "an offer appears with a chance above 0 and up to 1");
            if (offer.HasSale) {
                // As the message says, SaleChance is the chance that there is no sale. So 0 passes
                // and 1 is refused, since an offer marked as having a sale would then have none.
                if (offer.SaleChance < 0.0F || offer.SaleChance >= 1.0F)
                    Fault<ShopsDictSO>(
                        at + ".SaleChance", "the chance of no sale is 0 up to but excluding 1");
                if (offer.SaleAmount.x < 0.0F || offer.SaleAmount.x > offer.SaleAmount.y
                    || offer.SaleAmount.y >= 1.0F)
                    Fault<ShopsDictSO>(
                        at + ".SaleAmount", "a sale takes a share from 0 up to but excluding 1, x up to y");
            }
            if (offer.HasDurability
                && (offer.DurabilityRange.x <= 0.0F || offer.DurabilityRange.x > offer.DurabilityRange.y
                    || offer.DurabilityRange.y > 1.0F))
                Fault<ShopsDictSO>(
                    at + ".DurabilityRange", "a durability range lies above 0 and up to 1, x up to y");
            // The rules from here on compare the offer with its item. Without an entry for the
            // item, which CheckComplete reports, they are skipped.
            const auto item = items.find(type);
            if (item == items.end())
                continue;
            // Tests for a difference, so it reports an offer with durability for an item without
            // it as well as the reverse.
            if (offer.HasDurability != item->second.HasDurability)
                Fault<ShopsDictSO>(
                    at + ".HasDurability", "an offer has durability exactly when its item has");
            // Nothing sells for more than it can be bought for, whatever the sale and the seller's Charisma.
            const float sale = offer.HasSale ? offer.SaleAmount.y * MAXIMUM_SALE_GROWTH : 0.0F;
            const auto price = static_cast<float>(item->second.Price);
            // The lowest price a player can meet: the top of the sale range times 1.3. For a price
            // of 200 and a SaleAmount.y of 0.2 the sale is 0.26, which takes 52 and leaves 148, so
            // a sell price of 149 would let the player earn by buying and selling. A SaleAmount.y
            // of 0.8 grows to 1.04 and takes a price of 100 down to -4; then even a sell price of
            // 0 is too high.
            const auto lowest = static_cast<int>(Engine::RoundToEven(price - sale * price));
            if (item->second.SellPrice() > lowest)
                Fault<ShopsDictSO>(at,
                    "sells for " + std::to_string(item->second.SellPrice()) + " but can be bought for "
                        + std::to_string(lowest));
            if (item->second.Price <= 0)
                Fault<ShopsDictSO>(at, "a shop sells only what has a price");
        }
    }
}

void ContentCheck::CheckDrops()
{
    const auto& items = _library.Get<ItemsDictSO>().Items;
    for (const auto& [key, table] : _library.Get<SearchDropsDictSO>().Drops) {
        // An empty pointer has no rows to look at. The other places that read drop tables, in
        // CheckQuests and CheckObtainable, test for it as well.
        if (!table)
            continue;
        const std::string at = Name(key);
        if (table->DropCountMax < 1 || table->DropCountMax > 3)
            Fault<SearchDropsDictSO>(at + ".DropCountMax", "a pile gives 1 to 3 extra drops at most");
        // Asks the table as a whole, so the row for Knife may also come from a table united with
        // this one.
        if (!table->Drops().contains(ItemSO::ItemType::Knife))
            Fault<SearchDropsDictSO>(at + "._drops",
                "a pick that lands past every row yields \"Knife\", so every table has its row");
        // The qualified call runs the base class version even for a derived table, so it gives the
        // table's own rows without those of a united table. The two sets have to be kept apart for
        // the comparison further down.
        const auto own = table->SearchDropSO::Drops();
        if (own.empty())
            Fault<SearchDropsDictSO>(at + "._drops", "a drop table has rows of its own");
        for (const auto& [type, drop] : own) {
            const std::string row = at + "._drops." + Name(type);
            if (!(drop.Chance > 0.0F && drop.Chance <= 1.0F))
                Fault<SearchDropsDictSO>(row + ".Chance", "a row's weight is above 0 and up to 1");
            if (drop.Count.x < 1 || drop.Count.x > drop.Count.y)
                Fault<SearchDropsDictSO>(
                    row + ".Count", "a count range runs from at least 1 to y, which it never reaches");
            // Tests the largest count that can be drawn: a Count of 1 to 6 gives at most 5 and
            // fits a stack of 5.
            if (const auto item = items.find(type);
                item != items.end() && Top(drop.Count) > item->second.MaxCount)
                Fault<SearchDropsDictSO>(row + ".Count", "a drop never holds more than a stack");
            // Applies to all rows, whether or not the item has durability, unlike the same rule
            // for shop offers. A row for a thing that does not wear still needs a valid range.
            if (drop.Durability.x <= 0.0F || drop.Durability.x > drop.Durability.y
                || drop.Durability.y > 1.0F)
                Fault<SearchDropsDictSO>(
                    row + ".Durability", "a durability range lies above 0 and up to 1, x up to y");
        }
        // The cast gives null for a plain table, and a united table may have no partner set. In
        // both cases there is nothing to compare.
        if (const auto* united = dynamic_cast<const UnionedSearchDropSO*>(table.get());
            united && united->UnionWithDrop()) {
            // Reports each shared key once, under the table that does the uniting, and names the
            // other table in the message.
            for (const auto& [type, drop] : united->UnionWithDrop()->Drops()) {
                if (own.contains(type))
                    Fault<SearchDropsDictSO>(at + "._drops." + Name(type),
                        "united drop tables share no key; \"" + united->UnionWithDrop()->AssetName
                            + "\" has it too");
            }
        }
    }
    // The districts' own tables are the ones searching starts from.
    for (const auto district : Enums::Values<DistrictSO::DistrictType>()) {
        // A district is turned into its drop table by its number alone, so the two enumerations
        // have to agree value by value. Inserting or renumbering a value in one of them without
        // the other is caught here.
        const auto key = static_cast<SearchDropSO::DropType>(static_cast<int>(district));
        // The number is tested first, so that a name is asked for only when the number belongs to
        // a declared table.
        if (!Enums::IsDeclared(key) || Enums::Name(key) != Enums::Name(district))
            Fault<SearchDropsDictSO>(
                "", "the district \"" + Name(district) + "\" has no drop table of its own number and name");
    }
}

void ContentCheck::CheckRecipes()
{
    const auto& items = _library.Get<ItemsDictSO>().Items;
    for (const auto& [key, recipe] : _library.Get<RecipesDictSO>().Recipes) {
        const std::string at = Name(key);
        // As the negation shows, IsSizeLimit returns true for a recipe that keeps within the
        // limit.
        if (!recipe.IsSizeLimit())
            Fault<RecipesDictSO>(at + ".Materials", "a recipe has fewer than five materials");
        if (recipe.Materials.empty())
            Fault<RecipesDictSO>(at + ".Materials", "a recipe is made from something");
        if (recipe.Item.Count < 1)
            Fault<RecipesDictSO>(at + ".Item.Count", "a recipe makes at least one item");
        // A product without an entry in the items is passed over here; CheckComplete reports it.
        if (const auto product = items.find(recipe.Item.Type);
            product != items.end() && recipe.Item.Count > product->second.MaxCount)
            Fault<RecipesDictSO>(at + ".Item.Count", "a recipe makes no more than a stack");
        if (recipe.Difficulty < 0.0F || recipe.Difficulty > 1.0F)
            Fault<RecipesDictSO>(at + ".Difficulty", "a difficulty is 0 to 1");
        for (std::size_t i = 0; i < recipe.Materials.size(); ++i) {
            const auto& material = recipe.Materials[i];
            const std::string place = at + ".Materials[" + std::to_string(i) + "]";
            const auto item = items.find(material.Type);
            // A count below 1 gets this fault alone, because the stack limit is tried in the else
            // branch. A material needed 6 times whose stack holds 5 could not come in one stack,
            // and the second fault says so.
            if (material.Count < 1)
                Fault<RecipesDictSO>(place + ".Count", "a material is needed at least once");
            else if (item != items.end() && material.Count > item->second.MaxCount)
                Fault<RecipesDictSO>(place + ".Count",
                    "the material must come in one stack, and its stack holds only "
                        + std::to_string(item->second.MaxCount));
            // Looked at only for materials that have durability. The lower end may be 0 here,
            // unlike in shops and drop tables, but the upper end may not: 0 to 0.5 passes, 0 to 0
            // does not.
            if (item != items.end() && item->second.HasDurability
                && (material.Durability.x < 0.0F || material.Durability.x > material.Durability.y
                    || material.Durability.y > 1.0F || material.Durability.y <= 0.0F))
                Fault<RecipesDictSO>(
                    place + ".Durability", "a material's durability range lies within 0 to 1, x up to y");
            if (material.Type == recipe.Item.Type)
                Fault<RecipesDictSO>(place, "a recipe does not need its own product");
        }
    }
}

void ContentCheck::CheckQuests()
{
    const auto& quests = _library.Get<QuestsDictSO>();
    // Gathers the kinds of quest over all chains; the last loop of this method reads it once the
    // chains are done.
    std::set<QuestSO::QuestType> kinds;
    for (const auto& [fraction, chain] : quests.Quests) {
        const std::string at = "Quests." + Name(fraction);
        if (chain.size() < 6)
            Fault<QuestsDictSO>(at, "a fraction's chain tells its story in at least six quests");
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const auto& quest = chain[i];
            // An empty entry is skipped but keeps its place in the count, so the index in a path
            // still matches the position in the chain.
            if (!quest)
                continue;
            const std::string place = at + "[" + std::to_string(i) + "]";
            kinds.insert(quest->Type);
            // Null for quests that are not item quests. Classes derived from ItemQuestSO pass the
            // cast as well, which is what the shared rules after the switch need.
            const auto* item = dynamic_cast<const ItemQuestSO*>(quest.get());
            const QuestSO& asked = *quest;
            // True for ItemQuestSO itself and false for a class derived from it, which a
            // dynamic_cast could not tell apart. The GiveItem case needs the distinction, so that
            // a more special item quest does not pass as a plain one.
            const bool exact = typeid(asked) == typeid(ItemQuestSO);
            // A quest's Type and its C++ class are stored separately, so they could disagree. For
            // the kinds that have a class of their own, the cases below make sure that the two
            // match.
            switch (quest->Type) {
            case QuestSO::QuestType::None:
                Fault<QuestsDictSO>(place + ".Type", "a quest asks for something");
                break;
            case QuestSO::QuestType::GiveMoney:
                // 1500 passes. 750 is refused because steps of 500 do not land on it, and 0
                // because there would be nothing to give.
                if (quest->ProgressRequired <= 0 || quest->ProgressRequired % 500 != 0)
                    Fault<QuestsDictSO>(place + ".ProgressRequired",
                        "money is handed over 500 at a time, so a money quest asks for a multiple of 500");
                break;
            case QuestSO::QuestType::GiveItem:
                if (!exact)
                    Fault<QuestsDictSO>(place + ".$type", "a quest that asks for an item is an ItemQuestSO");
                break;
            case QuestSO::QuestType::GiveAnyItem:
                if (!dynamic_cast<const AnyItemQuestSO*>(quest.get()))
                    Fault<QuestsDictSO>(place + ".$type", "a quest that takes any item is an AnyItemQuestSO");
                break;
            case QuestSO::QuestType::SearchForItem:
                if (!dynamic_cast<const SearchItemQuestSO*>(quest.get()))
                    Fault<QuestsDictSO>(
                        place + ".$type", "a quest whose item is searched for is a SearchItemQuestSO");
                break;
            case QuestSO::QuestType::GetReward:
                if (!dynamic_cast<const GetRewardQuestSO*>(quest.get()))
                    Fault<QuestsDictSO>(place + ".$type", "a reward quest is a GetRewardQuestSO");
                if (quest->ProgressRequired != 1)
                    Fault<QuestsDictSO>(place + ".ProgressRequired", "a reward is confirmed once");
                break;
            case QuestSO::QuestType::AttackSomeone:
                if (quest->ProgressRequired < 1)
                    Fault<QuestsDictSO>(
                        place + ".ProgressRequired", "an attack quest needs at least one win");
                break;
            }
            // Runs in addition to the switch and goes by the class, not by Type, so an item quest
            // with a wrong Type is still checked here.
            if (item) {
                if (quest->ProgressRequired < 1)
                    Fault<QuestsDictSO>(place + ".ProgressRequired", "an item quest needs at least one item");
                const auto range = item->ItemRequired.Durability;
                // The same bounds as for recipe materials: the range may start at 0 but must end
                // above it.
                if (range.x < 0.0F || range.x > range.y || range.y > 1.0F || range.y <= 0.0F)
                    Fault<QuestsDictSO>(place + ".ItemRequired.Durability",
                        "a durability range lies within 0 to 1, x up to y");
            }
            if (const auto* search = dynamic_cast<const SearchItemQuestSO*>(quest.get())) {
                // A quest's search table can yield its item.
                const auto& drops = _library.Get<SearchDropsDictSO>().Drops;
                const auto table = drops.find(search->DropType);
                // Stays false if the table is absent or empty, if it has no row for the item, or
                // if that row's chance is not above 0. All of these end in the one fault below.
                bool yields = false;
                if (table != drops.end() && table->second) {
                    // Holds the rows by value, which keeps the iterator found in them valid while
                    // it is read. Rows of a united table count too.
                    const auto rows = table->second->Drops();
                    const auto row = rows.find(search->ItemRequired.Type);
                    yields = row != rows.end() && row->second.Chance > 0.0F;
                }
                if (!yields)
                    Fault<QuestsDictSO>(place + ".DropType",
                        "the search table \"" + Name(search->DropType) + "\" never yields \""
                            + Name(search->ItemRequired.Type) + "\"");
            }
            if (quest->ItemsOnStart.size() > 8)
                Fault<QuestsDictSO>(place + ".ItemsOnStart", "a quest gives no more than a bag holds");
            if (quest->Money < 0 || quest->Reputation < 0 || quest->Experiance < 0)
                Fault<QuestsDictSO>(place, "rewards are not negative");
            // The line is needed only if it is to be played; a quest that stays silent may leave
            // it empty. The same goes for the line on failure.
            if (quest->OnDoQuestSuccess.ShouldPlay && quest->OnDoQuestSuccess.Line.IsEmpty())
                Fault<QuestsDictSO>(
                    place + ".OnDoQuestSuccess.Line", "the quest says a line, but names none");
            if (quest->OnDoQuestFailed.ShouldPlay && quest->OnDoQuestFailed.Line.IsEmpty())
                Fault<QuestsDictSO>(place + ".OnDoQuestFailed.Line", "the quest says a line, but names none");
            // With General doubling as the value for no chain won, a reward from this chain could
            // not be told from none at all.
            if (quest->Type == QuestSO::QuestType::GetReward
                && fraction == ReputationSO::ReputationType::General)
                Fault<QuestsDictSO>(place + ".Type",
                    "the general chain has no reward quest: its fraction is the empty value of the won "
                    "chain");
        }
        // The tests run from left to right: back() needs a chain that is not empty, and the last
        // quest must exist before its Type is read. An empty chain or a missing last quest thus
        // counts as one without a reward.
        const bool rewardEnds
            = !chain.empty() && chain.back() && chain.back()->Type == QuestSO::QuestType::GetReward;
        if (fraction != ReputationSO::ReputationType::General && !rewardEnds)
            Fault<QuestsDictSO>(at,
                "the homeless and gopnik chains each end in a reward quest, of which the player wins one");
    }
    // None is passed over, as it is no kind a chain should use. The other kinds may be spread over
    // the chains; one use in any of them is enough.
    for (const auto kind : Enums::Values<QuestSO::QuestType>()) {
        if (kind != QuestSO::QuestType::None && !kinds.contains(kind))
            Fault<QuestsDictSO>(
                "Quests", "together the chains use every kind of quest; none is \"" + Name(kind) + "\"");
    }
}

void ContentCheck::CheckJobs()
{
    const auto& jobs = _library.Get<JobsDictSO>();
    // Holds what part-time and full-time jobs have in common, so it takes a plain JobSO. The
    // caller passes the start of the path, which tells the two groups apart.
    const auto checkJob = [this](const std::string& at, const JobSO& job) {
        if (job.TimeWaste.x <= 0 || job.TimeWaste.x > job.TimeWaste.y)
            Fault<JobsDictSO>(
                at + ".TimeWaste", "a shift takes minutes from x above 0 up to y, which it never reaches");
        if (Top(job.TimeWaste) >= 1440)
            Fault<JobsDictSO>(at + ".TimeWaste", "no single jump of time reaches 1,440 minutes");
        if (job.Levels.empty())
            Fault<JobsDictSO>(at + ".Levels", "a job has levels");
        for (std::size_t i = 0; i < job.Levels.size(); ++i) {
            if (job.Levels[i].ExperienceRequired <= 0)
                Fault<JobsDictSO>(at + ".Levels[" + std::to_string(i) + "].ExperienceRequired",
                    "a level takes some experience");
            // The first level is measured against the starting salary, later ones against the
            // level before. With a start of 100 and levels of 100, 150 and 140, the third level is
            // reported; equal pay, as at the first, passes.
            const int below = i == 0 ? job.StartSalary : job.Levels[i - 1].Salary;
            if (job.Levels[i].Salary < below)
                Fault<JobsDictSO>(
                    at + ".Levels[" + std::to_string(i) + "].Salary", "a higher level never pays less");
        }
        if (job.StartSalary <= 0)
            Fault<JobsDictSO>(at + ".StartSalary", "a job pays");
        RequireParts(_library.FileOf<JobsDictSO>(), at + ".OnWorkMessage", job.OnWorkMessage, 4, false);
        if (job.ActionButton.IsEmpty())
            Fault<JobsDictSO>(at + ".ActionButton", "a job's button has a text");
    };
    for (const auto& [type, job] : jobs.PartTime)
        checkJob("PartTime." + Name(type), job);
    for (const auto& [type, job] : jobs.FullTime) {
        const std::string at = "FullTime." + Name(type);
        checkJob(at, job);
        // Only a full-time job is a contract, so the Info text, the visits and the deadline are
        // asked of this group alone.
        RequireParts(_library.FileOf<JobsDictSO>(), at + ".Info", job.Info, 2, true);
        if (job.Visits <= 0 || job.Deadline <= 0)
            Fault<JobsDictSO>(at, "a contract names its visits and the days given for them");
    }
    // None is not skipped, so there must also be a job for a character without any education. The
    // path is empty because the fault belongs to no single job.
    for (const auto education : Enums::Values<StudySO::EducationType>()) {
        if (jobs.GetJobsCountByEducation(education) == 0)
            Fault<JobsDictSO>("",
                "no job asks for the education \"" + Name(education) + "\": every rung of study opens work");
    }
}

void ContentCheck::CheckStudies()
{
    const auto& studies = _library.Get<StudiesDictSO>().Studies;
    for (const auto& [education, study] : studies) {
        const std::string at = Name(education);
        // None is no course, so the rules for courses do not apply, although CheckComplete still
        // wants an entry for it.
        if (education == StudySO::EducationType::None)
            continue;
        if (!(study.SkipsProgress > 0.0F && study.SkipsProgress <= 1.0F))
            Fault<StudiesDictSO>(at + ".SkipsProgress", "a skipped day uses a share above 0 and up to 1");
        // These four must be there in each course. Further actions are allowed, and the next loop
        // checks whatever actions the course has.
        for (const auto action :
            {StudySO::StudyAction::GoToStudy, StudySO::StudyAction::PrepareForIntermediateWork,
                StudySO::StudyAction::PrepareForLastExam, StudySO::StudyAction::GoToExam}) {
            if (!study.Actons.contains(action))
                Fault<StudiesDictSO>(at + ".Actons", "a course has the action \"" + Name(action) + "\"");
        }
        for (const auto& [key, action] : study.Actons) {
            const std::string place = at + ".Actons." + Name(key);
            if (!(action.Progress > 0.0F && action.Progress <= 1.0F))
                Fault<StudiesDictSO>(place + ".Progress", "an action brings progress above 0 and up to 1");
            // An action may take no time at all, so x may be 0 here, unlike the shift of a job.
            if (action.TimeWaste.x > action.TimeWaste.y || action.TimeWaste.x < 0)
                Fault<StudiesDictSO>(
                    place + ".TimeWaste", "a range of minutes runs from x up to y, which it never reaches");
            if (Top(action.TimeWaste) >= 1440)
                Fault<StudiesDictSO>(place + ".TimeWaste", "no single jump of time reaches 1,440 minutes");
            RequireParts(_library.FileOf<StudiesDictSO>(), place + ".Comments", action.Comments, 4, false);
            if (action.String.IsEmpty())
                Fault<StudiesDictSO>(place + ".String", "an action's button has a text");
        }
        for (std::size_t i = 0; i < study.Requirements.size(); ++i) {
            // Compares the enumeration values themselves, so the rule rests on their being
            // declared from the lowest education to the highest. An equal value is refused too: a
            // course that required itself could not be begun.
            if (study.Requirements[i].Type >= education)
                Fault<StudiesDictSO>(at + ".Requirements[" + std::to_string(i) + "].Type",
                    "a course requires only lower education");
        }
        for (const int day : study.IntermediateWorkDays) {
            if (day <= 0)
                Fault<StudiesDictSO>(
                    at + ".IntermediateWorkDays", "an intermediate work comes on a study day counted from 1");
        }
        // 0 is valid in all three, and means no wait or no retake.
        if (study.DaysBeforeLastExam < 0 || study.DaysBeforeRetake < 0 || study.LastExamRetakes < 0)
            Fault<StudiesDictSO>(at, "days and retakes are not negative");
        if (study.Tips.empty())
            Fault<StudiesDictSO>(at + ".Tips", "the enrolment panel shows the course's tips");
    }
}

void ContentCheck::CheckBusinesses()
{
    const auto& dict = _library.Get<BuisnessDictSO>();
    if (dict.DefaultTax < 0.0F || dict.DefaultTax > 1.0F)
        Fault<BuisnessDictSO>("DefaultTax", "a tax is 0 to 1");
    for (const auto& [fraction, businesses] : dict.Buisnesses) {
        for (const auto& [type, business] : businesses) {
            const std::string at = "Buisnesses." + Name(fraction) + "." + Name(type);
            // The four ranges share one rule, and the paired name completes the path of the fault.
            // The braced list needs pairs of one and the same type, so a range of another type
            // would need a test of its own.
            for (const auto& [name, range] : {std::pair {"IncomeRange", business.IncomeRange},
                     std::pair {"ExpensesRange", business.ExpensesRange},
                     std::pair {"MoneyRequired", business.MoneyRequired},
                     std::pair {"ReputationRequired", business.ReputationRequired}}) {
                if (range.x > range.y || range.x < 0)
                    Fault<BuisnessDictSO>(at + "." + name, "a range runs from x, not negative, up to y");
            }
            // One fault covers both shares and names the business, not the field, so both values
            // have to be looked at.
            if (business.IncomePerLevelMultiplier < 0.0F || business.IncomePerLevelMultiplier > 1.0F
                || business.ExpensesPerLevelDemultiplier < 0.0F
                || business.ExpensesPerLevelDemultiplier > 1.0F)
                Fault<BuisnessDictSO>(at, "the per-level shares are 0 to 1");
        }
    }
}

// Every season has Foggy, Sunny and all that the difficulty can draw.
void ContentCheck::CheckSeasons()
{
    // Works in two passes: first each season by itself, then each difficulty against the season it
    // starts in.
    const auto& seasons = _library.Get<SeasonsDictSO>().Seasons;
    for (const auto& [key, season] : seasons) {
        const std::string at = Name(key);
        for (const auto needed : {WeatherSO::WeatherType::Sunny, WeatherSO::WeatherType::Foggy}) {
            if (!season.Weathers.contains(needed))
                Fault<SeasonsDictSO>(at + ".Weathers", "every season has \"" + Name(needed) + "\"");
        }
        for (const auto& [type, weather] : season.Weathers) {
            const std::string place = at + ".Weathers." + Name(type);
            const bool wet = type == WeatherSO::WeatherType::Precipitation
                || type == WeatherSO::WeatherType::HeavyPrecipitation;
            // Compares two truth values, so it reports a wet weather without a kind of
            // precipitation as well as a dry one that has it.
            if (wet != (weather.Precipitation != WeatherSO::PrecipitationType::None))
                Fault<SeasonsDictSO>(place + ".Precipitation",
                    "precipitation comes with the wet weathers, and only with them");
            if (wet) {
                const auto range = weather.PrecipitationRange;
                // Here y may be 1440 itself, as it marks the end of a window within a day and not
                // the length of a jump in time.
                if (range.x < 1 || range.x > range.y || range.y > 1440)
                    Fault<SeasonsDictSO>(place + ".PrecipitationRange",
                        "a window of minutes runs from x above 0 up to y, within a day");
            }
        }
    }
    // Catches a difficulty and a season that are each valid alone but do not fit together.
    for (const auto& [key, difficulty] : _library.Get<DifficultysDictSO>().Difficultys) {
        const auto season = seasons.find(difficulty.StartSeasonType);
        if (season == seasons.end())
            continue;
        for (const auto& [weather, weight] : difficulty.StarterWeathers) {
            // A weather with a weight of 0 is not drawn, so the season may lack it. The fault is
            // filed under the seasons, where the entry is absent, though the loop runs over the
            // difficulties.
            if (weight > 0.0F && !season->second.Weathers.contains(weather))
                _faults.push_back(
                    {_library.FileOf<SeasonsDictSO>(), Name(difficulty.StartSeasonType) + ".Weathers",
                        "the difficulty \"" + Name(key) + "\" can draw \"" + Name(weather)
                            + "\", which its season lacks"});
        }
    }
}

void ContentCheck::CheckPlaces()
{
    const auto& districts = _library.Get<DistrictsDictSO>().Districts;
    using Destination = DestinationSO::DestinationType;
    // The two districts in which a character can go home, with the destinations that going home
    // needs there. Other districts are not found in this map and skip the test.
    const std::map<DistrictSO::DistrictType, std::vector<Destination>> homes {
        {DistrictSO::DistrictType::Ridezizoraviv, {Destination::Entrance, Destination::Shelter}},
        {DistrictSO::DistrictType::Koltsevaya, {Destination::Hotel, Destination::KonHouse}},
    };
    for (const auto& [key, district] : districts) {
        const std::string at = Name(key);
        if (!district.Destinations.contains(district.DefaultDestination))
            Fault<DistrictsDictSO>(
                at + ".DefaultDestination", "a district's default destination is one of its own");
        if (const auto found = homes.find(key); found != homes.end()) {
            for (const auto home : found->second) {
                if (!district.Destinations.contains(home))
                    Fault<DistrictsDictSO>(
                        at + ".Destinations", "going home here needs \"" + Name(home) + "\"");
            }
        }
        std::set<CategorysKeys::CategoryType> seen;
        for (const auto category : district.Categorys) {
            // insert reports false for a category already in the set, so each repeat is a fault: a
            // category listed three times is reported twice.
            if (!seen.insert(category).second)
                Fault<DistrictsDictSO>(
                    at + ".Categorys", "the category \"" + Name(category) + "\" is listed twice");
        }
        for (const auto& [type, destination] : district.Destinations) {
            const std::string place = at + ".Destinations." + Name(type);
            // Together with the rule for trash cans below, this ties three things to each other:
            // being a trash can, showing a fill level and keeping a durability record. Changing
            // one of them for a place means changing the other two.
            if (destination.HasFillAmount
                != (destination.ClassType == DestinationSO::DestinationClass::Durability))
                Fault<DistrictsDictSO>(place + ".ClassType",
                    "a place with a fill level, and only such a place, keeps a durability record");
            // fabs lets one comparison cover bonuses and penalties; the limit itself is still
            // allowed.
            if (std::fabs(destination.SleepMultiplierProcentage) > DestinationSO::SLEEP_MULTIPLIER_RANGE)
                Fault<DistrictsDictSO>(
                    place + ".SleepMultiplierProcentage", "a sleep bonus lies within -2 and 2");
            const bool trash = type == Destination::TrashCan01 || type == Destination::TrashCan02
                || type == Destination::TrashCan03;
            if (trash != destination.HasFillAmount)
                Fault<DistrictsDictSO>(
                    place + ".HasFillAmount", "the trash cans, and only they, show a fill level");
            // A place that starts hidden needs some record that can later mark it as unlocked. A
            // fill level or a class other than Standart provides one; without either, the place
            // would stay hidden for good.
            if (!destination.UnlockedByDefault && !destination.HasFillAmount
                && destination.ClassType == DestinationSO::DestinationClass::Standart)
                Fault<DistrictsDictSO>(place + ".UnlockedByDefault",
                    "nothing unlocks a hidden place without a record of its own");
        }
        // A sequence walks only to destinations of the districts in which its button shows.
        const auto shows = [&categorys = district.Categorys](CategorysKeys::CategoryType category) {
            // Reads the current district's list through a reference, so the lambda is of use only
            // within this pass of the loop.
            return std::find(categorys.begin(), categorys.end(), category) != categorys.end();
        };
        // Courses are not tied to a district: wherever study shows, the actions of all courses can
        // be started. So each destination that an action requires must exist in each such
        // district, and an action can be reported once per district that lacks it.
        if (shows(CategorysKeys::CategoryType::Study)) {
            for (const auto& [education, study] : _library.Get<StudiesDictSO>().Studies) {
                for (const auto& [action, details] : study.Actons) {
                    if (details.RequireDestination && !district.Destinations.contains(details.Destination))
                        _faults.push_back({_library.FileOf<StudiesDictSO>(),
                            Name(education) + ".Actons." + Name(action) + ".Destination",
                            "study shows in \"" + at + "\", which has no \"" + Name(details.Destination)
                                + "\""});
                }
            }
        }
        if (shows(CategorysKeys::CategoryType::Business)
            && !district.Destinations.contains(Destination::BuisnessCenter))
            Fault<DistrictsDictSO>(
                at + ".Destinations", "business shows here, and its buttons walk to the business centre");
    }
}

void ContentCheck::CheckMiniCategories()
{
    for (const auto& [key, category] : _library.Get<MiniCategoryDictSO>().MiniCategorys) {
        if (category.Actions.empty())
            Fault<MiniCategoryDictSO>(Name(key) + ".Actions", "a place to eat or unwind offers something");
        for (std::size_t i = 0; i < category.Actions.size(); ++i) {
            const auto& action = category.Actions[i];
            const std::string at = Name(key) + ".Actions[" + std::to_string(i) + "]";
            if (action.Price < 0)
                Fault<MiniCategoryDictSO>(at + ".Price", "a price is not negative");
            if (action.EffectChance < 0.0F || action.EffectChance > 1.0F)
                Fault<MiniCategoryDictSO>(at + ".EffectChance", "a chance is 0 to 1");
            // The reverse is accepted: effects with a chance of 0 are simply not drawn.
            if (action.EffectChance > 0.0F && action.Effects.empty())
                Fault<MiniCategoryDictSO>(at + ".Effects", "an effect chance needs effects to draw from");
            for (const auto& [attribute, range] : action.Attributes) {
                // Only the order of the ends is tested. Negative values are fine, since an action
                // may also lower an attribute.
                if (range.x > range.y)
                    Fault<MiniCategoryDictSO>(
                        at + ".Attributes." + Name(attribute), "a range runs from x up to y");
            }
            for (std::size_t e = 0; e < action.Effects.size(); ++e) {
                const auto& effect = action.Effects[e];
                const std::string place = at + ".Effects[" + std::to_string(e) + "]";
                if (effect.Effect.Level < 1 || effect.Effect.Level > 3)
                    Fault<MiniCategoryDictSO>(place + ".Effect.Level", "an effect's level is 1 to 3");
                // Follows the same rule as the comments of items: at least four parts when split,
                // exactly one when not.
                if (effect.HasComment)
                    RequireParts(_library.FileOf<MiniCategoryDictSO>(), place + ".Comment", effect.Comment,
                        effect.SplitComment ? 4 : 1, !effect.SplitComment);
            }
        }
    }
}

void ContentCheck::CheckStory()
{
    for (const auto& [key, event] : _library.Get<EventDictSO>().Events) {
        for (std::size_t p = 0; p < event.Pages.size(); ++p) {
            const auto& page = event.Pages[p];
            const std::string at = Name(key) + ".Pages[" + std::to_string(p) + "]";
            // Asked of each page of each event, so a page without a text is a fault as well.
            RequireParts(_library.FileOf<EventDictSO>(), at + ".Data", page.Data, 2, true);
            if (page.Opponents.size() > 3)
                Fault<EventDictSO>(at + ".Opponents", "a page shows at most three opponents");
            for (std::size_t a = 0; a < page.Answers.size(); ++a) {
                const auto& sequence = page.Answers[a].Sequence;
                const std::string place = at + ".Answers[" + std::to_string(a) + "].Sequence";
                // The loop below reads the steps by number, which needs a list; anything else is
                // reported once and left.
                if (!sequence.is_array()) {
                    Fault<EventDictSO>(place, "a sequence is a list of steps");
                    continue;
                }
                for (std::size_t s = 0; s < sequence.size(); ++s) {
                    const auto& step = sequence[s];
                    // A step that is not an object gets the end position, as if the entry had not
                    // been found.
                    const auto type = step.is_object() ? step.find("$type") : step.end();
                    // The tests stop at the first that fails, and their order matters: the entry
                    // must exist before it is read, and be a string before it is taken as one. Of
                    // the name, the ending is what counts.
                    if (!step.is_object() || type == step.end() || !type->is_string()
                        || !type->get<std::string>().ends_with("Constructable"))
                        Fault<EventDictSO>(place + "[" + std::to_string(s) + "]",
                            "a step is an object whose \"$type\" names the step");
                }
            }
        }
    }
    std::set<std::string> ids;
    for (const auto& [key, achievement] : _library.Get<AchievementsDictSO>().Achievements) {
        const std::string at = Name(key);
        if (achievement.MaxProgress <= 0)
            Fault<AchievementsDictSO>(at + ".MaxProgress", "an achievement's progress has an end");
        if (achievement.Reward < 0)
            Fault<AchievementsDictSO>(at + ".Reward", "a reward is not negative");
        // An empty id is refused before it reaches the set. For two achievements with the same id,
        // the one visited second is reported.
        if (achievement.Id.empty() || !ids.insert(achievement.Id).second)
            Fault<AchievementsDictSO>(at + ".Id", "every achievement has an id of its own");
    }
    const auto& writes = _library.Get<WritesDictSO>().Writes;
    // An empty collection of notes also fails, because none_of is true when there is nothing to
    // test.
    if (std::none_of(
            writes.begin(), writes.end(), [](const auto& entry) { return entry.second.UnlockedByDefault; }))
        Fault<WritesDictSO>("", "the notes unlocked at the start teach the first day; none is unlocked");
}

// Every item can be got, every recipe learnt and made.
void ContentCheck::CheckObtainable()
{
    // Collects first what shops, drop tables, quests and starting items give directly, then adds
    // what recipes can make of it, and reports at the end. A new source of items has to be added
    // before the recipe loop, or products made from its items will be reported as out of reach.
    std::set<ItemSO::ItemType> obtainable;
    for (const auto& [shop, offers] : _library.Get<ShopsDictSO>().Shops) {
        for (const auto& [type, offer] : offers.Items) {
            // Being listed is not enough: an offer counts only if it can appear and then holds at
            // least one item.
            if (offer.AppearChance > 0.0F && offer.CountRange.x >= 1)
                obtainable.insert(type);
        }
    }
    for (const auto& [key, table] : _library.Get<SearchDropsDictSO>().Drops) {
        if (!table)
            continue;
        // Includes the rows of united tables, as searching the table yields those too.
        for (const auto& [type, drop] : table->Drops()) {
            if (drop.Chance > 0.0F)
                obtainable.insert(type);
        }
    }
    std::set<RecipeSO::RecipeType> learnable;
    for (const auto& [fraction, chain] : _library.Get<QuestsDictSO>().Quests) {
        for (const auto& quest : chain) {
            if (!quest)
                continue;
            // What a quest hands out at its start counts as obtainable, without asking whether the
            // player can reach the quest.
            for (const auto& item : quest->ItemsOnStart)
                obtainable.insert(item.Type);
            learnable.insert(quest->RecipeOnStart.begin(), quest->RecipeOnStart.end());
        }
    }
    for (const auto* candidates : _library.Get<PlayerStarterSO>().AllCandidates()) {
        // The lists of all difficulties are pooled, so an item that one difficulty alone gives at
        // the start counts as obtainable for all.
        for (const auto& [difficulty, list] : *candidates) {
            for (const auto& item : list)
                obtainable.insert(item.Type);
        }
    }
    const auto& recipes = _library.Get<RecipesDictSO>().Recipes;
    for (const auto& [key, recipe] : recipes) {
        if (recipe.UnlockedByDefault)
            learnable.insert(key);
    }
    // A recipe's product can be got once its materials can; repeat until nothing more is gained.
    for (bool grew = true; grew;) {
        // Recipes can build on each other in any order. If B needs the product of A but is visited
        // before it, the first pass gains A's product, the second gains B's, and a third finds
        // nothing new and ends the loop.
        grew = false;
        for (const auto& [key, recipe] : recipes) {
            // Passing over products already in the set is what lets the loop end: otherwise a
            // recipe that can be made would set grew again in each pass.
            if (!learnable.contains(key) || obtainable.contains(recipe.Item.Type))
                continue;
            // A recipe without materials counts as one that can be made, as all_of is true for an
            // empty list; CheckRecipes reports such a recipe.
            if (std::all_of(recipe.Materials.begin(), recipe.Materials.end(),
                    [&](const ItemContainer& material) { return obtainable.contains(material.Type); })) {
                obtainable.insert(recipe.Item.Type);
                grew = true;
            }
        }
    }
    for (const auto type : Enums::Values<ItemSO::ItemType>()) {
        if (!obtainable.contains(type))
            Fault<ItemsDictSO>(
                Name(type), "nothing gives this item: no shop, bin, recipe, quest or starting clothes");
    }
    for (const auto& [key, recipe] : recipes) {
        if (!learnable.contains(key))
            Fault<RecipesDictSO>(
                Name(key), "no quest teaches this recipe and it is not known from the start");
        // Reports a missing material even if the product can be got elsewhere, since the recipe
        // itself could still not be made.
        for (const auto& material : recipe.Materials) {
            if (!obtainable.contains(material.Type))
                Fault<RecipesDictSO>(Name(key), "the material \"" + Name(material.Type) + "\" cannot be got");
        }
    }
    for (const auto& [fraction, chain] : _library.Get<QuestsDictSO>().Quests) {
        for (std::size_t i = 0; i < chain.size(); ++i) {
            // An empty entry needs no test of its own: casting a null pointer gives null, as does
            // a quest that asks for no item.
            const auto* item = dynamic_cast<const ItemQuestSO*>(chain[i].get());
            if (item && !obtainable.contains(item->ItemRequired.Type))
                Fault<QuestsDictSO>("Quests." + Name(fraction) + "[" + std::to_string(i) + "].ItemRequired",
                    "the quest cannot be finished: \"" + Name(item->ItemRequired.Type) + "\" cannot be got");
        }
    }
}

// Every text, picture and sound that content names exists.
void ContentCheck::CheckReferences()
{
    const auto art = _library.Root() / "art";
    const auto sounds = _library.Root() / "sounds";
    // Passing an error code keeps the file queries from throwing. Its value is not read, so a
    // query that fails counts as a missing file or folder.
    std::error_code error;
    const bool checkArt = std::filesystem::is_directory(art, error);
    const bool checkSounds = std::filesystem::is_directory(sounds, error);
    // A missing folder leads to a note, not a fault, and switches off the checks for its kind.
    // Content can thus be checked before its pictures and sounds are in place, without a fault for
    // each of them.
    if (!checkArt)
        _notes.push_back("pictures: not checked yet, there is no " + art.string());
    if (!checkSounds)
        _notes.push_back("sounds: not checked yet, there is no " + sounds.string());
    const bool bothLanguages = _english.Exists() && _russian.Exists();
    if (!bothLanguages)
        Fault((_library.Root() / "strings").string(), "",
            "the string tables of both languages, en and ru, are missing");

    // Shared by reference between the callbacks, which read it, and the visitor, which changes it
    // with each asset. It has to live until the walk is over.
    std::string file;
    ContentWalker walker(
        [&](const LocalizedText& text, const std::string& path) {
            // Each language is looked at on its own, so a text missing from both gives two faults.
            // If one language has no tables at all, the other is still checked.
            for (const auto* tables : {&_english, &_russian}) {
                if (tables->Exists() && !tables->Find(text.Table(), text.Key()))
                    Fault(file, path,
                        "the text \"" + text.ToText() + "\" is missing from " + tables->FileOf(text.Table()));
            }
        },
        [&](const Picture& picture, const std::string& path) {
            if (checkArt && !std::filesystem::is_regular_file(art / picture.Path(), error))
                Fault(file, path, "the picture \"" + picture.Path() + "\" is missing from " + art.string());
        },
        [&](AudioLibrarySounds sound, const std::string& path) {
            // A sound's file is named after its enumeration value, so renaming the value means
            // renaming the file.
            if (checkSounds && !std::filesystem::is_regular_file(sounds / (Name(sound) + ".ogg"), error))
                Fault(file, path, "the sound \"" + Name(sound) + "\" is missing from " + sounds.string());
        });
    AssetWalk visitor {_library, walker, file};
    // This call starts the walk: the visitor sets the current file and hands each asset to the
    // walker, which calls back for the texts, pictures and sounds it meets.
    ContentAssets::ForEach(visitor);
}

// Both languages have the same keys, placeholders and "|" parts, and split texts have the parts their
// reader takes.
void ContentCheck::CheckStrings()
{
    // With one language missing, each key of the other would be reported. CheckReferences has
    // already filed a single fault for that case.
    if (!_english.Exists() || !_russian.Exists())
        return;
    // Finds the keys of one language that the other lacks. A single call would miss keys that only
    // the second language has, so it is called a second time with the languages swapped.
    const auto compare = [this](const StringTables& one, const StringTables& other,
                             const std::string& otherName) {
        for (const auto& [table, entries] : one.Tables()) {
            for (const auto& [key, text] : entries) {
                const auto match = other.Find(table, key);
                if (!match) {
                    Fault(one.FileOf(table), key, "has no " + otherName + " text in " + other.FileOf(table));
                    continue;
                }
                // The comparisons below give the same result from either side, so they are made in
                // the English pass alone and a difference is reported once. The test goes by
                // address: compare must be given the members themselves, not copies.
                if (&one != &_english)
                    continue;
                if (StringTables::Placeholders(text) != StringTables::Placeholders(*match))
                    Fault(one.FileOf(table), key,
                        "the placeholders differ from those of " + other.FileOf(table));
                if (StringTables::Parts(text) != StringTables::Parts(*match))
                    Fault(one.FileOf(table), key,
                        "has " + std::to_string(StringTables::Parts(text)) + " \"|\" parts, but "
                            + other.FileOf(table) + " has " + std::to_string(StringTables::Parts(*match)));
                if (text.empty())
                    Fault(one.FileOf(table), key, "a text is not empty");
            }
        }
    };
    compare(_english, _russian, "Russian");
    compare(_russian, _english, "English");
    for (const auto& split : _splits) {
        for (const auto* tables : {&_english, &_russian}) {
            // A text that is not in the table has no parts to count. Missing texts are the concern
            // of CheckReferences.
            const auto text = tables->Find(split.Text.Table(), split.Text.Key());
            if (!text)
                continue;
            const auto parts = StringTables::Parts(*text);
            // For a request of exactly 2, a text with 3 parts is a fault. For one of at least 4, a
            // text with 5 passes and one with 3 does not. Each language is counted separately, so
            // a translation that lost a part is reported under its own table.
            if (split.Exactly ? parts != split.Parts : parts < split.Parts)
                Fault(split.File, split.Path,
                    "the text \"" + split.Text.ToText() + "\" in " + tables->FileOf(split.Text.Table())
                        + " has " + std::to_string(parts) + " \"|\" parts; its reader takes "
                        + (split.Exactly ? "" : "at least ") + std::to_string(split.Parts));
        }
    }
}

} // namespace tamzo::ContentCheck
