/*
 * Fills one shop row from an offer and passes its clicks and count changes to callbacks given by
 * its user. SetInfo stores the offer and starts the item's tile, then Subscribe hooks the buttons.
 * Unsubscribe undoes both and lets the offer go, after which the row can be filled again.
 */
#include "game/activities/shop/UIShopItem.h"

#include "engine/scene/Label.h"
#include "framework/addons/Extensions.h"
#include "framework/ui/ButtonEventTrigger.h"
#include "game/activities/inventory/UIItem.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/Texts.h"
#include "game/ui/widgets/UITextButton.h"

#include <QMetaEnum>

#include <cmath>

namespace tamzo::UI {

UIShopItem::UIShopItem(QQuickItem* parent)
    : Widget(parent)
{ }

UIShopItem::~UIShopItem()
{
    // The handlers call callbacks held as members, so the clicks are cut before those members are
    // destroyed.
    QObject::disconnect(_buyConnection);
    QObject::disconnect(_infoConnection);
}

QString UIShopItem::ItemName() const
{
    if (_offer == nullptr || _offer->Data == nullptr)
        return {};
    // A type without a name in the enum also gives an empty string, since valueToKey returns null
    // for it.
    return QString::fromLatin1(
        QMetaEnum::fromType<GameData::ItemSO::ItemType>().valueToKey(static_cast<int>(_offer->Data->Type)));
}

QString UIShopItem::PriceText(const QString& cost, int price, const QString& currency, float sale)
{
    QString text = UI::Text(cost) + QLatin1Char(' ')
        + QString::fromStdString(Addons::Extensions::FormatAsMoney(price)) + QLatin1Char(' ')
        + UI::Text(currency);
    // The percentage is rounded down, so a sale of 0.125 shows as (-12%). The price is printed as
    // passed in, with the sale already taken off by the caller. The tags stay open because the
    // mark ends the text.
    if (sale > 0.0F)
        text += QStringLiteral("<b><#%1> (-%2%)")
                    .arg(QLatin1String(SALE_COLOR))
                    .arg(static_cast<int>(std::floor(sale * 100.0F)));
    return text;
}

void UIShopItem::SetInfo(const std::shared_ptr<ShopItem>& offer, const GameData::ItemSO& itemSO, int price)
{
    // The offer is stored before the signal, because bindings on itemName read it straight away.
    // It must not be null: its data and sale are read below.
    _offer = offer;
    emit offerChanged();
    if (_uiItem && offer->Data) {
        _uiItem->Initialize(offer->Data, itemSO);
        _uiItem->Subscribe();
    }
    if (_priceTmp)
        _priceTmp->SetText(PriceText(_cost, price, _currency, offer->Sale));
    if (const auto rarity = _raritys->Raritys.find(itemSO.Rariry); rarity != _raritys->Raritys.end()) {
        const Engine::Color color = rarity->second.Color;
        if (_itemRarity)
            _itemRarity->setProperty("color", Addons::Extensions::ToQColor(color));
        if (_itemRarityBorder)
            _itemRarityBorder->setProperty(
                "color", Addons::Extensions::ToQColor(Addons::Extensions::MakeDarker(color, BORDER_DARKER)));
    }
}

void UIShopItem::Subscribe(Engine::Callback<> onInfo, Engine::Callback<> onBuy, Engine::Callback<int> onCount)
{
    // The callbacks of the first call stay in force until Unsubscribe.
    if (_isSubscribed)
        return;
    _isSubscribed = true;
    _onInfoClickedEvent = std::move(onInfo);
    _onItemBuyEvent = std::move(onBuy);
    _onCountChagedEvent = std::move(onCount);
    if (_openItemButton && _openItemButton->EventTrigger)
        _buyConnection = QObject::connect(_openItemButton->EventTrigger,
            &ButtonEventTrigger::pointerClickEvent, this, [this] { _onItemBuyEvent(); });
    if (_infoButton)
        _infoConnection = QObject::connect(
            _infoButton, &ButtonEventTrigger::pointerClickEvent, this, [this] { _onInfoClickedEvent(); });
    if (_uiItem)
        _uiItem->OnCountChangedEvent.Subscribe(
            _disposables, [this](int count) { _onCountChagedEvent(count); });
}

void UIShopItem::Unsubscribe()
{
    if (!_isSubscribed)
        return;
    _isSubscribed = false;
    if (_uiItem)
        _uiItem->Unsubscribe();
    // Ends the count subscription made in Subscribe, before the callback it calls is reset.
    _disposables.Clear();
    QObject::disconnect(_buyConnection);
    QObject::disconnect(_infoConnection);
    _onInfoClickedEvent.Reset();
    _onItemBuyEvent.Reset();
    _onCountChagedEvent.Reset();
    // Released before the signal, so that itemName reads as empty when bindings ask again.
    _offer.reset();
    emit offerChanged();
}

} // namespace tamzo::UI
