#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/model/config/DistrictsDictSO.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/ui/effects/UIOneShotEffect.h"

#include <QPoint>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <tsl/ordered_map.h>

#include <memory>
#include <vector>

namespace tamzo::Animations {
class PanelAnimator;
}
namespace tamzo::Engine {
class Label;
}
namespace tamzo::UI {
class UITextButton;
}

namespace tamzo::Gameplay {

class CharacterInventory;
class GameTriggersConstructor;
class HomeDestination;
class IDestination;
class ItemResult;
class OpenConfirmActionTrigger;
class ShowMessageTrigger;
class SkillCheck;

/// The panel of a home or hotel where the character stands: a shower that then needs some days, a rest,
/// renting the hotel room for some days or buying it for good, sleep, and mending clothes with a sewing
/// kit and threads through the timing dial. Every new day counts paid days and shower days down in both
/// districts.
class ResidencePlace : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("engine/scene/Label.h")
    Q_MOC_INCLUDE("game/activities/crafting/ItemResult.h")
    Q_MOC_INCLUDE("game/activities/inventory/CharacterInventory.h")
    Q_MOC_INCLUDE("game/simulation/actions/GameTriggersConstructor.h")
    Q_MOC_INCLUDE("game/simulation/actions/triggers/OpenConfirmActionTrigger.h")
    Q_MOC_INCLUDE("game/simulation/actions/triggers/ShowMessageTrigger.h")
    Q_MOC_INCLUDE("game/simulation/character/SkillCheck.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_PROPERTY(tamzo::Gameplay::ItemResult* itemResult MEMBER _itemResult REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::SkillCheck* skillCheck MEMBER _skillCheck REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::CharacterInventory* inventory MEMBER _inventory REQUIRED)
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* messageTrigger MEMBER _messageTrigger REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::GameTriggersConstructor* noMoneyTrigger MEMBER _noMoneyTrigger REQUIRED)
    /// Destination name to the list of its actions (`ResidencePlace.Shower`, ...).
    Q_PROPERTY(QVariantMap destinationActions READ DestinationActions WRITE SetDestinationActions REQUIRED)
    /// Action name to its button.
    Q_PROPERTY(QVariantMap actionButtons READ ActionButtons WRITE SetActionButtons REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::OpenConfirmActionTrigger* payRentConfirm MEMBER _payRentConfirm REQUIRED)
    Q_PROPERTY(
        tamzo::Gameplay::OpenConfirmActionTrigger* buyForeverConfirm MEMBER _buyForeverConfirm REQUIRED)
    // Messages of the mending, "Table/key" references.
    Q_PROPERTY(QString chooseSewingKit MEMBER _chooseSewingKit REQUIRED)
    Q_PROPERTY(QString chooseThreads MEMBER _chooseThreads REQUIRED)
    Q_PROPERTY(QString chooseCloth MEMBER _chooseCloth REQUIRED)
    Q_PROPERTY(QString buySewingKit MEMBER _buySewingKit REQUIRED)
    Q_PROPERTY(QString buyThreads MEMBER _buyThreads REQUIRED)
    Q_PROPERTY(QString noClothsToRepair MEMBER _noClothsToRepair REQUIRED)
    // Captions and messages, "Table/key" references.
    Q_PROPERTY(QString takeShower MEMBER _takeShower REQUIRED)
    Q_PROPERTY(QString reload MEMBER _reload REQUIRED)
    Q_PROPERTY(QString rent MEMBER _rent REQUIRED)
    Q_PROPERTY(QString payed MEMBER _payed REQUIRED)
    Q_PROPERTY(QString showerTaken MEMBER _showerTaken REQUIRED)
    Q_PROPERTY(QString rested MEMBER _rested REQUIRED)
    Q_PROPERTY(QString currency MEMBER _currency REQUIRED)
    Q_PROPERTY(QString days MEMBER _days REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* homeTmp MEMBER _homeTmp REQUIRED)
    /// Minutes a rest takes, from x up to but excluding y.
    Q_PROPERTY(QPoint restRange MEMBER _restRange REQUIRED)
    Q_PROPERTY(int rentDays MEMBER _rentDays REQUIRED)
    Q_PROPERTY(int rentPrice MEMBER _rentPrice REQUIRED)
    Q_PROPERTY(int buyForeverPrice MEMBER _buyForeverPrice REQUIRED)
    Q_PROPERTY(int bathReloadDays MEMBER _bathReloadDays REQUIRED)
    /// What the rent and purchase questions fill their placeholders with.
    Q_PROPERTY(QString rentDaysStr READ RentDaysStr NOTIFY textsChanged)
    Q_PROPERTY(QString rentPriceStr READ RentPriceStr NOTIFY textsChanged)
    Q_PROPERTY(QString buyForeverPriceStr READ BuyForeverPriceStr NOTIFY textsChanged)

public:
    enum class Actions
    {
        Storage = 0,
        Shower,
        Sleep,
        Rent,
        BuyForever,
        Rest,
    };
    Q_ENUM(Actions)

    using DestinationType = GameData::DestinationSO::DestinationType;
    using ItemType = GameData::ItemSO::ItemType;
    using Item = std::shared_ptr<ItemData>;

    /// What a shower gives: happiness and warmth at once, and a good mood for four hours.
    static constexpr float SHOWER_HAPPINESS = 20.0F;
    static constexpr float SHOWER_TEMPERATURE = 20.0F;
    static constexpr int SHOWER_EFFECT_MINUTES = 240;
    /// What a rest gives.
    static constexpr float REST_CHEERFULNESS = 20.0F;
    static constexpr float REST_TEMPERATURE = 20.0F;
    static constexpr float REST_HAPPINESS = 10.0F;
    /// Experience of the cards of a mending.
    static constexpr int REPAIR_SUCCESS_EXPERIANCE = 25;
    static constexpr int REPAIR_FAILURE_EXPERIANCE = 5;
    static constexpr float REPAIR_SECONDS = 1.0F;

    explicit ResidencePlace(QObject* parent = nullptr);
    ~ResidencePlace() override;

    void Initialize() override;

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void OnTakeShowerClicked();
    Q_INVOKABLE void OnRestClicked();
    Q_INVOKABLE void OnRentPaymentClicked();
    Q_INVOKABLE void OnRentConfirm();
    Q_INVOKABLE void OnBuyForeverClicked();
    Q_INVOKABLE void OnBuyForeverConfirm();
    /// The home's storage keeps nothing yet, so its button does nothing.
    Q_INVOKABLE void OnOpenWarehouseClicked() { }
    Q_INVOKABLE void OnRepairClicked();

    /// The mending itself, once the kit, the threads and the garment are chosen.
    void RepairFinal(const Item& kit, const Item& threads, const Item& cloth);
    /// Counts paid hotel days and shower days down in every district.
    void OnDayChanged();

    [[nodiscard]] QString RentDaysStr() const;
    [[nodiscard]] QString RentPriceStr() const;
    [[nodiscard]] QString BuyForeverPriceStr() const;
    [[nodiscard]] QVariantMap DestinationActions() const { return _authoredActions; }
    void SetDestinationActions(const QVariantMap& actions);
    [[nodiscard]] QVariantMap ActionButtons() const { return _authoredButtons; }
    void SetActionButtons(const QVariantMap& buttons);

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<UI::UIOneShotEffect> _oneShotEffects {this, "oneShotEffects"};
    Engine::Inject<const GameData::ItemsDictSO> _itemsDictSO {this, "itemsDictSO"};
    Engine::Inject<const GameData::DistrictsDictSO> _districtsDictSO {this, "districtsDictSO"};

signals:
    void textsChanged();

private:
    [[nodiscard]] Player& GetPlayer() const { return *_save->Player; }
    /// The record of the place where the character stands, made the first time.
    [[nodiscard]] std::shared_ptr<IDestination> CurrentLocation() const;
    void UpdateResidencePlaceInfo();
    void ShowMessage(const QString& reference) const;
    void Pay(int price, int unlockedDays);
    /// The three choices of a mending, one after the other: the kit, the threads, the garment.
    void ChooseForRepair();
    void ChooseThreads();
    void ChooseCloth();
    [[nodiscard]] bool HasUsable(const std::vector<Item>& items, const std::vector<ItemType>& types) const;
    [[nodiscard]] UI::UITextButton* Button(Actions action) const;

    QPointer<ItemResult> _itemResult;
    QPointer<SkillCheck> _skillCheck;
    QPointer<CharacterInventory> _inventory;
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<ShowMessageTrigger> _messageTrigger;
    QPointer<GameTriggersConstructor> _noMoneyTrigger;
    QVariantMap _authoredActions;
    tsl::ordered_map<DestinationType, std::vector<Actions>> _destinationActions;
    QVariantMap _authoredButtons;
    tsl::ordered_map<Actions, QPointer<UI::UITextButton>> _actionButtons;
    QPointer<OpenConfirmActionTrigger> _payRentConfirm;
    QPointer<OpenConfirmActionTrigger> _buyForeverConfirm;
    QString _chooseSewingKit;
    QString _chooseThreads;
    QString _chooseCloth;
    QString _buySewingKit;
    QString _buyThreads;
    QString _noClothsToRepair;
    QString _takeShower;
    QString _reload;
    QString _rent;
    QString _payed;
    QString _showerTaken;
    QString _rested;
    QString _currency;
    QString _days;
    QPointer<Engine::Label> _homeTmp;
    QPoint _restRange;
    int _rentDays = 0;
    int _rentPrice = 0;
    int _buyForeverPrice = 0;
    int _bathReloadDays = 0;
    /// The three choices of a mending under way.
    Item _chosenKit;
    Item _chosenThreads;
};

} // namespace tamzo::Gameplay
