/*
 * Keeps one row per known recipe, asks before crafting, runs the timing dial and settles the
 * outcome in the bag. Rows are first made when the list opens; from then on recipe changes add or
 * remove them and bag changes refresh them. A craft goes from OpenConfirmAction, which remembers
 * the recipe, to TryCraftItem, which refuses or starts the dial, and then to OnCraft, which spends
 * the materials and hands result cards to ItemResult. Recipe, item and rarity data come from
 * injected dictionaries, and a failed lookup ends the step or falls back to a default.
 */
#include "game/activities/crafting/Craft.h"

#include "engine/core/Log.h"
#include "engine/scene/ObjectPool.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/activities/crafting/ItemResult.h"
#include "game/activities/crafting/UIRecipe.h"
#include "game/simulation/actions/triggers/OpenConfirmActionTrigger.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"
#include "game/simulation/character/SkillCheck.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/widgets/Labels.h"

#include <QMetaEnum>

#include <algorithm>
#include <cmath>
#include <map>

namespace tamzo::Gameplay {

namespace {
using Localization::LocalizationManager;
using Skill = GameData::SkillSO::Skill;
using ItemType = GameData::ItemSO::ItemType;

std::string RecipeName(GameData::RecipeSO::RecipeType type)
{
    return QMetaEnum::fromType<GameData::RecipeSO::RecipeType>().valueToKey(static_cast<int>(type));
}

// The text templates write their own '#', so it is cut from Qt's "#rrggbb" form: white becomes
// "FFFFFF".
QString Hex(const QColor& color)
{
    return color.name(QColor::HexRgb).mid(1).toUpper();
}

// The localized info is split and its first part serves as the name. An unknown item or an empty
// split gives an empty string.
QString ItemName(const GameData::ItemSO* item)
{
    if (item == nullptr)
        return {};
    const auto parts = LocalizationManager::Split(item->Info.Localize());
    return parts.empty() ? QString() : QString::fromStdString(parts.front());
}
} // namespace

Craft::Craft(QObject* parent)
    : ScrollPanelBase(parent)
{ }

Craft::~Craft() = default;

// Null means the dictionary has no such recipe. The miss is logged here, so callers just check for
// null and return.
const GameData::RecipeSO* Craft::FindRecipe(RecipeType type) const
{
    const auto found = _recipesDictSO->Recipes.find(type);
    if (found != _recipesDictSO->Recipes.end())
        return &found->second;
    Engine::Log::Error("Craft: no recipe asset for " + RecipeName(type));
    return nullptr;
}

// White stands in both for an unknown item and for a rarity without an entry, so callers get a
// usable colour either way.
QColor Craft::RarityColor(ItemType type) const
{
    const auto* item = _itemsDictSO->Find(type);
    if (item == nullptr)
        return Qt::white;
    const auto rarity = _raritysDictSO->Raritys.find(item->Rariry);
    return rarity == _raritysDictSO->Raritys.end() ? QColor(Qt::white)
                                                   : Addons::Extensions::ToQColor(rarity->second.Color);
}

// Sort key for MakeRows. An unknown product gets 0 and so sorts with the rarity whose enum value
// is 0.
int Craft::Rarity(const GameData::RecipeSO& recipe) const
{
    const auto* item = _itemsDictSO->Find(recipe.Item.Type);
    return item == nullptr ? 0 : static_cast<int>(item->Rariry);
}

// Only subscribes. A recipe learnt before the list first opens makes no row here, and none is
// lost, because MakeRows later reads the player's whole set.
void Craft::Initialize()
{
    auto& player = GetPlayer();
    player.Recipes.Added.Subscribe(this, [this](const auto& change) { InitializeRecipe(change.Value); });
    player.Recipes.Removed.Subscribe(this, [this](const auto& change) {
        // A recipe known from the start keeps its row.
        if (const auto* recipe = FindRecipe(change.Value); recipe == nullptr || !recipe->UnlockedByDefault)
            RemoveRecipe(change.Value);
    });
    const auto& storage = player.Inventory->Storage;
    storage.CountChanged.Subscribe(this, [this] { UpdateRows(); });
    storage.Replaced.Subscribe(this, [this] { UpdateRows(); });
    storage.Moved.Subscribe(this, [this] { UpdateRows(); });
    storage.Reset.Subscribe(this, [this] { UpdateRows(); });
}

void Craft::MakeRows()
{
    // Must be set before the loop below: InitializeRecipe returns at once while this is false, so
    // no row would be made.
    _rowsMade = true;
    auto& player = GetPlayer();
    std::vector<std::pair<RecipeType, const GameData::RecipeSO*>> recipes;
    for (const auto& [type, recipe] : _recipesDictSO->Recipes)
        recipes.emplace_back(type, &recipe);
    // The stable sort keeps recipes of equal rarity in the dictionary's order.
    std::stable_sort(recipes.begin(), recipes.end(),
        [this](const auto& a, const auto& b) { return Rarity(*a.second) < Rarity(*b.second); });
    for (const auto& [type, recipe] : recipes) {
        if (recipe->UnlockedByDefault || player.Recipes.Contains(type))
            InitializeRecipe(type);
    }
}

void Craft::InitializeRecipe(RecipeType type)
{
    // One row per recipe, however it was learnt; none before the list first opens.
    if (!_rowsMade || _uiRecipes.contains(type))
        return;
    const auto* recipe = FindRecipe(type);
    if (recipe == nullptr)
        return;
    // A missing pool and a template of the wrong type both end as a null row. The type then stays
    // out of _uiRecipes, so a later call can try again.
    auto* row = _pool ? _pool->Spawn<UI::UIRecipe>(Zone()) : nullptr;
    if (row == nullptr) {
        Engine::Log::Error("Craft: the row template is no recipe row");
        return;
    }
    // The callback holds the recipe's type, not the pointer, and OpenConfirmAction looks the
    // recipe up again on each tap.
    row->Initialize(type, *recipe, GetPlayer().Inventory->Storage.Items(), RarityColor(recipe->Item.Type),
        Engine::Callback<>(this, [this, type] { OpenConfirmAction(type); }));
    _uiRecipes[type] = row;
}

void Craft::RemoveRecipe(RecipeType type)
{
    const auto found = _uiRecipes.find(type);
    if (found == _uiRecipes.end())
        return;
    // Copied out because the erase invalidates the iterator. If the row object is already gone the
    // pointer is null, and only the map entry is dropped.
    const QPointer<UI::UIRecipe> row = found->second;
    _uiRecipes.erase(found);
    if (row) {
        row->Disable();
        if (_pool)
            _pool->Despawn(row);
    }
}

void Craft::UpdateRows()
{
    const auto& storage = GetPlayer().Inventory->Storage.Items();
    for (const auto& [type, row] : _uiRecipes) {
        if (const auto* recipe = FindRecipe(type); recipe != nullptr && row)
            row->UpdateItems(*recipe, storage);
    }
}

void Craft::OnOpen()
{
    // The rows are made the first time the list opens: most days the player crafts nothing.
    if (!_rowsMade)
        MakeRows();
    // A stack that only changed its count moves nothing in the bag's list, so look again on opening.
    UpdateRows();
    if (auto* label = TextLabel()) {
        label->SetText(QString());
        label->SetCaption(_hint);
    }
}

void Craft::SetSortDefault()
{
    Engine::Log::Error("Craft: the crafting list has no sort");
}

void Craft::SetSort(int /*sort*/)
{
    Engine::Log::Error("Craft: the crafting list has no sort");
}

void Craft::SwitchSort()
{
    Engine::Log::Error("Craft: the crafting list has no sort");
}

QString Craft::ItemArgument(const GameData::RecipeSO& recipe) const
{
    // The two-argument arg() fills both places in one pass, so a '%1' inside an item's name would
    // not be replaced.
    return QStringLiteral("<b><#%1>%2</color></b>")
        .arg(Hex(RarityColor(recipe.Item.Type)), ItemName(_itemsDictSO->Find(recipe.Item.Type)));
}

QString Craft::MaterialsArgument(const GameData::RecipeSO& recipe) const
{
    const auto& storage = GetPlayer().Inventory->Storage;
    QString text = QStringLiteral("\n");
    for (const auto& material : recipe.Materials) {
        // One stack of the type is enough to count as held, whatever its size. Whether the amounts
        // suffice is decided by the row's CanCraft in TryCraftItem.
        const bool held = std::any_of(storage.begin(), storage.end(),
            [&material](const Item& item) { return item->Type == material.Type; });
        const int index = held ? 0 : 1;
        // With fewer than two colours configured, white is used instead of reading past the end of
        // the list.
        const QColor color = index < _hasItemArray.size() ? _hasItemArray[index] : QColor(Qt::white);
        text += QStringLiteral("<b>- <#%1>%2</b></color>;\n")
                    .arg(Hex(color), ItemName(_itemsDictSO->Find(material.Type)));
    }
    // Drops the separator after the last material. With no materials the text is a lone line
    // break, which does not match and stays.
    if (text.endsWith(QStringLiteral(";\n")))
        text.chop(2);
    return text;
}

void Craft::OpenConfirmAction(RecipeType type)
{
    // The question's yes carries no argument, so TryCraftItem reads the recipe from here.
    _recipe = type;
    const auto* recipe = FindRecipe(type);
    if (recipe == nullptr)
        return;
    _openConfirmActionTrigger->setProperty("color", HeaderColor(RarityColor(recipe->Item.Type)));
    _openConfirmActionTrigger->Trigger(QVariantMap {{QStringLiteral("Item"), ItemArgument(*recipe)},
        {QStringLiteral("Materials"), MaterialsArgument(*recipe)}});
}

// Undoes the sRGB curve per channel before weighting. The weights add up to 1, so white gives 1
// and black gives 0.
double Craft::Luminance(const QColor& color)
{
    const auto channel
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
        + 0.0722 * channel(color.blueF());
}

// Symmetric in its arguments, as the lighter colour is always the numerator. Black against white
// gives 1.05 / 0.05 = 21, and equal colours give 1.
double Craft::Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Craft::HeaderColor(const QColor& rarity)
{
    // Step the product's hue towards black or white until its name stands out, keeping a little of the
    // hue's saturation so the header still says which rarity it is.
    const bool light = Contrast(rarity, Qt::black) >= Contrast(rarity, Qt::white);
    // Qt reports a negative hue for greys, which have none. Their saturation is 0, so the 0 used
    // instead does not tint the header.
    const float hue = rarity.hslHueF() < 0.0F ? 0.0F : rarity.hslHueF();
    const float saturation = rarity.hslSaturationF() * 0.6F;
    QColor header = rarity;
    // Lightness runs from 0.22 down to 0 or from 0.90 up to 1. The loop can always reach 4.5: a
    // colour's contrasts with black and with white multiply to 21, so the larger one, chosen
    // above, is at least about 4.58.
    for (int step = 0; step <= 20; ++step) {
        const float lightness
            = light ? 0.22F - 0.011F * static_cast<float>(step) : 0.90F + 0.005F * static_cast<float>(step);
        header = QColor::fromHslF(hue, saturation, std::clamp(lightness, 0.0F, 1.0F));
        if (Contrast(rarity, header) >= 4.5)
            break;
    }
    return header.toRgb();
}

// With IQ 10 and difficulty 0.7 this gives 10 * 0.02 + 0.3 = 0.5. A character without the skill
// counts as IQ 0.
float Craft::Radius(const GameData::RecipeSO& recipe) const
{
    const int iq = GetPlayer().Leveling->Skills.TryGet(Skill::IQ).value_or(0);
    return static_cast<float>(iq) * IQ_RADIUS + (1.0F - recipe.Difficulty);
}

bool Craft::ProductFits(
    const std::vector<Item>& storage, const GameData::RecipeSO& recipe, const GameData::ItemSO& product)
{
    // The bag as the materials leave it: stack counts by position, a spent stack at 0, the smallest
    // stacks of a type spent first.
    std::vector<int> counts;
    counts.reserve(storage.size());
    for (const auto& item : storage)
        counts.push_back(item->Count.Value());
    // Works on the copied counts, so the bag itself is untouched. Needing 4 from stacks of 5 and 3
    // empties the 3 and leaves 4 in the other, which frees a place. A shortage is not reported
    // here; TryCraftItem checks CanCraft first.
    for (const auto& material : recipe.Materials) {
        std::vector<std::size_t> stacks;
        for (std::size_t i = 0; i < storage.size(); ++i) {
            if (storage[i]->Type == material.Type && counts[i] > 0)
                stacks.push_back(i);
        }
        std::stable_sort(stacks.begin(), stacks.end(),
            [&counts](std::size_t a, std::size_t b) { return counts[a] < counts[b]; });
        int left = material.Count;
        for (const std::size_t i : stacks) {
            if (left <= 0)
                break;
            const int taken = std::min(left, counts[i]);
            counts[i] -= taken;
            left -= taken;
        }
    }
    // At least 1, so that an empty place always has room for one product.
    const int maxCount = std::max(product.MaxCount, 1);
    long long room = 0;
    int places = InventoryData::STORAGE_MAX;
    for (std::size_t i = 0; i < storage.size(); ++i) {
        if (counts[i] <= 0)
            continue;
        --places;
        if (product.IsStackable() && storage[i]->Type == recipe.Item.Type && counts[i] < maxCount)
            room += maxCount - counts[i];
    }
    // Adds the empty places to the room left in existing stacks. With a limit of 10, a product
    // stack of 7 and two empty places, room is 3 + 20 = 23. A bag already over STORAGE_MAX adds
    // nothing rather than a negative amount.
    room += static_cast<long long>(std::max(places, 0)) * maxCount;
    return room >= recipe.Item.Count;
}

void Craft::TryCraftItem()
{
    const RecipeType type = _recipe;
    const auto* recipe = FindRecipe(type);
    const auto row = _uiRecipes.find(type);
    if (recipe == nullptr)
        return;
    // A recipe whose row is missing or destroyed is refused in the same way as one short of
    // materials.
    if (row == _uiRecipes.end() || row->second.isNull() || !row->second->CanCraft()) {
        _messageTrigger->Trigger(
            ShowMessageTrigger::MessageType::Adaptive, UI::Localized(_notEnoughMaterials));
        return;
    }
    const auto* product = _itemsDictSO->Find(recipe->Item.Type);
    if (product == nullptr || !ProductFits(GetPlayer().Inventory->Storage.Items(), *recipe, *product)) {
        _messageTrigger->Trigger(ShowMessageTrigger::MessageType::Adaptive,
            LocalizationManager::GetRandomStringBySpliting(_noFreeSpace.toStdString()));
        return;
    }
    _soundPlayer->ChangeSound(recipe->Sound);
    _soundPlayer->Play();
    // Nothing has been spent yet; OnCraft does that once the dial answers. The type is captured by
    // value, so a later change of _recipe cannot switch the product of a craft under way.
    _skillCheck->Play(Engine::Callback<bool>(this, [this, type](bool success) { OnCraft(type, success); }),
        Radius(*recipe), CRAFT_SECONDS);
}

void Craft::OnCraft(RecipeType type, bool success)
{
    const auto* recipe = FindRecipe(type);
    if (recipe == nullptr)
        return;
    auto& inventory = *GetPlayer().Inventory;
    // Spent before the product is added, matching the order ProductFits assumes: the product may
    // need the place a used-up stack leaves.
    for (const auto& material : recipe->Materials) {
        ItemData request(material.Type, 1.0F, material.Count);
        inventory.RemoveItems(request);
    }
    std::deque<ItemResult::Item> cards;
    if (success) {
        if (_analyticsSender)
            _analyticsSender->Send(std::string("craft_successful"));
        const auto* info = _itemsDictSO->Find(recipe->Item.Type);
        auto product = std::make_shared<ItemData>(
            recipe->Item.Type, recipe->Item.GetAverageDurability(), recipe->Item.Count);
        inventory.AddItem(
            *product, info != nullptr && info->IsStackable(), info != nullptr ? info->MaxCount : 1);
        // The experience is only written on the card here. ItemResult grants it when the card is
        // shown, so adding it here too would count it twice.
        cards.push_back({product, ItemResult::ResultType::NewItem, SUCCESS_EXPERIANCE});
    } else {
        if (_analyticsSender)
            _analyticsSender->Send(std::string("craft_bad"));
        // This item exists only for the card and is not put in the bag.
        cards.push_back({std::make_shared<ItemData>(recipe->Item.Type, 1.0F, 1),
            ItemResult::ResultType::Failure, FAILURE_EXPERIANCE});
    }
    // One card per material, after the product's card. Each shows a single unit whatever amount
    // was spent, and carries no experience.
    for (const auto& material : recipe->Materials)
        cards.push_back(
            {std::make_shared<ItemData>(material.Type, 1.0F, 1), ItemResult::ResultType::ItemLost, 0});
    // Spending part of a stack changes only its count, which the storage subscriptions do not
    // report, so the rows are refreshed explicitly.
    UpdateRows();
    _itemResult->Open(std::move(cards), {});
}

} // namespace tamzo::Gameplay
