#include "game/activities/fitness/FitnessCenter.h"

#include "engine/core/Rounding.h"
#include "engine/scene/SceneLog.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/simulation/actions/steps/AddAttributesConstructable.h"
#include "game/simulation/actions/steps/MoneyOperationsConstructable.h"
#include "game/simulation/actions/steps/TimeSpendConstructable.h"
#include "game/simulation/actions/steps/UpdateCharacterActivityConstructable.h"

#include <QMetaEnum>

#include <algorithm>

namespace tamzo::Gameplay {

namespace {
using Texts = tamzo::Localization::LocalizationManager;
QString Text(const QString& reference)
{
    return QString::fromStdString(Texts::GetString(reference.toStdString()));
}
} // namespace

FitnessCenter::FitnessCenter(QObject* parent)
    : Behaviour(parent)
{ }

FitnessCenter::~FitnessCenter() = default;

int FitnessCenter::Characteristic(CharacteristicType type) const
{
    if (!_save)
        return 0;
    const auto value = _save->Player->Characteristics->Characteristics.TryGet(type).value_or(0.0F);
    return static_cast<int>(Engine::RoundToEven(value * 100.0F));
}

bool FitnessCenter::TicketsShown() const
{
    return !_save || _save->Player->Characteristics->FitnessCenterHours.Value() <= 0;
}

QString FitnessCenter::GetActivityText(ActivityType type, int minutesLeft) const
{
    const auto& activity = _activitiesInfo.at(type);
    QString s = Text(activity.String);
    if (minutesLeft <= 0) {
        if (activity.Price > 0)
            s += QStringLiteral(" (%1%2)").arg(activity.Price).arg(Text(_currency));
        if (activity.Value > 0.0F)
            s += QStringLiteral(" (+%1%)").arg(
                static_cast<int>(Engine::RoundToEven(activity.Value * 100.0F)));
        return s;
    }
    return s + " (" + Text(_reload) + " "
        + QString::fromStdString(Addons::Extensions::FormatAsTime(
            minutesLeft, Text(_days).toStdString(), Text(_hours).toStdString(), Text(_minutes).toStdString()))
        + ")";
}

void FitnessCenter::UpdateActivity(ActivityType type)
{
    const auto found = _buttons.find(type);
    if (found == _buttons.end())
        return;
    const int minutes = _save->Player->Characteristics->ActivityReloadTime.TryGet(type).value_or(0);
    found->second->Text = GetActivityText(type, minutes);
    found->second->Interactable = minutes == 0;
    emit changed();
}

void FitnessCenter::Initialize()
{
    auto& player = *_save->Player;
    auto& data = *player.Characteristics;
    _ticketsInfo.clear();
    for (const QVariant& entry : _ticketsInfoAuthored) {
        const QVariantMap map = entry.toMap();
        _ticketsInfo.push_back({map.value("price").toInt(), map.value("time").toInt()});
    }
    const QMetaEnum activities = QMetaEnum::fromType<ActivityType>();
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
        activity.String = map.value("string").toString();
        activity.TimeRange = {range.value(0).toInt(), range.value(1).toInt()};
        activity.Value = map.value("value").toFloat();
        activity.Price = map.value("price").toInt();
        activity.ReloadMinutes = map.value("reloadMinutes").toInt();
        _activitiesInfo.insert_or_assign(type, activity);

        auto button = std::make_shared<ActivityButton>();
        button->Constructor = std::make_unique<GameTriggersConstructor>();
        auto* runner = button->Constructor.get();
        GameTriggersConstructor::Steps steps;
        if (activity.Price > 0) {
            auto step = std::make_shared<MoneyOperationsConstructable>();
            step->Build(runner, -activity.Price, _noMoneyConstructor);
            steps.push_back(std::move(step));
        }
        const QVariantMap attributes = map.value("attributes").toMap();
        if (!attributes.isEmpty()) {
            auto step = std::make_shared<AddAttributesConstructable>();
            step->SetAttributesMap(attributes);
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
        _buttons.insert_or_assign(type, button);
        UpdateActivity(type);
    }

    data.FitnessCenterHours.Subscribe(this, [this](int) { emit changed(); });
    _save->World->OnTimeElapsed.Skip(1).Subscribe(this, &FitnessCenter::OnTimeElapsed);
    data.Characteristics.Added.Subscribe(this, [this](const auto&) { emit changed(); });
    data.Characteristics.Replaced.Subscribe(this, [this](const auto&) { emit changed(); });
    data.ActivityReloadTime.Added.Subscribe(this, [this](const auto& added) { UpdateActivity(added.Key); });
    data.ActivityReloadTime.Replaced.Subscribe(
        this, [this](const auto& replaced) { UpdateActivity(replaced.Key); });
}

bool FitnessCenter::OnTicketClicked(int index)
{
    if (index < 0 || index >= static_cast<int>(_ticketsInfo.size()))
        return false;
    if (_save->Player->Money.Value() < _ticketsInfo[static_cast<std::size_t>(index)].Price) {
        if (_noMoneyConstructor)
            _noMoneyConstructor->Trigger();
        return false;
    }
    _choosedTicket = index;
    return true;
}

void FitnessCenter::BuyTicket()
{
    if (_choosedTicket < 0)
        return;
    const auto& ticket = _ticketsInfo[static_cast<std::size_t>(_choosedTicket)];
    auto& player = *_save->Player;
    player.Money.Set(player.Money.Value() - ticket.Price);
    auto& hours = player.Characteristics->FitnessCenterHours;
    hours.Set(hours.Value() + ticket.Time);
}

void FitnessCenter::OnTimeElapsed(int minutes)
{
    auto& data = *_save->Player->Characteristics;
    std::vector<std::pair<ActivityType, int>> reloads;
    for (const auto& [type, left] : data.ActivityReloadTime)
        if (left > 0)
            reloads.emplace_back(type, std::max(0, left - minutes));
    for (const auto& [type, left] : reloads)
        data.ActivityReloadTime.Set(type, left);
    if (data.FitnessCenterHours.Value() > 0)
        data.FitnessCenterHours.Set(std::max(0, data.FitnessCenterHours.Value() - minutes));
}

} // namespace tamzo::Gameplay
