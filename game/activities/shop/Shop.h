#pragma once

#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/model/character/ShopData.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/config/ItemCategorysDictSO.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/config/ShopsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/ui/effects/UIOneShotEffect.h"
#include "game/ui/services/AdaptiveMessage.h"
#include "game/ui/widgets/ScrollPanelBase.h"

#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <tsl/ordered_map.h>

#include <memory>
#include <vector>

namespace tamzo::Audio {
class SoundPlayer;
}
namespace tamzo::UI {
class UIShopItem;
}

namespace tamzo::Gameplay {

class ItemInfo;
class OpenConfirmActionTrigger;

/// A shop's list panel. Every shop's stock is part of the saved character: missing stocks are filled when
/// the game starts and all six are replaced every new day. The list shows one shop's stock a category at
/// a time; a confirmed purchase takes one piece at its price less its sale into the bag.
class Shop : public ScrollPanelBase, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("game/activities/inventory/ItemInfo.h")
    Q_MOC_INCLUDE("game/simulation/actions/triggers/OpenConfirmActionTrigger.h")
    Q_MOC_INCLUDE("game/ui/audio/SoundPlayer.h")
    /// Shop name to the name of its panel header (a `ScrollPanelSO` of the content).
    Q_PROPERTY(QVariantMap shopConfigs READ ShopConfigs WRITE SetShopConfigs REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::OpenConfirmActionTrigger* confirmAction MEMBER _confirmAction REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ItemInfo* itemInfo MEMBER _itemInfo REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* buyedSound MEMBER _buyedSound REQUIRED)
    // "Table/key" references; the refusals hold alternatives split by "|".
    Q_PROPERTY(QString noMoneyLocalized MEMBER _noMoneyLocalized REQUIRED)
    Q_PROPERTY(QString noFreeSpaceLocalized MEMBER _noFreeSpaceLocalized REQUIRED)
    Q_PROPERTY(QString currencyLocalized MEMBER _currencyLocalized REQUIRED)
    Q_PROPERTY(QString yourMoneyLocalized MEMBER _yourMoneyLocalized REQUIRED)
    Q_PROPERTY(QString outOfStockLocalized MEMBER _outOfStockLocalized REQUIRED)
    /// The shown shop has nothing left to sell.
    Q_PROPERTY(bool soldOut READ SoldOut NOTIFY soldOutChanged)

public:
    using ShopType = GameData::ShopSO::ShopType;
    using ItemType = GameData::ItemSO::ItemType;
    using CategoryType = GameData::ItemSO::CategoryType;
    using ShopItem = ShopData::ShopItem;
    using WriteType = GameData::WriteSO::WriteType;

    /// A shown row and the offer behind it (`Shop::ActiveShopItem`).
    struct ActiveShopItem
    {
        std::shared_ptr<ShopItem> Item;
        QPointer<UI::UIShopItem> UiShopItem;
    };

    /// The share of sale that each point of Charisma adds.
    static constexpr float CHARISMA_SALE = 0.03F;

    explicit Shop(QObject* parent = nullptr);
    ~Shop() override;

    void Initialize() override;

    Q_INVOKABLE void SetShopType(int type) { SetShopType(static_cast<ShopType>(type)); }
    void SetShopType(ShopType type);
    void SetSortDefault() override;
    void SetSort(int sort) override;
    void SwitchSort() override;
    void TryToBuyItem(const std::shared_ptr<ShopItem>& entry, int price);
    Q_INVOKABLE void BuyItem();
    /// The new day's stock in every shop.
    void UpdateAllShops();
    /// A new stock for one shop, drawn from its offers, the rarest last.
    void UpdateShop(ShopType shop);

    /// The price less the sale, rounded half to even.
    [[nodiscard]] static int GetPrice(const ShopItem& entry, const GameData::ItemSO& item);

    [[nodiscard]] bool SoldOut() const { return _soldOut; }
    [[nodiscard]] const tsl::ordered_map<ItemType, ActiveShopItem>& ShownItems() const { return _shopItems; }
    [[nodiscard]] QVariantMap ShopConfigs() const { return _authoredConfigs; }
    void SetShopConfigs(const QVariantMap& configs);

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<UI::AdaptiveMessage> _adaptiveMessage {this, "adaptiveMessage"};
    Engine::Inject<UI::UIOneShotEffect> _uiEffectsPlayer {this, "uiEffectsPlayer"};
    Engine::Inject<const GameData::ShopsDictSO> _shopDict {this, "shopDict"};
    Engine::Inject<const GameData::ItemsDictSO> _items {this, "items"};
    Engine::Inject<const GameData::ItemCategorysDictSO> _categorysDictSO {this, "categorysDictSO"};

signals:
    void soldOutChanged();

private:
    [[nodiscard]] Player& GetPlayer() const { return *_save->Player; }
    [[nodiscard]] std::shared_ptr<ShopItem> GetShopItemData(
        ItemType type, const GameData::ShopItemSO& offer) const;
    void SpawnShopItem(const std::shared_ptr<ShopItem>& entry);
    void DespawnShopItem(ItemType type);
    void UpdateText();
    void ShowRandom(const QString& reference) const;

    tsl::ordered_map<ItemType, ActiveShopItem> _shopItems;
    bool _shopUpdated = true;
    ShopType _shopType = ShopType::Vadorarezade;
    int _sort = 0;
    std::vector<CategoryType> _sortsAvaible;
    std::shared_ptr<ShopItem> _itemToBuy;
    bool _soldOut = false;
    QVariantMap _authoredConfigs;
    QPointer<OpenConfirmActionTrigger> _confirmAction;
    QPointer<ItemInfo> _itemInfo;
    QPointer<Audio::SoundPlayer> _buyedSound;
    QString _noMoneyLocalized;
    QString _noFreeSpaceLocalized;
    QString _currencyLocalized;
    QString _yourMoneyLocalized;
    QString _outOfStockLocalized;
};

} // namespace tamzo::Gameplay
