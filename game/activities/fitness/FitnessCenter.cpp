/*
 * Builds the fitness centre's tickets and activities from authored data and keeps what the panel
 * shows in step with the save. `Initialize` has to run first: it gives each activity a button with
 * its own sequence of steps, then subscribes to access minutes, elapsed time, characteristics,
 * reload times and the locale. Training runs a button's sequence, and buying a ticket adds access
 * minutes. Elapsed time lowers both the access and the reloads, and the resulting changes come
 * back through the subscriptions, which refresh the texts and emit the one `changed` signal that
 * the readable properties share.
 */
#include "game/activities/fitness/FitnessCenter.h"

#include "engine/core/Rounding.h"
#include "engine/scene/SceneLog.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/model/config/Enums.h"
#include "game/simulation/actions/steps/AddAttributesConstructable.h"
#include "game/simulation/actions/steps/MoneyOperationsConstructable.h"
#include "game/simulation/actions/steps/TimeSpendConstructable.h"
#include "game/simulation/actions/steps/UpdateCharacterActivityConstructable.h"
#include "game/simulation/actions/triggers/OpenConfirmActionTrigger.h"
#include "game/ui/effects/UIOneShotEffect.h"
#include "game/ui/hud/UIPlayer.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/services/PausingPanel.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/Texts.h"

#include <QMetaEnum>

#include <algorithm>

namespace tamzo::Gameplay {

namespace {
using Texts = tamzo::Localization::LocalizationManager;
} // namespace

FitnessCenter::FitnessCenter(QObject* parent)
    : Behaviour(parent)
{ }

FitnessCenter::~FitnessCenter()
{
    // The locale callback captures a bare `this`, so it must be removed before the object goes.
    Texts::UnsubscribeOnLocaleChanged(_localeSubscription);
}

namespace {
// Falls back to a fixed colour when the entry is missing or can't be read as one, so callers get a
// valid colour in either case.
QColor Colour(const QVariant& value)
{
    const auto colour = value.value<QColor>();
    return colour.isValid() ? colour : QColor(QStringLiteral("#3A6795"));
}
} // namespace

QString FitnessCenter::TimeLeft() const
{
    // A binding may read this before the save is there, and gets an empty text then.
    if (!_save)
        return {};
    const int minutes = _save->Player->Characteristics->FitnessCenterHours.Value();
    if (minutes <= 0)
        return {};
    // The brackets are part of the value, so a caption that uses it shows no empty pair when no
    // time is left.
    return "("
        + QString::fromStdString(Addons::Extensions::FormatAsTime(
            minutes, UI::Localized(_days), UI::Localized(_hours), UI::Localized(_minutes)))
        + ")";
}

QString FitnessCenter::Status() const
{
    return QString::fromStdString(Texts::GetString(_fitnessCenterEvent.toStdString(),
        Engine::FormatArguments {Engine::NamedValues {{"TimeLeft", TimeLeft().toStdString()}}}));
}

QVariantList FitnessCenter::Tickets() const
{
    QVariantList list;
    int index = 0;
    for (const auto& ticket : _ticketsInfo) {
        ++index;
        const Engine::NamedValues values {
            {"Level", Addons::Extensions::GetRomanNumber(index)},
            {"Price", std::to_string(ticket.Price) + " " + UI::Localized(_currency)},
            {"Days", Addons::Extensions::FormatAsDays(ticket.Time) + " " + UI::Localized(_days)},
        };
        list.append(QVariantMap {{"caption",
                                     QString::fromStdString(Texts::GetString(
                                         _subscription.toStdString(), Engine::FormatArguments {values}))},
            {"color", ticket.Color}});
    }
    return list;
}

QVariantList FitnessCenter::Activities() const
{
    QVariantList list;
    const QMetaEnum names = QMetaEnum::fromType<ActivityType>();
    for (const auto& [type, button] : _buttons) {
        // `at` finds an entry for every button, because `Initialize` stores the activity's info
        // before it adds the button.
        list.append(QVariantMap {{"type", static_cast<int>(type)},
            {"name", QString::fromLatin1(names.valueToKey(static_cast<int>(type)))}, {"text", button->Text},
            {"interactable", button->Interactable}, {"color", _activitiesInfo.at(type).Color}});
    }
    return list;
}

void FitnessCenter::Open()
{
    _isOpen = true;
    UI::OpenPausing(_panelAnimator, _timeHandler.get());
    if (_uiPlayer)
        _uiPlayer->SetAttributesParentUpperPanels();
    emit changed();
}

void FitnessCenter::Close()
{
    _isOpen = false;
    // The attributes go back through the animator's callback, or at once when there is no
    // animator. The pop of the time handler below doesn't wait for that callback.
    if (_panelAnimator)
        _panelAnimator->Close(Engine::Callback<>(this, [this] {
            if (_uiPlayer)
                _uiPlayer->RestoreAttributesParent();
        }));
    else if (_uiPlayer)
        _uiPlayer->RestoreAttributesParent();
    _timeHandler->Pop(objectName().toStdString());
    emit changed();
}

void FitnessCenter::Train(int activityType)
{
    // The number is the `type` that `Activities` hands out. An unknown one, or an activity still
    // reloading, does nothing.
    const auto found = _buttons.find(static_cast<ActivityType>(activityType));
    if (found != _buttons.end() && found->second->Interactable)
        found->second->Constructor->Trigger();
}

void FitnessCenter::PreviewTraining(int activityType, bool state)
{
    // Unlike `Train`, this doesn't look at `Interactable`, so an activity can be previewed while
    // it reloads.
    if (const auto found = _buttons.find(static_cast<ActivityType>(activityType)); found != _buttons.end())
        found->second->Constructor->ShowPreAttributes(state);
}

int FitnessCenter::Characteristic(CharacteristicType type) const
{
    if (!_save)
        return 0;
    // Stored as a fraction and shown as a percentage: 0.35 becomes 35. A characteristic the save
    // doesn't hold yet counts as 0, and halves go to the even number, so 0.125 becomes 12.
    const auto value = _save->Player->Characteristics->Characteristics.TryGet(type).value_or(0.0F);
    return static_cast<int>(Engine::RoundToEven(value * 100.0F));
}

bool FitnessCenter::TicketsShown() const
{
    // Without a save there is no access to speak of, so the tickets are shown.
    return !_save || _save->Player->Characteristics->FitnessCenterHours.Value() <= 0;
}

QString FitnessCenter::GetActivityText(ActivityType type, int minutesLeft) const
{
    const auto& activity = _activitiesInfo.at(type);
    QString s = UI::Text(activity.String);
    // A ready activity shows what it costs and gives, each part left out when it is zero: price 50
    // and value 0.05 add the price with its currency and then "(+5%)". While it reloads, the
    // remaining time takes the place of both.
    if (minutesLeft <= 0) {
        if (activity.Price > 0)
            s += QStringLiteral(" (%1%2)").arg(activity.Price).arg(UI::Text(_currency));
        if (activity.Value > 0.0F)
            s += QStringLiteral(" (+%1%)").arg(
                static_cast<int>(Engine::RoundToEven(activity.Value * 100.0F)));
        return s;
    }
    return s + " (" + UI::Text(_reload) + " "
        + QString::fromStdString(Addons::Extensions::FormatAsTime(
            minutesLeft, UI::Localized(_days), UI::Localized(_hours), UI::Localized(_minutes)))
        + ")";
}

void FitnessCenter::UpdateActivity(ActivityType type)
{
    const auto found = _buttons.find(type);
    // The save may report a reload time for an activity that has no button here.
    if (found == _buttons.end())
        return;
    // No entry in the save means the activity is ready, the same as a stored 0.
    const int minutes = _save->Player->Characteristics->ActivityReloadTime.TryGet(type).value_or(0);
    found->second->Text = GetActivityText(type, minutes);
    found->second->Interactable = minutes == 0;
    emit changed();
}

void FitnessCenter::Initialize()
{
    auto& player = *_save->Player;
    auto& data = *player.Characteristics;
    // Cleared first so that tickets don't pile up if this runs again. Their order matters, since
    // `OnTicketClicked` takes a position in this list.
    _ticketsInfo.clear();
    for (const QVariant& entry : _ticketsInfoAuthored) {
        const QVariantMap map = entry.toMap();
        _ticketsInfo.push_back(
            {Colour(map.value("color")), map.value("price").toInt(), map.value("time").toInt()});
    }
    const QMetaEnum activities = QMetaEnum::fromType<ActivityType>();
    // A `QVariantMap` iterates by key, so the activities come out sorted by name, whatever order
    // they were authored in.
    for (auto it = _activitiesInfoAuthored.begin(); it != _activitiesInfoAuthored.end(); ++it) {
        bool known = false;
        const auto type
            = static_cast<ActivityType>(activities.keyToValue(it.key().toLatin1().constData(), &known));
        if (!known) {
            Engine::SceneLog::Fault(this,
                QStringLiteral("%1: '%2' of 'activitiesInfo' is no activity")
                    .arg(Engine::SceneLog::Describe(this), it.key()));
            continue;
        }
        const QVariantMap map = it.value().toMap();
        const QVariantList range = map.value("timeRange").toList();
        Activity activity;
        activity.Color = Colour(map.value("color"));
        activity.String = map.value("string").toString();
        // Missing entries of the range read as 0, and a range whose second value is 0 adds no time
        // step further down.
        activity.TimeRange = {range.value(0).toInt(), range.value(1).toInt()};
        activity.Value = map.value("value").toFloat();
        activity.Price = map.value("price").toInt();
        activity.ReloadMinutes = map.value("reloadMinutes").toInt();
        // Stored before the attributes are read; they are written into this stored copy once they
        // have been parsed.
        _activitiesInfo.insert_or_assign(type, activity);

        auto button = std::make_shared<ActivityButton>();
        button->Constructor = std::make_unique<GameTriggersConstructor>();
        // The steps are built against this raw pointer, while the button owns the runner and
        // shares its lifetime.
        auto* runner = button->Constructor.get();
        GameTriggersConstructor::Steps steps;
        // Steps are added in the order payment, attributes, time, reload, characteristic, and a
        // part without a value adds no step. The price is negated because the step takes a change
        // of money: a price of 50 is passed as -50.
        if (activity.Price > 0) {
            auto step = std::make_shared<MoneyOperationsConstructable>();
            step->Build(runner, -activity.Price, _noMoneyConstructor);
            steps.push_back(std::move(step));
        }
        const QVariantMap attributes = map.value("attributes").toMap();
        // An unknown attribute is reported and left out, and the activity keeps its others.
        for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute) {
            if (const auto key = GameData::Enums::FromNameOrNumber<Constructable::AttributeType>(
                    attribute.key().toStdString()))
                activity.Attributes.insert_or_assign(*key, attribute.value().toFloat());
            else
                Engine::SceneLog::Fault(this,
                    QStringLiteral("%1: '%2' of an activity is no attribute")
                        .arg(Engine::SceneLog::Describe(this), attribute.key()));
        }
        _activitiesInfo.at(type).Attributes = activity.Attributes;
        if (!activity.Attributes.empty()) {
            auto step = std::make_shared<AddAttributesConstructable>();
            AddAttributesConstructable::Values values;
            for (const auto& [key, value] : activity.Attributes)
                values.insert_or_assign(key, value);
            step->Build(runner, values);
            steps.push_back(std::move(step));
        }
        if (activity.TimeRange.y > 0) {
            auto step = std::make_shared<TimeSpendConstructable>();
            step->Build(runner, activity.TimeRange);
            steps.push_back(std::move(step));
        }
        using Update = UpdateCharacterActivityConstructable::UpdateType;
        if (activity.ReloadMinutes > 0) {
            auto step = std::make_shared<UpdateCharacterActivityConstructable>();
            step->Build(runner, type, Update::ReloadTime, static_cast<float>(activity.ReloadMinutes));
            steps.push_back(std::move(step));
        }
        if (activity.Value > 0.0F) {
            auto step = std::make_shared<UpdateCharacterActivityConstructable>();
            step->Build(runner, type, Update::Characteristic, activity.Value);
            steps.push_back(std::move(step));
        }
        runner->SetSequence(std::move(steps));
        runner->Initialize(&player, _save->World.get(), _uiPlayer);
        // The button has to be in the map before `UpdateActivity`, which looks it up there and
        // would otherwise return without setting its text.
        _buttons.insert_or_assign(type, button);
        UpdateActivity(type);
    }

    data.FitnessCenterHours.Subscribe(this, [this](int) { emit changed(); });
    // The first report is skipped, so its minutes aren't taken off the access and the reloads.
    _save->World->OnTimeElapsed.Skip(1).Subscribe(this, &FitnessCenter::OnTimeElapsed);
    data.Characteristics.Added.Subscribe(this, [this](const auto&) { emit changed(); });
    data.Characteristics.Replaced.Subscribe(this, [this](const auto&) { emit changed(); });
    // Both events are needed: the first reload of an activity adds its key, and later ones or the
    // countdown replace the value.
    data.ActivityReloadTime.Added.Subscribe(this, [this](const auto& added) { UpdateActivity(added.Key); });
    data.ActivityReloadTime.Replaced.Subscribe(
        this, [this](const auto& replaced) { UpdateActivity(replaced.Key); });
    // The captions are put together here from localized parts, so a new locale means building each
    // activity's text again. The last signal covers the tickets and the status too, even when
    // there are no buttons.
    _localeSubscription = Texts::SubscribeOnLocaleChanged([this](auto) {
        for (const auto& [type, button] : _buttons)
            UpdateActivity(type);
        emit changed();
    });
}

// Returns true when the ticket is taken up and waits for `BuyTicket`, false when the index is out
// of range or the money is too little. Money equal to the price is enough.
bool FitnessCenter::OnTicketClicked(int index)
{
    if (index < 0 || index >= static_cast<int>(_ticketsInfo.size()))
        return false;
    if (_save->Player->Money.Value() < _ticketsInfo[static_cast<std::size_t>(index)].Price) {
        if (_noMoneyConstructor)
            _noMoneyConstructor->Trigger();
        return false;
    }
    // `BuyTicket` takes no argument, so the choice is kept here until the question is answered.
    _choosedTicket = index;
    const auto& ticket = _ticketsInfo[static_cast<std::size_t>(index)];
    if (_confirmActionTrigger)
        _confirmActionTrigger->Trigger(Engine::NamedValues {{"Price", std::to_string(ticket.Price)},
            {"Days", Addons::Extensions::FormatAsDays(ticket.Time)}});
    return true;
}

void FitnessCenter::BuyTicket()
{
    // -1 stands for no ticket chosen, which is the state until a click has been accepted.
    if (_choosedTicket < 0)
        return;
    const auto& ticket = _ticketsInfo[static_cast<std::size_t>(_choosedTicket)];
    if (_uiEffectsPlayer)
        _uiEffectsPlayer->Play(UI::UIOneShotEffect::OneShotEffect::Purchased);
    auto& player = *_save->Player;
    player.Money.Set(player.Money.Value() - ticket.Price);
    auto& hours = player.Characteristics->FitnessCenterHours;
    // The new time is added to what is left: 600 minutes and a ticket of 1440 make 2040.
    hours.Set(hours.Value() + ticket.Time);
    emit changed();
}

void FitnessCenter::OnTimeElapsed(int minutes)
{
    auto& data = *_save->Player->Characteristics;
    // The new values are gathered first and set afterwards, because setting one notifies
    // subscribers and would change the map while the loop walks it.
    std::vector<std::pair<ActivityType, int>> reloads;
    for (const auto& [type, left] : data.ActivityReloadTime)
        if (left > 0)
            reloads.emplace_back(type, std::max(0, left - minutes));
    for (const auto& [type, left] : reloads)
        data.ActivityReloadTime.Set(type, left);
    // Counted in minutes despite the name. On reaching 0 it makes `TicketsShown` true again, and
    // the subscription to this value announces that.
    if (data.FitnessCenterHours.Value() > 0)
        data.FitnessCenterHours.Set(std::max(0, data.FitnessCenterHours.Value() - minutes));
}

} // namespace tamzo::Gameplay
