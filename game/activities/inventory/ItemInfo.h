/*
 * Joins a QML scene, a set of injected services and one shared item into a card whose buttons act
 * on that item. The scene writes its labels, pictures, texts and colours straight into private
 * members through the required properties. Opening with an item decides what the card is about;
 * the item is kept between calls, so the other invokable methods need no argument. Results go back
 * to the scene through four read-only properties that share a single change signal.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "engine/scene/Label.h"
#include "game/model/character/ItemData.h"
#include "game/model/config/EffectsDictSO.h"
#include "game/model/config/ItemCategorysDictSO.h"
#include "game/model/config/ItemSO.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/config/ItemsInfoSO.h"
#include "game/model/config/LocalizedTimeSO.h"
#include "game/model/config/RarityDictSO.h"
#include "game/model/config/ReputationsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/ui/effects/FadeTransition.h"
#include "game/ui/services/CenterText.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <tsl/ordered_map.h>

#include <memory>
#include <string>

namespace tamzo::Animations {
// Naming these types is enough here, since the header holds them only through pointers. The
// Q_MOC_INCLUDE lines in the class bring the full definitions into moc's generated code, which
// needs them for the pointer properties; a new property of a merely declared type needs such a
// line too.
class PanelAnimator;
}
namespace tamzo::Audio {
class SoundPlayer;
}
namespace tamzo::UI {
class FadeTransitionConfigSO;
class UIItem;
class UITextButton;
} // namespace tamzo::UI

namespace tamzo::Gameplay {

class CharacterInventory;

/// The card of one item: its picture, rarity, category, description and what it sells for, with what
/// may be done with it (use, wear, equip or take off, throw away, sell). A player who wears the right
/// accessory can turn the card over to its numbers: rates, lifetime, reputation, effects, uses and notes.
class ItemInfo : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/activities/inventory/CharacterInventory.h")
    Q_MOC_INCLUDE("game/activities/inventory/UIItem.h")
    Q_MOC_INCLUDE("game/ui/audio/SoundPlayer.h")
    Q_MOC_INCLUDE("game/ui/effects/FadeTransitionConfigSO.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_MOC_INCLUDE("game/ui/widgets/UITextButton.h")
    /// Action name ("Use", "Equip", "WearToHead", ...) to the "Table/key" of the use button's caption.
    Q_PROPERTY(QVariantMap itemActionsText MEMBER _itemActionsText REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::CharacterInventory* inventory MEMBER _inventory REQUIRED)
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(tamzo::UI::UIItem* uiItem MEMBER _uiItem REQUIRED)
    Q_PROPERTY(QQuickItem* rarityImg MEMBER _rarityImg REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* rarityTmp MEMBER _rarityTmp REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* itemCategoryTmp MEMBER _itemCategoryTmp REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* itemDescriptionTmp MEMBER _itemDescriptionTmp REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* priceTmp MEMBER _priceTmp REQUIRED)
    Q_PROPERTY(QQuickItem* trashGO MEMBER _trashGO REQUIRED)
    Q_PROPERTY(QQuickItem* sellGO MEMBER _sellGO REQUIRED)
    Q_PROPERTY(QQuickItem* infoGO MEMBER _infoGO REQUIRED)
    Q_PROPERTY(tamzo::UI::UITextButton* useItemButton MEMBER _useItemButton REQUIRED)
    /// Description colour: [0] the normal view, [1] the numbers.
    Q_PROPERTY(QList<QColor> additionalInfoColors MEMBER _additionalInfoColors REQUIRED)
    /// Fade out, then back in, on a sale.
    Q_PROPERTY(QList<tamzo::UI::FadeTransitionConfigSO*> blinkSold MEMBER _blinkSold REQUIRED)
    Q_PROPERTY(QString itemSoldString MEMBER _itemSoldString REQUIRED)
    Q_PROPERTY(QString itemNotDefined MEMBER _itemNotDefined REQUIRED)
    Q_PROPERTY(QString currencyAbbreviated MEMBER _currencyAbbreviated REQUIRED)
    Q_PROPERTY(QString durabilityLocalized MEMBER _durabilityLocalized REQUIRED)
    Q_PROPERTY(QString reputationBonusLocalized MEMBER _reputationBonusLocalized REQUIRED)
    Q_PROPERTY(QString reputationBonusWithLocalized MEMBER _reputationBonusWithLocalized REQUIRED)
    Q_PROPERTY(QString addsEffectLocalized MEMBER _addsEffectLocalized REQUIRED)
    Q_PROPERTY(QString levelAbbreviatedLocalized MEMBER _levelAbbreviatedLocalized REQUIRED)
    Q_PROPERTY(QString clearsEffectLocalized MEMBER _clearsEffectLocalized REQUIRED)
    Q_PROPERTY(QString usesLocalized MEMBER _usesLocalized REQUIRED)
    Q_PROPERTY(QString unwear MEMBER _unwear REQUIRED)
    Q_PROPERTY(QString notStackable MEMBER _notStackable REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* itemSoldSound MEMBER _itemSoldSound REQUIRED)
    Q_PROPERTY(bool canPerformActions READ CanPerformActions NOTIFY changed)
    Q_PROPERTY(bool isAdditionalInfoActive READ IsAdditionalInfoActive NOTIFY changed)
    Q_PROPERTY(QString itemNameStr READ ItemNameStr NOTIFY changed)
    Q_PROPERTY(QString itemPriceStr READ ItemPriceStr NOTIFY changed)

public:
    using Item = std::shared_ptr<ItemData>;

    explicit ItemInfo(QObject* parent = nullptr);
    ~ItemInfo() override;

    /// Shows `item`; `canPerformActions` offers the buttons (the bag does, a shop's stock does not).
    void Open(const Item& item, bool canPerformActions);
    void Open(const Item& item);
    /// Shows the current item again.
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void SwitchAdditionalInfo();
    Q_INVOKABLE void UseItem();
    Q_INVOKABLE void SellItem();
    Q_INVOKABLE void RemoveItem();

    /// What the item fetches now: its wear times half its price, or, at the top of Charisma, the general
    /// reputation's share of its top; nothing once it is worn down to 0.3 or less.
    [[nodiscard]] int ItemPrice() const;
    // QML bindings on this flag run again only on changed(), so code that writes the flag must
    // emit the signal afterwards.
    [[nodiscard]] bool CanPerformActions() const { return _canPerformActions; }
    [[nodiscard]] bool IsAdditionalInfoActive() const { return _isAdditionalInfoActive; }
    [[nodiscard]] QString ItemNameStr() const;
    [[nodiscard]] QString ItemPriceStr() const;
    // Returns a reference to the member, so the result follows the card to its next item. A caller
    // that must hold on to this one should copy the pointer.
    [[nodiscard]] const Item& Shown() const { return _item; }
    // Neither a property nor invokable, so QML cannot read it; it is there for C++ callers.
    [[nodiscard]] bool IsOpen() const { return _isOpen; }

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<UI::FadeTransition> _fadeTransition {this, "fadeTransition"};
    Engine::Inject<UI::CenterText> _centerText {this, "centerText"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<GameData::LocalizedTimeSO> _localizedTimeSO {this, "localizedTimeSO"};
    Engine::Inject<GameData::ItemsDictSO> _itemsSO {this, "itemsSO"};
    Engine::Inject<GameData::ItemsInfoSO> _itemsInfoSO {this, "itemsInfoSO"};
    Engine::Inject<GameData::ReputationsDictSO> _reputationsDictSO {this, "reputationsDictSO"};
    Engine::Inject<GameData::EffectsDictSO> _effectsSO {this, "effectsSO"};
    Engine::Inject<GameData::RarityDictSO> _raritysDictSO {this, "raritysDictSO"};
    Engine::Inject<GameData::ItemCategorysDictSO> _categorysDictSO {this, "categorysDictSO"};

signals:
    // Serves all four read-only properties, so one emission makes QML re-read both flags, the name
    // and the price. Emit it after the members have their new values, because direct connections
    // run during the emit and would otherwise read the old ones.
    void changed();

private:
    // A pointer leaves room for null, while IsInUse takes a reference: check the result before
    // dereferencing it for that call.
    [[nodiscard]] const GameData::ItemSO* ItemSO() const;
    void UpdateInfo();
    void ShowItemAdditionalInfo();
    [[nodiscard]] bool IsInUse(const GameData::ItemSO& itemSO) const;
    [[nodiscard]] std::string ActionCaption(GameData::ItemSO::ActionType action) const;
    void SetDescription(const std::string& text, int colorIndex);

    // Shared ownership keeps the item alive while the card holds it, even if its other holders let
    // go. Null until the first item arrives.
    Item _item;
    bool _isAdditionalInfoActive = false;
    bool _canPerformActions = false;
    bool _isOpen = false;

    // Lookups are case-sensitive, so "use" does not find "Use". value() on a missing key gives an
    // invalid QVariant, which converts to an empty string.
    QVariantMap _itemActionsText;
    // A QPointer does not own its object and turns null when the object is destroyed. REQUIRED
    // makes QML refuse to create the card while the property is unset, but an explicit null still
    // passes, so test before use.
    QPointer<CharacterInventory> _inventory;
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<UI::UIItem> _uiItem;
    QPointer<QQuickItem> _rarityImg;
    QPointer<Engine::Label> _rarityTmp;
    QPointer<Engine::Label> _itemCategoryTmp;
    QPointer<Engine::Label> _itemDescriptionTmp;
    QPointer<Engine::Label> _priceTmp;
    QPointer<QQuickItem> _trashGO;
    QPointer<QQuickItem> _sellGO;
    QPointer<QQuickItem> _infoGO;
    QPointer<UI::UITextButton> _useItemButton;
    // REQUIRED ensures that a list is given, not how long it is. The property gives a meaning to
    // indices 0 and 1, so the scene must supply at least two colours.
    QList<QColor> _additionalInfoColors;
    // Raw pointers, unlike the members above: the list neither owns the configs nor clears an
    // entry when one is destroyed, so each config must live as long as the card may use it.
    QList<UI::FadeTransitionConfigSO*> _blinkSold;
    // The texts from here on have no notify signal, so assigning a new one does not by itself
    // refresh what the card already shows.
    QString _itemSoldString;
    QString _itemNotDefined;
    QString _currencyAbbreviated;
    QString _durabilityLocalized;
    QString _reputationBonusLocalized;
    QString _reputationBonusWithLocalized;
    QString _addsEffectLocalized;
    QString _levelAbbreviatedLocalized;
    QString _clearsEffectLocalized;
    QString _usesLocalized;
    QString _unwear;
    QString _notStackable;
    QPointer<Audio::SoundPlayer> _itemSoldSound;
};

} // namespace tamzo::Gameplay
