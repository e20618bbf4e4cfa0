#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Inject.h"
#include "engine/scene/Widget.h"
#include "game/model/character/ShopData.h"
#include "game/model/config/ItemSO.h"
#include "game/model/config/RarityDictSO.h"

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamzo::Engine {
class Label;
}

namespace tamzo::UI {

class ButtonEventTrigger;
class UIItem;
class UITextButton;

/// A shop's offer in its list: the item's tile on its rarity's colour, the price with the sale, a button
/// that buys one and one that tells about the item.
class UIShopItem : public Engine::Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/scene/Label.h")
    Q_MOC_INCLUDE("framework/ui/ButtonEventTrigger.h")
    Q_MOC_INCLUDE("game/activities/inventory/UIItem.h")
    Q_MOC_INCLUDE("game/ui/widgets/UITextButton.h")
    Q_PROPERTY(tamzo::UI::UIItem* uiItem MEMBER _uiItem REQUIRED)
    /// The word before the price and the currency's, "Table/key" references.
    Q_PROPERTY(QString cost MEMBER _cost REQUIRED)
    Q_PROPERTY(QString currency MEMBER _currency REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* priceTmp MEMBER _priceTmp REQUIRED)
    /// What take the rarity's colour and a darker one (their `color`).
    Q_PROPERTY(QQuickItem* itemRarity MEMBER _itemRarity REQUIRED)
    Q_PROPERTY(QQuickItem* itemRarityBorder MEMBER _itemRarityBorder REQUIRED)
    Q_PROPERTY(tamzo::UI::UITextButton* openItemButton MEMBER _openItemButton REQUIRED)
    Q_PROPERTY(tamzo::UI::ButtonEventTrigger* infoButton MEMBER _infoButton REQUIRED)
    /// The offered item's type by name ("" while the row is free).
    Q_PROPERTY(QString itemName READ ItemName NOTIFY offerChanged)

public:
    using ShopItem = Gameplay::ShopData::ShopItem;

    /// The colour of the sale mark.
    static constexpr const char* SALE_COLOR = "FFF381";
    /// How much darker the rarity's border is than the rarity.
    static constexpr float BORDER_DARKER = 1.5F;

    explicit UIShopItem(QQuickItem* parent = nullptr);
    ~UIShopItem() override;

    void SetInfo(const std::shared_ptr<ShopItem>& offer, const GameData::ItemSO& itemSO, int price);
    /// Hooks the info and buy buttons and the count of the offer; a second call while hooked is ignored.
    void Subscribe(Engine::Callback<> onInfo, Engine::Callback<> onBuy, Engine::Callback<int> onCount);
    void Unsubscribe();

    /// The price as the row shows it: the cost word, the money, the currency, and the sale when there is one.
    [[nodiscard]] static QString PriceText(
        const QString& cost, int price, const QString& currency, float sale);

    [[nodiscard]] QString ItemName() const;

    Engine::Inject<const GameData::RarityDictSO> _raritys {this, "raritys"};

signals:
    void offerChanged();

private:
    bool _isSubscribed = false;
    Engine::Lifetime _disposables;
    Engine::Callback<> _onInfoClickedEvent;
    Engine::Callback<> _onItemBuyEvent;
    Engine::Callback<int> _onCountChagedEvent;
    QMetaObject::Connection _buyConnection;
    QMetaObject::Connection _infoConnection;
    std::shared_ptr<ShopItem> _offer;

    QPointer<UIItem> _uiItem;
    QString _cost;
    QString _currency;
    QPointer<Engine::Label> _priceTmp;
    QPointer<QQuickItem> _itemRarity;
    QPointer<QQuickItem> _itemRarityBorder;
    QPointer<UITextButton> _openItemButton;
    QPointer<ButtonEventTrigger> _infoButton;
};

} // namespace tamzo::UI
