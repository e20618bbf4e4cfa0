/*
 * Stocks the shops once per day and shows one shop's stock as pooled rows the player can buy from.
 * Initialize fills the shops missing from the save and restocks them all when the day number
 * changes; SetShopType then turns the saved stock into rows. Stock lives in the player's save, and
 * rows share its entries, so a purchase changes the saved count directly. Buying takes two steps:
 * TryToBuyItem remembers the entry and asks for confirmation, and BuyItem carries out the purchase
 * on the remembered entry.
 */
#include "game/activities/shop/Shop.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneLog.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/activities/inventory/ItemInfo.h"
#include "game/activities/shop/UIShopItem.h"
#include "game/simulation/actions/triggers/OpenConfirmActionTrigger.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/effects/UIOneShotEffect.h"
#include "game/ui/services/AdaptiveMessage.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/ScrollPanelController.h"
#include "game/ui/widgets/Texts.h"

#include <QMetaEnum>

#include <algorithm>

namespace tamzo::Gameplay {

namespace {
using Localization::LocalizationManager;
using Skill = GameData::SkillSO::Skill;

} // namespace

Shop::Shop(QObject* parent)
    : ScrollPanelBase(parent)
{ }

Shop::~Shop() = default;

void Shop::SetShopConfigs(const QVariantMap& configs)
{
    // The values are panel header names keyed by shop type name; SetShopType looks one up when it
    // builds a shop.
    _authoredConfigs = configs;
}

// Sale is a fraction of the price: an item priced 40 with a Sale of 0.25 costs 30. Rows, the
// confirmation and the final charge all rely on this one calculation, so they agree.
int Shop::GetPrice(const ShopItem& entry, const GameData::ItemSO& item)
{
    const auto price = static_cast<float>(item.Price);
    return static_cast<int>(Engine::RoundToEven(price - entry.Sale * price));
}

void Shop::Initialize()
{
    auto& shops = GetPlayer().Shops;
    const QMetaEnum meta = QMetaEnum::fromType<ShopType>();
    for (int i = 0; i < meta.keyCount(); ++i) {
        const auto shop = static_cast<ShopType>(meta.value(i));
        // A shop that already has a record keeps it, so loading a save does not reroll the day's
        // stock.
        if (!shops.TryGet(shop).has_value())
            UpdateShop(shop);
    }
    // Skipping the first value delivered keeps the subscription itself from restocking what was
    // just loaded.
    _save->World->DayNumber.Skip(1).Subscribe(this, [this](int) { UpdateAllShops(); });
}

void Shop::UpdateAllShops()
{
    const QMetaEnum meta = QMetaEnum::fromType<ShopType>();
    for (int i = 0; i < meta.keyCount(); ++i)
        UpdateShop(static_cast<ShopType>(meta.value(i)));
    // Only the data is replaced here. The flag makes the next SetShopType rebuild its rows even
    // when the same shop is opened again.
    _shopUpdated = true;
}

std::shared_ptr<Shop::ShopItem> Shop::GetShopItemData(ItemType type, const GameData::ShopItemSO& offer) const
{
    const float durability = offer.GetDurability();
    const int count = offer.GetCount();
    auto data = std::make_shared<ItemData>(type, durability, count);
    // The discount is rolled at stocking time and stored with the entry, so Charisma gained later
    // shows only after a restock. An untrained skill counts as 0.
    const int charisma = GetPlayer().Leveling->Skills.TryGet(Skill::Charisma).value_or(0);
    const float sale = offer.GetSale(static_cast<float>(charisma) * CHARISMA_SALE);
    return std::make_shared<ShopItem>(std::move(data), sale);
}

void Shop::UpdateShop(ShopType shop)
{
    auto stock = std::make_shared<ShopData>();
    const auto asset = _shopDict->Shops.find(shop);
    if (asset != _shopDict->Shops.end()) {
        std::vector<std::pair<ItemType, const GameData::ShopItemSO*>> offers;
        for (const auto& [type, offer] : asset->second.Items)
            offers.emplace_back(type, &offer);
        // An item absent from the dictionary sorts as rarity 0.
        const auto rarity = [this](ItemType type) {
            const auto* info = _items->Find(type);
            return info == nullptr ? 0 : static_cast<int>(info->Rariry);
        };
        // Lowest rarity comes first, and the stable sort leaves offers of equal rarity in the
        // asset's order. This order also decides the order of the categories in SetShopType.
        std::stable_sort(offers.begin(), offers.end(),
            [&rarity](const auto& a, const auto& b) { return rarity(a.first) < rarity(b.first); });
        for (const auto& [type, offer] : offers) {
            auto entry = GetShopItemData(type, *offer);
            // An offer may roll a count of zero, which means it is not on sale until the next
            // restock.
            if (entry->Data->Count.Value() > 0)
                stock->Items.push_back(std::move(entry));
        }
    } else {
        Engine::Log::Error(std::string("Shop: no shop asset for ")
            + QMetaEnum::fromType<ShopType>().valueToKey(static_cast<int>(shop)));
    }
    auto& shops = GetPlayer().Shops;
    // The old stock gives way to the new one. A shop without an asset still gets an empty record,
    // so later lookups find it.
    shops.Remove(shop);
    shops.Add(shop, std::move(stock));
}

void Shop::SetShopType(ShopType type)
{
    // Without a change of shop or a restock, the present rows are kept as they are.
    if (type != _shopType || _shopUpdated) {
        auto& writes = GetPlayer().Writes;
        const auto note = type == ShopType::Vadorarezade ? std::optional(WriteType::FoodToEat)
            : type == ShopType::Zadizora                 ? std::optional(WriteType::Inventory)
                                                         : std::nullopt;
        // The first visit to either of these two shops adds its note; later visits find it there
        // and add nothing.
        if (note.has_value() && !writes.TryGet(*note).has_value())
            writes.Add(*note, std::make_shared<WriteData>());

        _shopUpdated = false;
        _shopType = type;
        // Each despawn erases the first record, so the loop must fetch begin() anew instead of
        // advancing an iterator.
        while (!_shopItems.empty())
            DespawnShopItem(_shopItems.begin()->first);

        _sortsAvaible.clear();
        if (const auto stock = GetPlayer().Shops.TryGet(type); stock.has_value() && *stock) {
            for (const auto& entry : (*stock)->Items) {
                // Bought-out entries stay in the saved stock with a count of 0 and are passed over
                // here.
                if (entry->Data == nullptr || entry->Data->Count.Value() <= 0)
                    continue;
                const auto* info = _items->Find(entry->Data->Type);
                if (info == nullptr)
                    continue;
                SpawnShopItem(entry);
                // Categories are listed once, in order of first appearance. SetSort takes
                // positions in this list, which hold only until the next rebuild.
                if (std::find(_sortsAvaible.begin(), _sortsAvaible.end(), info->Category)
                    == _sortsAvaible.end())
                    _sortsAvaible.push_back(info->Category);
            }
        }
        const QString shopName
            = QString::fromLatin1(QMetaEnum::fromType<ShopType>().valueToKey(static_cast<int>(type)));
        const QString configName = _authoredConfigs.value(shopName).toString();
        _scrollPanelConfigSO = _content->Find<GameData::ScrollPanelSO>(configName.toStdString());
        if (_scrollPanelConfigSO == nullptr)
            Engine::SceneLog::Fault(this,
                Engine::SceneLog::Describe(this)
                    + QStringLiteral(": 'shopConfigs' has no panel header for %1").arg(shopName));
    }
    // Counted outside the rebuild, so reopening an unchanged shop whose last row has been bought
    // out also updates it.
    const bool soldOut = _shopItems.empty();
    if (soldOut != _soldOut) {
        _soldOut = soldOut;
        emit soldOutChanged();
    }
    UpdateText();
}

void Shop::SpawnShopItem(const std::shared_ptr<ShopItem>& entry)
{
    const auto* info = _items->Find(entry->Data->Type);
    auto* row = _pool ? _pool->Spawn<UI::UIShopItem>(Zone()) : nullptr;
    if (row == nullptr || info == nullptr) {
        Engine::Log::Error("Shop: the row template is no shop row");
        return;
    }
    const int price = GetPrice(*entry, *info);
    row->SetInfo(entry, *info, price);
    const ItemType type = entry->Data->Type;
    // The callbacks hold the shared entry, which keeps it alive even if a restock drops it from
    // the save. A reported count of 0 removes the row.
    row->Subscribe(Engine::Callback<>(this,
                       [this, entry] {
                           if (_itemInfo)
                               _itemInfo->Open(entry->Data, false);
                       }),
        Engine::Callback<>(this, [this, entry, price] { TryToBuyItem(entry, price); }),
        Engine::Callback<int>(this, [this, type](int count) {
            if (count <= 0)
                DespawnShopItem(type);
        }));
    _shopItems[type] = ActiveShopItem {entry, row};
}

// The type is taken by value because the map key it may come from is erased on the way. The row
// pointer is copied out first for the same reason, and a type with no row is ignored.
void Shop::DespawnShopItem(ItemType type)
{
    const auto found = _shopItems.find(type);
    if (found == _shopItems.end())
        return;
    const QPointer<UI::UIShopItem> row = found->second.UiShopItem;
    _shopItems.erase(found);
    if (row) {
        row->Unsubscribe();
        if (_pool)
            _pool->Despawn(row);
    }
}

void Shop::SetSortDefault()
{
    SetSort(0);
}

void Shop::SetSort(int sort)
{
    _sort = sort;
    // An empty shop has no category: the label stays empty and nothing shows.
    const bool hasCategory = sort >= 0 && static_cast<std::size_t>(sort) < _sortsAvaible.size();
    QString caption;
    if (hasCategory) {
        const auto category = _categorysDictSO->Categorys.find(_sortsAvaible[static_cast<std::size_t>(sort)]);
        if (category != _categorysDictSO->Categorys.end())
            caption = QString::fromStdString(category->second.Name.ToText());
    }
    if (auto* label = SortLabel())
        label->SetCaption(caption);
    // Rows of other categories are hidden, not despawned, so switching back needs no rebuild.
    for (const auto& [type, shown] : _shopItems) {
        const auto* info = _items->Find(type);
        if (shown.UiShopItem && info != nullptr)
            shown.UiShopItem->setVisible(
                hasCategory && info->Category == _sortsAvaible[static_cast<std::size_t>(sort)]);
    }
}

void Shop::SwitchSort()
{
    SetSort(Addons::Extensions::SwitchValueByCarousel(_sort, 1, static_cast<int>(_sortsAvaible.size())));
}

void Shop::ShowRandom(const QString& reference) const
{
    _adaptiveMessage->Show(
        QString::fromStdString(LocalizationManager::GetRandomStringBySpliting(reference.toStdString())));
}

void Shop::TryToBuyItem(const std::shared_ptr<ShopItem>& entry, int price)
{
    _itemToBuy = entry;
    auto& player = GetPlayer();
    // Having exactly the price is enough: 30 in money buys an item for 30.
    if (player.Money.Value() < price) {
        ShowRandom(_noMoneyLocalized);
        return;
    }
    // The limit applies to entries in the storage, not to units within a stack.
    if (static_cast<int>(player.Inventory->Storage.Count()) >= InventoryData::STORAGE_MAX) {
        ShowRandom(_noFreeSpaceLocalized);
        return;
    }
    const auto* info = _items->Find(entry->Data->Type);
    const auto name = info ? LocalizationManager::Split(info->Info.Localize()) : std::vector<std::string> {};
    _confirmAction->Trigger(QVariantMap {
        {QStringLiteral("name"), name.empty() ? QString() : QString::fromStdString(name.front())},
        {QStringLiteral("price"),
            QString::fromStdString(Addons::Extensions::FormatAsMoney(price)) + QLatin1Char(' ')
                + UI::Text(_currencyLocalized)}});
}

void Shop::BuyItem()
{
    // A local copy keeps the entry alive while the count change below runs its listeners, which
    // may remove the row.
    const auto entry = _itemToBuy;
    if (entry == nullptr || entry->Data == nullptr)
        return;
    const auto* info = _items->Find(entry->Data->Type);
    if (info == nullptr)
        return;
    auto& player = GetPlayer();
    player.Money.Set(player.Money.Value() - GetPrice(*entry, *info));
    const float durability = entry->Data->Durabilty().Value();
    const ItemType type = entry->Data->Type;
    // One confirmation sells one unit: a stack of 3 drops to 2, and the bag receives a separate
    // item of count 1 with the same durability.
    entry->Data->Count.Set(entry->Data->Count.Value() - 1);
    player.Inventory->AddItemAsSingle(std::make_shared<ItemData>(type, durability, 1));
    _uiEffectsPlayer->Play(UI::UIOneShotEffect::OneShotEffect::Purchased);
    if (_buyedSound)
        _buyedSound->Play();
    UpdateText();
}

void Shop::UpdateText()
{
    auto* label = TextLabel();
    if (label == nullptr)
        return;
    // The line is shared with the other screens of the panel, which may have left a caption in it.
    label->SetCaption(QString());
    label->SetText(UI::Text(_yourMoneyLocalized) + QStringLiteral(": ")
        + QString::fromStdString(Addons::Extensions::FormatAsMoney(GetPlayer().Money.Value()))
        + QLatin1Char(' ') + UI::Text(_currencyLocalized));
}

} // namespace tamzo::Gameplay
