/*
 * Runs the panel of a home or hotel room: which buttons it offers, what a shower or rest gives,
 * how a room is paid for and how clothes are mended. The state of a place lives in its location
 * record in the save, which CurrentLocation fetches, and UpdateResidencePlaceInfo redraws the
 * panel from that record after a shower or a payment. A hotel's UnlockedDays drives much of this:
 * -1 means bought, 0 unpaid, and a positive number the paid days left. Mending is a chain of
 * callbacks, from the checks in OnRepairClicked through three item choices to the skill check in
 * RepairFinal. Day changes count the stored days down, whether or not the panel is open.
 */
#include "game/activities/living/ResidencePlace.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/SceneLog.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/activities/crafting/ItemResult.h"
#include "game/activities/inventory/CharacterInventory.h"
#include "game/simulation/actions/GameTriggersConstructor.h"
#include "game/simulation/actions/triggers/OpenConfirmActionTrigger.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"
#include "game/simulation/character/SkillCheck.h"
#include "game/ui/effects/UIOneShotEffect.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/services/PausingPanel.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/SceneDictionary.h"
#include "game/ui/widgets/Texts.h"
#include "game/ui/widgets/UITextButton.h"

#include <QMetaEnum>

#include <algorithm>

namespace tamzo::Gameplay {

namespace {
using AttributeType = GameData::AttributeKeys::AttributeType;
using CategoryType = GameData::ItemSO::CategoryType;
using ModificatorType = GameData::ItemSO::ModificatorType;
using ItemType = GameData::ItemSO::ItemType;

const std::vector<ItemType> THREADS {ItemType::ThreadsL1, ItemType::ThreadsL2, ItemType::ThreadsL3};

/// A label's own text, in place of the caption it was authored with.
void ShowText(Engine::Label* label, const QString& text)
{
    // Callers can pass a button's label without testing it first, since a missing label is simply
    // skipped.
    if (label == nullptr)
        return;
    label->SetCaption(QString());
    label->SetText(text);
}

float ModificatorValue(const GameData::ItemSO* item, ModificatorType type)
{
    // A missing item and a missing modificator both read as 0, so callers need no check of their
    // own: threads without a RepairValue add 0 durability.
    if (item == nullptr)
        return 0.0F;
    const auto found = item->Modificators.find(type);
    return found == item->Modificators.end() ? 0.0F : found->second.Value;
}
} // namespace

ResidencePlace::ResidencePlace(QObject* parent)
    : Behaviour(parent)
{ }

ResidencePlace::~ResidencePlace() = default;

void ResidencePlace::SetDestinationActions(const QVariantMap& actions)
{
    // The map is kept as authored for the property's getter, while the panel itself works from the
    // parsed copy. Clearing that copy first means a second call replaces the earlier actions
    // instead of adding to them.
    _authoredActions = actions;
    _destinationActions.clear();
    const QMetaEnum destinations = QMetaEnum::fromType<DestinationType>();
    const QMetaEnum names = QMetaEnum::fromType<Actions>();
    for (auto it = actions.begin(); it != actions.end(); ++it) {
        bool ok = false;
        const int destination = destinations.keyToValue(it.key().toLatin1().constData(), &ok);
        if (!ok) {
            Engine::SceneLog::Fault(this,
                Engine::SceneLog::Describe(this)
                    + QStringLiteral(": '%1' of 'destinationActions' is no destination").arg(it.key()));
            // One bad name costs only its own entry; the remaining destinations are still read.
            continue;
        }
        std::vector<Actions> list;
        for (const QVariant& entry : it.value().toList()) {
            bool number = false;
            const int value = entry.toInt(&number);
            // An entry must convert to a number and also be a declared value of Actions. For
            // example, 1 is kept as Shower, while 9 converts but has no key, so it is reported and
            // left out of the list.
            if (number && names.valueToKey(value) != nullptr)
                list.push_back(static_cast<Actions>(value));
            else
                Engine::SceneLog::Fault(this,
                    Engine::SceneLog::Describe(this)
                        + QStringLiteral(": an action of '%1' in 'destinationActions' is no action")
                              .arg(it.key()));
        }
        _destinationActions[static_cast<DestinationType>(destination)] = std::move(list);
    }
}

void ResidencePlace::SetActionButtons(const QVariantMap& buttons)
{
    _authoredButtons = buttons;
    _actionButtons = UI::ReadSceneDictionary<Actions, UI::UITextButton>(buttons, this, "actionButtons");
}

void ResidencePlace::Initialize()
{
    // Skip(1) drops the first value delivered to this subscription, so that value does not cost a
    // paid day or a shower day. The countdown starts with the value after it.
    _save->World->DayNumber.Skip(1).Subscribe(this, [this](int) { OnDayChanged(); });
}

QString ResidencePlace::RentDaysStr() const
{
    return QString::number(_rentDays) + QLatin1Char(' ') + UI::Text(_days);
}

QString ResidencePlace::RentPriceStr() const
{
    return QString::fromStdString(Addons::Extensions::FormatAsMoney(_rentPrice)) + QLatin1Char(' ')
        + UI::Text(_currency);
}

QString ResidencePlace::BuyForeverPriceStr() const
{
    return QString::fromStdString(Addons::Extensions::FormatAsMoney(_buyForeverPrice)) + QLatin1Char(' ')
        + UI::Text(_currency);
}

UI::UITextButton* ResidencePlace::Button(Actions action) const
{
    const auto found = _actionButtons.find(action);
    return found == _actionButtons.end() ? nullptr : found->second.data();
}

std::shared_ptr<IDestination> ResidencePlace::CurrentLocation() const
{
    // Every step of the lookup can end in null: no district data, a district missing from the
    // content, or a destination missing from that district. The asset is needed as well as the
    // saved record because its GetClass tells GetOrAddDefault which kind of location to make.
    auto& map = *GetPlayer().Map;
    const auto district = map.CurrentDistrictData();
    if (district == nullptr)
        return nullptr;
    const auto districtAsset = _districtsDictSO->Districts.find(map.District.Value());
    if (districtAsset == _districtsDictSO->Districts.end())
        return nullptr;
    const auto asset = districtAsset->second.Destinations.find(map.Destination.Value());
    if (asset == districtAsset->second.Destinations.end())
        return nullptr;
    return Addons::Extensions::GetOrAddDefault(
        district->Locations, map.Destination.Value(), asset->second.GetClass());
}

void ResidencePlace::Open()
{
    const DestinationType destination = GetPlayer().Map->Destination.Value();
    // The test comes before OpenPausing, so a place without configured actions neither opens the
    // panel nor pauses anything.
    if (!_destinationActions.contains(destination)) {
        Engine::Log::Error(std::string("No actions for ")
            + QMetaEnum::fromType<DestinationType>().valueToKey(static_cast<int>(destination))
            + "! ResidencePlace won't open.");
        return;
    }
    UI::OpenPausing(_panelAnimator, _timeHandler.get());
    UpdateResidencePlaceInfo();
}

void ResidencePlace::Close()
{
    UI::ClosePausing(_panelAnimator, _timeHandler.get(), *this);
}

void ResidencePlace::UpdateResidencePlaceInfo()
{
    auto& map = *GetPlayer().Map;
    const DestinationType destination = map.Destination.Value();
    const auto location = CurrentLocation();

    // Starts from the full set and narrows it by the state of the place. The result is only half
    // of the decision, since the loop at the end also asks whether the destination offers the
    // action.
    std::vector<Actions> visible {
        Actions::Storage, Actions::Shower, Actions::Sleep, Actions::Rent, Actions::BuyForever, Actions::Rest};
    const auto without = [&visible](std::initializer_list<Actions> hidden) {
        std::erase_if(visible, [hidden](Actions action) {
            return std::find(hidden.begin(), hidden.end(), action) != hidden.end();
        });
    };

    if (const auto hotel = std::dynamic_pointer_cast<HotelDestination>(location)) {
        // Rent can be pressed only when no days are left, so paid days cannot be topped up before
        // they run out.
        if (auto* rent = Button(Actions::Rent))
            rent->SetInteractable(hotel->UnlockedDays == 0);
        if (hotel->UnlockedDays == -1) {
            without({Actions::Rent, Actions::BuyForever});
        } else if (hotel->UnlockedDays > 0) {
            // Buying for good stays on offer while days are paid. With 3 days left the button
            // reads the rent word, a colon, the lowercased paid word, then 3 and the word for
            // days.
            if (auto* rent = Button(Actions::Rent); rent != nullptr && rent->TextTmp)
                ShowText(rent->TextTmp,
                    UI::Text(_rent) + QStringLiteral(": ") + UI::Text(_payed).toLower() + QLatin1Char(' ')
                        + QString::number(hotel->UnlockedDays) + QLatin1Char(' ') + UI::Text(_days));
        } else {
            // An unpaid room offers nothing but the two ways to pay for it; sleep, shower, rest
            // and storage come back once UnlockedDays is no longer 0.
            visible = {Actions::Rent, Actions::BuyForever};
            if (auto* rent = Button(Actions::Rent); rent != nullptr && rent->TextTmp) {
                // Undoes what ShowText did while days were paid: the direct text is emptied and
                // the caption reference put back, otherwise the old count of days would stay on
                // the button.
                rent->TextTmp->SetText(QString());
                rent->TextTmp->SetCaption(_rent);
            }
        }
    }

    const auto home = std::dynamic_pointer_cast<HomeDestination>(location);
    const bool showerOffered = std::find(visible.begin(), visible.end(), Actions::Shower) != visible.end();
    // The two casts are independent, so a location that passes both is handled by both blocks. The
    // shower test then skips an unpaid hotel, where the button has just been dropped from the
    // visible set.
    if (home != nullptr && showerOffered) {
        if (auto* shower = Button(Actions::Shower)) {
            shower->SetInteractable(home->BathReloadDays == 0);
            QString caption = UI::Text(_takeShower);
            if (home->BathReloadDays > 0)
                caption += QStringLiteral(": ") + UI::Text(_reload) + QLatin1Char(' ')
                    + QString::number(home->BathReloadDays) + QLatin1Char(' ') + UI::Text(_days);
            ShowText(shower->TextTmp, caption);
        }
    }

    const auto districtAsset = _districtsDictSO->Districts.find(map.District.Value());
    if (districtAsset != _districtsDictSO->Districts.end()) {
        const auto asset = districtAsset->second.Destinations.find(destination);
        if (asset != districtAsset->second.Destinations.end())
            UI::SetText(_homeTmp, QString::fromStdString(asset->second.Name.Localize()).replace('\n', ' '));
    }

    // Open has already refused a destination without an entry. For any other caller, operator[]
    // would add an empty list here, which hides every button.
    const auto& offered = _destinationActions[destination];
    for (const auto& [action, button] : _actionButtons) {
        if (button.isNull() || button->HostItem() == nullptr)
            continue;
        // A button shows only if the destination offers its action and the state of the place
        // allows it. Sleep, for instance, stays hidden in an unpaid hotel even when it is
        // configured there.
        const bool isOffered = std::find(offered.begin(), offered.end(), action) != offered.end();
        const bool isVisible = std::find(visible.begin(), visible.end(), action) != visible.end();
        button->HostItem()->setVisible(isOffered && isVisible);
    }
}

void ResidencePlace::ShowMessage(const QString& reference) const
{
    if (_messageTrigger)
        _messageTrigger->Trigger(ShowMessageTrigger::MessageType::Adaptive,
            Localization::LocalizationManager::GetRandomStringBySpliting(reference.toStdString()));
}

void ResidencePlace::OnTakeShowerClicked()
{
    const auto home = std::dynamic_pointer_cast<HomeDestination>(CurrentLocation());
    if (home == nullptr)
        return;
    // Starts the wait that OnDayChanged counts down. The refresh at the end of this method then
    // disables the button and shows the days left, so the value has to be stored before it.
    home->BathReloadDays = _bathReloadDays;
    ShowMessage(_showerTaken);
    auto& player = GetPlayer();
    player.AddAttributes(
        {{AttributeType::Happiness, SHOWER_HAPPINESS}, {AttributeType::Temperature, SHOWER_TEMPERATURE}});
    player.Effects->TryAdd(GameData::PlayerEffectSO::EffectType::Happiness,
        std::make_shared<EffectsData::EffectData>(SHOWER_EFFECT_MINUTES, 1));
    UpdateResidencePlaceInfo();
}

void ResidencePlace::OnRestClicked()
{
    // Time advances before the attributes are added, so the gains of the rest are applied on top
    // of whatever the passing minutes changed.
    _save->World->AddTime(Engine::Random::Shared().Range(_restRange.x(), _restRange.y()));
    GetPlayer().AddAttributes({{AttributeType::Cheerfulness, REST_CHEERFULNESS},
        {AttributeType::Temperature, REST_TEMPERATURE}, {AttributeType::Happiness, REST_HAPPINESS}});
    ShowMessage(_rested);
}

void ResidencePlace::OnRentPaymentClicked()
{
    // Nothing is paid here: the trigger only gets the texts for its question, and the charge is
    // made in OnRentConfirm.
    _payRentConfirm->Trigger(
        QVariantMap {{QStringLiteral("days"), RentDaysStr()}, {QStringLiteral("price"), RentPriceStr()}});
}

void ResidencePlace::OnBuyForeverClicked()
{
    _buyForeverConfirm->Trigger(QVariantMap {{QStringLiteral("price"), BuyForeverPriceStr()}});
}

void ResidencePlace::OnRentConfirm()
{
    Pay(_rentPrice, _rentDays);
}

void ResidencePlace::OnBuyForeverConfirm()
{
    // The -1 marks the room as bought. OnDayChanged lowers only positive counts, so it never runs
    // out.
    Pay(_buyForeverPrice, -1);
}

void ResidencePlace::Pay(int price, int unlockedDays)
{
    auto& player = GetPlayer();
    // Having exactly the price is enough: with 500 in hand and a price of 500 the payment goes
    // through and leaves 0. With less, neither the money nor the room changes.
    if (player.Money.Value() < price) {
        if (_noMoneyTrigger)
            _noMoneyTrigger->Trigger();
        return;
    }
    const auto hotel = std::dynamic_pointer_cast<HotelDestination>(CurrentLocation());
    // Checked before the money is touched, so a place that is no hotel costs the player nothing.
    if (hotel == nullptr) {
        Engine::Log::Error("ResidencePlace: rent and purchase are for hotel rooms only");
        return;
    }
    // The count is assigned, not added. Buying a room with 2 paid days left turns the 2 into -1,
    // and those days are not refunded.
    hotel->UnlockedDays = unlockedDays;
    player.Money.Set(player.Money.Value() - price);
    _oneShotEffects->Play(UI::UIOneShotEffect::OneShotEffect::Purchased);
    UpdateResidencePlaceInfo();
}

bool ResidencePlace::HasUsable(const std::vector<Item>& items, const std::vector<ItemType>& types) const
{
    return std::any_of(items.begin(), items.end(), [&types](const Item& item) {
        return std::find(types.begin(), types.end(), item->Type) != types.end()
            && item->Durabilty().Value() > 0.0F;
    });
}

void ResidencePlace::OnRepairClicked()
{
    // The needs are checked in the order in which they are chosen later, and the first one missing
    // ends the attempt with its own message. Worn-out items with no durability left do not count.
    const auto candidates = GetPlayer().Inventory->AllItems();
    if (!HasUsable(candidates, {ItemType::SewingKit})) {
        ShowMessage(_buySewingKit);
        return;
    }
    if (!HasUsable(candidates, THREADS)) {
        ShowMessage(_buyThreads);
        return;
    }
    const bool hasCloth = std::any_of(candidates.begin(), candidates.end(), [this](const Item& item) {
        const auto* info = _itemsDictSO->Find(item->Type);
        return info != nullptr && info->Category == CategoryType::Cloth && item->Durabilty().Value() > 0.0F;
    });
    if (!hasCloth) {
        ShowMessage(_noClothsToRepair);
        return;
    }
    ChooseForRepair();
}

void ResidencePlace::ChooseForRepair()
{
    if (_inventory.isNull()) {
        Engine::Log::Error("ResidencePlace: no bag to choose the kit, the threads and the garment from");
        return;
    }
    // Drops the picks of an earlier mending that was abandoned halfway, so they cannot slip into
    // this one.
    _chosenKit.reset();
    _chosenThreads.reset();
    ChooseConfig kit(Engine::Callback<Item>(this,
                         [this](const Item& item) {
                             // The pick has to be stored before the next choice opens, because
                             // each choice hands over only its own item and RepairFinal needs all
                             // three.
                             _chosenKit = item;
                             ChooseThreads();
                         }),
        {}, _chooseSewingKit.toStdString(), false);
    kit.Items = std::vector<ItemType> {ItemType::SewingKit};
    kit.DurabilityRange = {0.01F, 1.0F};
    ShowMessage(_chooseSewingKit);
    _inventory->OpenChooseItem(kit);
}

void ResidencePlace::ChooseThreads()
{
    ChooseConfig threads(Engine::Callback<Item>(this,
                             [this](const Item& item) {
                                 _chosenThreads = item;
                                 ChooseCloth();
                             }),
        {}, _chooseThreads.toStdString(), false);
    // Any of the three thread levels will do. The level picked matters later, since RepairFinal
    // takes both the dial's radius and the amount repaired from it.
    threads.Items = THREADS;
    threads.DurabilityRange = {0.01F, 1.0F};
    ShowMessage(_chooseThreads);
    _inventory->OpenChooseItem(threads);
}

void ResidencePlace::ChooseCloth()
{
    // The last link of the chain: it passes on the two stored picks together with the garment just
    // chosen, so ChooseForRepair and ChooseThreads must have run first.
    ChooseConfig cloth(Engine::Callback<Item>(
                           this, [this](const Item& item) { RepairFinal(_chosenKit, _chosenThreads, item); }),
        {}, _chooseCloth.toStdString(), true);
    cloth.Category = std::vector<CategoryType> {CategoryType::Cloth};
    // A garment in full repair has nothing to mend.
    cloth.DurabilityRange = {0.01F, 0.99F};
    ShowMessage(_chooseCloth);
    _inventory->OpenChooseItem(cloth);
}

void ResidencePlace::RepairFinal(const Item& kit, const Item& threads, const Item& cloth)
{
    if (kit == nullptr || threads == nullptr || cloth == nullptr)
        return;
    const auto* threadsInfo = _itemsDictSO->Find(threads->Type);
    // The threads set how wide the skill check is, so the radius must be known before the dial
    // starts.
    const float radius = ModificatorValue(threadsInfo, ModificatorType::RepairRadius);
    _skillCheck->Play(
        Engine::Callback<bool>(this,
            [this, kit, threads, cloth, threadsInfo](bool success) {
                auto& inventory = *GetPlayer().Inventory;
                // The kit wears and the threads are used up whatever the outcome. Only the
                // garment's gain and the experience depend on success.
                if (const auto* kitInfo = _itemsDictSO->Find(kit->Type))
                    kit->AddDurability(-kitInfo->OnUse.MinusDurability);
                inventory.RemoveItemAsSingle(threads);
                std::deque<ItemResult::Item> cards;
                if (success) {
                    cloth->AddDurability(ModificatorValue(threadsInfo, ModificatorType::RepairValue));
                    cards.push_back({cloth, ItemResult::ResultType::Success, REPAIR_SUCCESS_EXPERIANCE});
                } else {
                    cards.push_back({cloth, ItemResult::ResultType::Failure, REPAIR_FAILURE_EXPERIANCE});
                }
                // This card follows the garment's card after a success and a failure alike, as the
                // threads are gone in both cases.
                cards.push_back({threads, ItemResult::ResultType::ItemLost, 0});
                _itemResult->Open(std::move(cards), {});
            }),
        radius, REPAIR_SECONDS);
}

void ResidencePlace::OnDayChanged()
{
    for (const auto& [districtType, district] : GetPlayer().Map->Districts) {
        if (district == nullptr)
            continue;
        for (const auto& [destination, location] : district->Locations) {
            // Only positive counts go down, which keeps a bought room at -1 and stops a rented one
            // at 0. A room paid for 3 days goes 3, 2, 1, 0 and then has to be paid for again.
            // Shower days follow the same rule.
            if (const auto hotel = std::dynamic_pointer_cast<HotelDestination>(location);
                hotel != nullptr && hotel->UnlockedDays > 0)
                --hotel->UnlockedDays;
            if (const auto home = std::dynamic_pointer_cast<HomeDestination>(location);
                home != nullptr && home->BathReloadDays > 0)
                --home->BathReloadDays;
        }
    }
}

} // namespace tamzo::Gameplay
