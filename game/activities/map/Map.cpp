/*
 * Turns the player's saved district, destination and day number into what the map panel shows, and
 * writes to that save when the player walks or takes the taxi. Walk and SwitchDistrict only set
 * the saved values; the subscriptions made in Initialize then bring pins, mark and texts in line.
 * A district change must come before its destination change, because OnDestinationChanged looks
 * the place up in the current district. The saved district records, completed in
 * UpdateFillableDestinations, also decide which pins count as unlocked.
 */
#include "game/activities/map/Map.h"

#include "engine/core/LocalizationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/scene/RectTransform.h"
#include "game/simulation/actions/GameTriggersConstructor.h"
#include "game/ui/effects/UITaxiEffect.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/Texts.h"
#include "game/ui/widgets/UITextButton.h"

#include <QMetaEnum>

#include <algorithm>
#include <string>
#include <vector>

namespace tamzo::Gameplay {

namespace {
using ItemSO = GameData::ItemSO;
using AttributeType = Attributable::AttributeType;

// Names an enum value for the log. valueToKey gives null for a number without a key, and a
// std::string must not be built from null, so such a value is written as its number.
template <typename E> std::string KeyOf(E value)
{
    const char* key = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
    return key != nullptr ? std::string(key) : std::to_string(static_cast<int>(value));
}

bool IsTrashCan(GameData::DestinationSO::DestinationType type)
{
    using D = GameData::DestinationSO::DestinationType;
    return type == D::TrashCan01 || type == D::TrashCan02 || type == D::TrashCan03;
}
} // namespace

Map::Map(QObject* parent)
    : Behaviour(parent)
{ }

Map::~Map() = default;

// Needs the save, its player and the player's map in place, because PlayerMap dereferences them
// unchecked.
void Map::Initialize()
{
    auto& map = PlayerMap();
    map.District.Subscribe(this, &Map::OnDistrictChanged);
    map.Destination.Subscribe(this, &Map::OnDestinationChanged);
    // Drops the first day number delivered, so the cans keep their saved fill until the next one.
    _save->World->DayNumber.Skip(1).Subscribe(this, [this] { OnDayNumberChanged(); });
    _languageWatch = Engine::LocalizationSystem::Current().SelectedLocaleChanged.Connect(
        [this](const std::string&) { emit textsChanged(); });
    // The handler captures this, so the subscription is handed to the lifetime; the member is only
    // a stop on the way.
    GetLifetime().Add(std::move(_languageWatch));
}

const GameData::DistrictSO* Map::District(DistrictType type) const
{
    const auto found = _districtsDictSO->Districts.find(type);
    return found == _districtsDictSO->Districts.end() ? nullptr : &found->second;
}

UI::UIDestination* Map::Pin(DestinationType type) const
{
    const auto found = _uiDestinations.find(type);
    return found == _uiDestinations.end() ? nullptr : found->second.data();
}

// Opening and closing

void Map::Open(int mode)
{
    Open(static_cast<OpenMode>(mode), nullptr);
}

// The new callback replaces an earlier one that has not run, and the overload for QML clears it by
// passing none. Buttons are set on as well as off, so a Default opening undoes the limits of an
// OnlyTrashcans one.
void Map::Open(OpenMode mode, std::function<void()> onDestinationMoved)
{
    _onDestinationMovedOnce = std::move(onDestinationMoved);
    _panelAnimator->Open();
    UpdateFillableDestinations();
    const bool everywhere = mode != OpenMode::OnlyTrashcans;
    if (_changeDistrictButton)
        _changeDistrictButton->SetInteractable(everywhere);
    for (const auto& [type, pin] : _uiDestinations) {
        if (pin && pin->Button)
            pin->Button->SetInteractable(everywhere || IsTrashCan(type));
    }
    _timeHandler->Add(0.0F);
}

void Map::Close()
{
    _panelAnimator->Close();
    _onDestinationMovedOnce = nullptr;
    _timeHandler->Pop(objectName().toStdString());
}

// The shown district

void Map::OnDistrictChanged(DistrictType district)
{
    // The marker may stand over a pin of the previous district, so it is hidden before anything
    // else, even if the new district has no asset.
    SetConfirmShown(false);
    emit textsChanged();
    const auto* asset = District(district);
    if (asset == nullptr) {
        Engine::Log::Error("Map: no district " + KeyOf(district) + " among the districts");
        return;
    }
    if (_districtEvent)
        _districtEvent->SetCaption(QString::fromStdString(asset->Name.ToText()));
    UI::SetSprite(_map, UI::ArtUrl(asset->MapSprite));
    // The district's cans get their fill now, whether the map is open or not.
    UpdateFillableDestinations();
    // Most of a day passes with the map closed: its pins wait for it to show.
    WhenShown([this] { MakePins(); });
}

// Reads the district here instead of taking it as an argument: the call may have waited for the
// map to show, and the player may have changed district since.
void Map::MakePins()
{
    const auto district = PlayerMap().District.Value();
    const auto* asset = District(district);
    // A copy, because the loop erases from _uiDestinations while it runs. The old pins are cleared
    // even when the new district has no asset.
    const auto pins = _uiDestinations;
    for (const auto& [type, pin] : pins) {
        _uiDestinations.erase(type);
        if (!pin)
            continue;
        pin->Deactivate();
        if (_destinationsPool)
            _destinationsPool->Despawn(qobject_cast<QQuickItem*>(pin->parent()));
    }
    if (asset == nullptr)
        return;
    const auto record = PlayerMap().Districts.find(district);
    for (const auto& [type, destination] : asset->Destinations) {
        auto* item = _destinationsPool->Spawn(_destinationsZone);
        auto* pin = item == nullptr ? nullptr : item->findChild<UI::UIDestination*>();
        if (pin == nullptr) {
            Engine::Log::Error("Map: the pin holds no UIDestination");
            if (item != nullptr)
                _destinationsPool->Despawn(item);
            continue;
        }
        // A key in the saved Locations is enough to unlock a place. OnDistrictChanged has already
        // run UpdateFillableDestinations, which adds a key for each place with a fill, so those
        // places count as unlocked here.
        const bool unlocked = destination.UnlockedByDefault
            || (record != PlayerMap().Districts.end() && record->second
                && record->second->Locations.find(type) != record->second->Locations.end());
        pin->SetInfo(destination, type,
            Engine::Callback<DestinationType>(
                this, [this](DestinationType chosen) { ShowConfirmToGo(chosen); }),
            unlocked);
        pin->InitializeFillAmount(destination);
        _uiDestinations[type] = pin;
    }
    // Needed a second time: the pass in OnDistrictChanged came before these pins existed and could
    // only prepare the records.
    UpdateFillableDestinations();
    if (const auto* here = Pin(PlayerMap().Destination.Value()))
        MoveMark(here->Point, true);
}

void Map::OnDestinationChanged(DestinationType destination)
{
    // Without its pins yet, the map puts its mark on the place when it makes them.
    if (IsWaitingToShow()) {
        emit textsChanged();
        return;
    }
    const auto district = PlayerMap().District.Value();
    const auto* asset = District(district);
    auto* pin = Pin(destination);
    // A place that is not listed or has no pin ends here, before the one-time callback, which
    // stays in store for a later arrival.
    if (asset == nullptr || asset->Destinations.find(destination) == asset->Destinations.end()
        || pin == nullptr) {
        Engine::Log::Error(KeyOf(destination) + " not found in " + KeyOf(district) + "!");
        return;
    }
    if (_onDestinationMovedOnce) {
        // Taken out of the member before the call, so a callback that opens the map again can
        // store a new one without losing it. A moved-from std::function has an unspecified state,
        // hence the explicit null.
        auto once = std::move(_onDestinationMovedOnce);
        _onDestinationMovedOnce = nullptr;
        once();
    }
    MoveMark(pin->Point);
    emit textsChanged();
}

void Map::MoveMark(QQuickItem* point, bool instantly)
{
    if (!_mark || point == nullptr)
        return;
    // A slide still running would keep pulling the mark towards the earlier place.
    _motion.Stop();
    Engine::RectTransform mark(_mark);
    const QPointF to = Engine::RectTransform(point).WorldPosition();
    if (instantly || !_mark->isVisible()) {
        mark.SetWorldPosition(to);
        return;
    }
    const QPointF from = mark.WorldPosition();
    // The items may go away during the slide, so the motion holds guarded pointers. Each step lies
    // on a line between two fixed points: from x 100 to x 300, a t of 0.25 gives 150. The end
    // reads the goal's position again, in case the point has moved meanwhile.
    QPointer<QQuickItem> target = _mark;
    QPointer<QQuickItem> goal = point;
    _motion.Start(
        MARK_SECONDS, Engine::Ease::OutSine, Engine::Clock::Scaled,
        [target, from, to](float t) {
            if (target)
                Engine::RectTransform(target).SetWorldPosition(from + (to - from) * t);
        },
        [target, goal] {
            if (target && goal)
                Engine::RectTransform(target).SetWorldPosition(Engine::RectTransform(goal).WorldPosition());
        });
}

// The walk

void Map::ShowConfirmToGo(int destination)
{
    ShowConfirmToGo(static_cast<DestinationType>(destination));
}

void Map::ShowConfirmToGo(DestinationType destination)
{
    if (destination == PlayerMap().Destination.Value())
        return;
    if (destination == _destinationToConfirm && _confirm && _confirm->isVisible())
        return;
    auto* pin = Pin(destination);
    if (pin == nullptr)
        return;
    // Hidden before the choice changes, so the marker is moved out of sight and listeners hear of
    // the old choice ending before the new one begins.
    SetConfirmShown(false);
    _destinationToConfirm = destination;
    if (_confirm && pin->Point)
        Engine::RectTransform(_confirm).SetWorldPosition(Engine::RectTransform(pin->Point).WorldPosition());
    SetConfirmShown(true);
}

// Signals even when the marker was already in that state. ChosenName depends on the current
// district too, so it is read again after a district change.
void Map::SetConfirmShown(bool shown)
{
    if (_confirm)
        _confirm->setVisible(shown);
    emit chosenChanged();
}

int Map::ChosenDestination() const
{
    // In Qt Quick isVisible also covers the parents, so a marker set visible inside a hidden map
    // still gives -1.
    return _confirm && _confirm->isVisible() ? static_cast<int>(_destinationToConfirm) : -1;
}

QString Map::NameOf(DestinationType type) const
{
    // Bindings may ask before a slot is loaded, so a missing save or player gives an empty name.
    const auto* asset = _save && _save->Player ? District(PlayerMap().District.Value()) : nullptr;
    if (asset == nullptr)
        return {};
    const auto found = asset->Destinations.find(type);
    return found == asset->Destinations.end() ? QString()
                                              : QString::fromStdString(found->second.Name.ToText());
}

QString Map::ChosenName() const
{
    return NameOf(_destinationToConfirm);
}

QString Map::HereName() const
{
    // The check inside NameOf would come too late, because PlayerMap is already dereferenced to
    // build its argument.
    const QString reference = _save && _save->Player ? NameOf(PlayerMap().Destination.Value()) : QString();
    return reference.isEmpty() ? QString() : UI::Text(reference);
}

void Map::ConfirmToGoClicked()
{
    // The click does not wait for the walk, which runs on as a task tied to this object's
    // lifetime.
    Engine::Spawn(GetLifetime(), Walk());
}

// The save changes only after the movement has played. Play gets cheerfulness as a fraction of
// 100, so 80 starts at 0.8. The waste is added, both for the end value and for the attribute, so a
// loss is a negative number.
Engine::Task<void> Map::Walk()
{
    auto& player = *_save->Player;
    const float cheerfulness = player.Attributes.at(AttributeType::Cheerfulness)->Value().Value();
    co_await _movement->Play(MapData::MOVEMENT_DURATION, cheerfulness / 100.0F,
        (cheerfulness + MapData::MOVEMENT_STAMINA_WASTE) / 100.0F);
    player.Map->Destination.Set(_destinationToConfirm);
    SetConfirmShown(false);
    player.AddAttributes({{AttributeType::Cheerfulness, MapData::MOVEMENT_STAMINA_WASTE}});
    _save->World->AddTime(MapData::MOVEMENT_TIME_WASTE);
}

// The taxi

void Map::MoveToOtherDistrict()
{
    // The fare is taken once a ride: a tap while the cab drives pays for nothing.
    if (_taxiEffect && _taxiEffect->IsPlaying())
        return;
    auto& player = *_save->Player;
    // Money equal to the fare is enough: 150 against a fare of 150 leaves 0.
    if (player.Money.Value() < _taxiPrice) {
        if (_noMoneyTrigger)
            _noMoneyTrigger->Trigger();
        return;
    }
    player.Money.Set(player.Money.Value() - _taxiPrice);
    const bool inversed = PlayerMap().District.Value() == DistrictType::Ridezizoraviv;
    // The effect receives the switch as its middle step. Without an effect the switch runs at
    // once, so the ride still takes place.
    Engine::Callback<> middle(this, [this] { SwitchDistrict(); });
    if (_taxiEffect)
        _taxiEffect->Play(inversed, std::move(middle), {});
    else
        middle();
}

// Ridezizoraviv leads to Koltsevaya; any other district leads back to Ridezizoraviv.
void Map::SwitchDistrict()
{
    auto& player = *_save->Player;
    auto& map = PlayerMap();
    DistrictType next = DistrictType::Ridezizoraviv;
    if (map.District.Value() == DistrictType::Ridezizoraviv) {
        next = DistrictType::Koltsevaya;
        // Riding to Koltsevaya adds its write only if the player lacks it, so an existing record
        // stays untouched.
        if (const auto* koltsevaya = District(next);
            koltsevaya != nullptr && !player.Writes.ContainsKey(koltsevaya->Write))
            player.Writes.Add(koltsevaya->Write, std::make_shared<WriteData>());
    }
    const auto* asset = District(next);
    if (asset == nullptr) {
        Engine::Log::Error("Map: no district " + KeyOf(next) + " among the districts");
        return;
    }
    // The district goes first, so that the destination is looked up among the right places. The
    // forced notice reports the arrival even if the stored place already equals the default. Close
    // comes last because it drops the one-time callback that the arrival may run.
    map.District.Set(next);
    map.Destination.SetAndForceNotify(asset->DefaultDestination);
    Close();
}

QString Map::OtherDistrictStr() const
{
    if (!_save || !_save->Player)
        return {};
    const auto current = PlayerMap().District.Value();
    if (current != DistrictType::Koltsevaya && current != DistrictType::Ridezizoraviv)
        return {};
    const auto other
        = current == DistrictType::Koltsevaya ? DistrictType::Ridezizoraviv : DistrictType::Koltsevaya;
    const auto* asset = District(other);
    return asset == nullptr ? QString() : UI::Text(QString::fromStdString(asset->Name.ToText()));
}

QString Map::MoveToDistrictPriceStr() const
{
    return QString::number(_taxiPrice) + QLatin1Char(' ') + UI::Text(_currency);
}

// Trash cans

void Map::OnDayNumberChanged()
{
    auto& random = Engine::Random::Shared();
    // Covers every district with a record, not just the shown one. Locations of another type fail
    // the cast and stay as they are, and a can without a record gets none here. Pins take the new
    // amounts at the next UpdateFillableDestinations, for instance on Open.
    for (const auto& [district, record] : PlayerMap().Districts) {
        if (!record)
            continue;
        for (const auto& [type, location] : record->Locations) {
            if (auto* can = dynamic_cast<DurabilityDestination*>(location.get()))
                can->SetDurability(random.Range(REFILL_MIN, REFILL_MAX));
        }
    }
}

void Map::UpdateFillableDestinations()
{
    auto& map = PlayerMap();
    const auto* asset = District(map.District.Value());
    if (asset == nullptr)
        return;
    const auto& accessories = _save->Player->Inventory->Accessories.Items();
    // One accessory with the unlockable is enough. Empty slots and items missing from the
    // dictionary do not count.
    const bool canShow = std::any_of(accessories.begin(), accessories.end(), [this](const auto& item) {
        const auto* info = item ? _itemsDictSO->Find(item->Type) : nullptr;
        return info != nullptr
            && std::find(info->Unlockables.begin(), info->Unlockables.end(),
                   ItemSO::UnlockableType::TrashesFillOnMap)
            != info->Unlockables.end();
    });
    // Indexing inserts a null record for a district not seen before; it is filled at once, as the
    // loop below dereferences it.
    auto& record = map.Districts[map.District.Value()];
    if (!record)
        record = std::make_shared<DistrictData>();
    for (const auto& [type, destination] : asset->Destinations) {
        if (!destination.HasFillAmount)
            continue;
        // Only a missing record gets a random first fill. An existing one keeps its amount, so
        // repeated calls do not roll it again.
        auto& location = record->Locations[type];
        if (!location)
            location = std::make_shared<DurabilityDestination>(Engine::Random::Shared().Range(
                DistrictData::NEW_TRASH_CAN_MIN, DistrictData::NEW_TRASH_CAN_MAX));
        auto* can = dynamic_cast<DurabilityDestination*>(location.get());
        if (can == nullptr) {
            Engine::Log::Error("Map: the place record of " + KeyOf(type) + " holds no fill");
            continue;
        }
        // While the map waits for its pins there may be none to update; the records above are made
        // all the same.
        if (auto* pin = Pin(type))
            pin->TryFill(can->Durability(), canShow);
    }
}

} // namespace tamzo::Gameplay
