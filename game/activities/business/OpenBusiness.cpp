/*
 * Runs the panel of a single business: Open picks the business, Fill writes the panel from the
 * player's current state, and a click on the main button opens, upgrades or pays off the business
 * and then fills the panel again. GetMainAction is the one rule for what that button offers, used
 * both to label it and to check a click. Fill also leaves the price in _moneyRequired, which the
 * click later spends, so the panel must be filled before money is taken. The _isOpen flag keeps
 * the time handler's entries paired between Open and Close.
 */
#include "game/activities/business/OpenBusiness.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/platform/AnalyticsParameter.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/activities/business/Business.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"
#include "game/ui/effects/UIOneShotEffect.h"
#include "game/ui/services/CenterText.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/Texts.h"
#include "game/ui/widgets/UITextButton.h"

#include <QMetaEnum>

namespace tamzo::Gameplay {

namespace {
using Addons::Extensions;
using OneShotEffect = UI::UIOneShotEffect::OneShotEffect;

/// How much darker than the fraction's colour the reputation circle is, and the panel's dark band.
constexpr float CIRCLE_DARKER = 1.7F;
constexpr float BAND_DARKER = 1.25F;

/// A figure of a range: a loss in red.
std::string Figure(int value)
{
    // Zero is not a loss and is written plainly, without money formatting.
    if (value >= 0)
        return std::to_string(value);
    return "<#D62907>" + Extensions::FormatAsMoney(value) + "</color>";
}

// Accepts a null item, so Fill can pass its pointers without testing them.
void SetColor(QQuickItem* item, const Engine::Color& color)
{
    if (item != nullptr)
        item->setProperty("color", Extensions::ToQColor(color));
}
} // namespace

OpenBusiness::OpenBusiness(QObject* parent)
    : Behaviour(parent)
{ }

OpenBusiness::~OpenBusiness() = default;

void OpenBusiness::Start()
{
    // The figures are written in the words of the language: a panel on show is written anew.
    _localeChanged = Localization::LocalizationManager::SubscribeOnLocaleChanged(
        [this](Localization::LocalizationManager::Locales) {
            // A closed panel needs nothing, because Open fills it anew.
            if (_isOpen)
                Fill();
        });
}

// The order of the tests sets which obstacle is named. Debt comes first, so even a business at the
// top level can still pay what it owes; reputation comes before money, so a player short of both
// is told about reputation. The requirements are asked for the current level, 0 when not owned,
// and having exactly the required amount is enough. A missing reputation counts as 0.
OpenBusiness::MainAction OpenBusiness::GetMainAction(
    const Player& player, const GameData::BuisnessSO& buisness, ReputationType fraction, BuisnessType type)
{
    const auto record = player.Buisness->Buisnesses.TryGet(type);
    const int level = record ? (*record)->Level : 0;
    if (record && (*record)->MoneyDebt > 0)
        return MainAction::PayDebt;
    if (record && level >= MAX_LEVEL)
        return MainAction::MaxLevel;
    const auto reputation = player.Reputations.find(fraction);
    const int have = reputation == player.Reputations.end() ? 0 : reputation->second->Value().Value();
    if (have < buisness.GetReputationRequired(level))
        return MainAction::NotEnoughReputation;
    if (player.Money.Value() < buisness.GetMoneyRequired(level))
        return MainAction::NotEnoughMoney;
    return record ? MainAction::Upgrade : MainAction::Open;
}

// The lookup goes by type alone, whatever fraction was passed to Open. Callers must handle null:
// Fill then leaves the panel as it is.
const GameData::BuisnessSO* OpenBusiness::Shown() const
{
    const auto* buisness = Business::Find(*_buisnessDictSO, _buisnessType);
    if (buisness == nullptr) {
        Engine::Log::Error("OpenBusiness: no business asset for "
            + std::string(QMetaEnum::fromType<BuisnessType>().valueToKey(static_cast<int>(_buisnessType))));
    }
    return buisness;
}

OpenBusiness::MainAction OpenBusiness::CurrentAction() const
{
    const auto* buisness = Shown();
    // Without an asset the answer is MaxLevel, for which a click does nothing.
    return buisness == nullptr ? MainAction::MaxLevel
                               : GetMainAction(GetPlayer(), *buisness, _reputationType, _buisnessType);
}

QString OpenBusiness::FractionName() const
{
    return QString::fromLatin1(
        QMetaEnum::fromType<ReputationType>().valueToKey(static_cast<int>(_reputationType)));
}

// May be called while the panel is already open: it then switches to the other business without
// adding a second entry to the time handler. Both selection fields are set before shownChanged and
// Fill, since what follows reads them.
void OpenBusiness::Open(ReputationType fraction, BuisnessType type)
{
    _panelAnimator->Open();
    _reputationType = fraction;
    _buisnessType = type;
    emit shownChanged();
    Fill();
    if (!_isOpen) {
        _isOpen = true;
        _timeHandler->Add(0.0F);
    }
}

void OpenBusiness::Fill()
{
    const auto* buisness = Shown();
    if (buisness == nullptr)
        return;
    auto& player = GetPlayer();
    const auto record = player.Buisness->Buisnesses.TryGet(_buisnessType);
    const bool owned = record.has_value();
    const int level = owned ? (*record)->Level : 0;
    // Level 0 stands for a business not yet owned, so this is the price of opening it; for an
    // owned one it is the price of the next level.
    _moneyRequired = buisness->GetMoneyRequired(level);
    const int reputationRequired = buisness->GetReputationRequired(level);
    const std::string currency = UI::Localized(_currency);
    const std::string price = " (" + std::to_string(_moneyRequired) + " " + currency + ")";

    UI::SetText(
        _businessStatusTmp, UI::Localized(_status) + ": " + UI::Localized(owned ? _opened : _notOpened));
    // The info button and the close button take turns: the first is for a business not owned, the
    // second for an owned one.
    if (_infoBuisnessButton && _infoBuisnessButton->HostItem())
        _infoBuisnessButton->HostItem()->setVisible(!owned);
    if (_closeBuisnessButton && _closeBuisnessButton->HostItem())
        _closeBuisnessButton->HostItem()->setVisible(owned);

    if (auto* name = qobject_cast<Engine::Label*>(_businessNameTmp.data())) {
        // The name has a place for the requirement, which the buttons of the list fill; here it is
        // blanked because the panel writes the requirement on a line of its own.
        name->SetArguments({{QStringLiteral("Reputation"), QString()}});
        name->SetCaption(QString::fromStdString(buisness->Name.ToText()));
    }
    const auto colour = buisness->Color;
    SetColor(_infoColor, colour);
    SetColor(_infoColorDark, Extensions::MakeDarker(colour, BAND_DARKER));
    if (const auto fraction = _reputationsDictSO->Reputations.find(_reputationType);
        fraction != _reputationsDictSO->Reputations.end())
        SetColor(_reputationCircle, Extensions::MakeDarker(fraction->second.Color, CIRCLE_DARKER));

    UI::SetText(_reputationRequiredTmp,
        UI::Localized(_reputationRequiredStr) + ": " + std::to_string(reputationRequired));
    UI::SetText(_businessLevelTmp,
        UI::Localized(_buisnessLevel) + ": " + std::to_string(level) + " / " + std::to_string(MAX_LEVEL));
    // The tax comes from the same GetTax the morning's settlement uses, taken at its present
    // value, so the estimate shifts when a reputation does.
    UI::SetText(_reportTmp,
        Report(*buisness, level, Business::GetTax(player, *_buisnessDictSO, *_reputationsDictSO)));

    const auto action = GetMainAction(player, *buisness, _reputationType, _buisnessType);
    switch (action) {
    case MainAction::MaxLevel:
        SetMainButton(UI::Localized(_maxLevel), false);
        break;
    case MainAction::NotEnoughReputation:
        SetMainButton(
            UI::Localized(_notEnoughReputation) + " (" + std::to_string(reputationRequired) + "+)", false);
        break;
    // Replaces the status written above, which knows only opened and not opened. The record can be
    // read without a test because GetMainAction gives PayDebt only when there is one. With a debt
    // of 300 the button works from 300 in hand.
    case MainAction::PayDebt:
        UI::SetText(_businessStatusTmp, UI::Localized(_status) + ": " + UI::Localized(_inDebt));
        SetMainButton(
            UI::Localized(_payDebt) + " (" + std::to_string((*record)->MoneyDebt) + " " + currency + ")",
            player.Money.Value() >= (*record)->MoneyDebt);
        break;
    case MainAction::Open:
    case MainAction::Upgrade:
        SetMainButton(UI::Localized(owned ? _upgradeBuisness : _openBuisness) + price, true);
        break;
    // Covers both opening and upgrading; the price stays on the button so that the player sees
    // what is needed.
    case MainAction::NotEnoughMoney:
        SetMainButton(UI::Localized(_notEnoughMoney) + price, false);
        break;
    }
}

// The tax is a share of one, so 0.25 is written as 25%. Expenses are negated before they reach
// Figure: an expense of 50 is passed as -50 and so gets the format of a loss. Revenue is passed as
// it is and turns red only at an end of the range that is below zero.
std::string OpenBusiness::Report(const GameData::BuisnessSO& buisness, int level, float tax) const
{
    const std::string currency = " " + UI::Localized(_currency);
    const auto income = buisness.GetIncomeRange(level);
    const auto expenses = buisness.GetExpensesRange(level);
    const auto revenue = buisness.GetRevenueRange(tax, level);
    const int percent = static_cast<int>(Engine::RoundToEven(static_cast<double>(tax) * 100.0));
    return "<u>" + UI::Localized(_estimatedProfit) + ":</u><b>\n" + "<#59B589><sprite=0> "
        + UI::Localized(_income) + ": " + Figure(income.x) + " - " + Figure(income.y) + currency + "\n"
        + "<#FF5151><sprite=0> " + UI::Localized(_tax) + ": " + std::to_string(percent) + "%\n"
        + "<#D62907><sprite=0> " + UI::Localized(_expenses) + ": " + Figure(-expenses.x) + " - "
        + Figure(-expenses.y) + currency + "\n" + "<#00AD10><sprite=0> " + UI::Localized(_revenue) + ": "
        + Figure(revenue.x) + " - " + Figure(revenue.y) + currency;
}

// A button without a label is still enabled or disabled.
void OpenBusiness::SetMainButton(const std::string& text, bool interactable)
{
    if (!_openBuisnessButton)
        return;
    if (_openBuisnessButton->TextTmp)
        _openBuisnessButton->TextTmp->SetText(QString::fromStdString(text));
    _openBuisnessButton->SetInteractable(interactable);
}

// The action is worked out again from the player's present state, not taken from what the button
// last showed. Paths that change something end in Fill, which matters for the next click: after an
// upgrade from level 1 to 2, _moneyRequired must hold the price for level 2.
void OpenBusiness::OnOpenBusinessClick()
{
    auto& player = GetPlayer();
    auto& owned = player.Buisness->Buisnesses;
    const auto action = CurrentAction();
    // The button is disabled in every other case; a call from elsewhere is held to the same rule.
    if (!IsInteractable(action))
        return;
    // PayDebt is chosen without looking at the money, so the sum is compared here; without this
    // the payment could take the money below zero.
    if (action == MainAction::PayDebt
        && player.Money.Value() < owned.TryGet(_buisnessType).value()->MoneyDebt)
        return;
    std::string event;
    switch (action) {
    case MainAction::Open: {
        player.Money.Set(player.Money.Value() - _moneyRequired);
        auto record = std::make_shared<BuisnessData::Buisness>();
        record->Level = 1;
        // Stored through the collection because the business list listens there for added records.
        owned.Set(_buisnessType, std::move(record));
        _uiEffectsPlayer->Play(OneShotEffect::Purchased);
        event = "upgraded";
        break;
    }
    case MainAction::Upgrade: {
        auto record = owned.TryGet(_buisnessType).value();
        player.Money.Set(player.Money.Value() - _moneyRequired);
        record->Level += 1;
        // The pointer is shared, so the stored record has already changed by now; setting it again
        // is what tells the list to rewrite its line.
        owned.Set(_buisnessType, std::move(record));
        _uiEffectsPlayer->Play(OneShotEffect::Purchased);
        event = "upgraded";
        break;
    }
    case MainAction::PayDebt: {
        auto record = owned.TryGet(_buisnessType).value();
        player.Money.Set(player.Money.Value() - record->MoneyDebt);
        record->MoneyDebt = 0;
        // Set again for the same reason as after an upgrade. Paying leaves the level as it was and
        // lets the business earn again from the next morning.
        owned.Set(_buisnessType, std::move(record));
        _centerText->Play(UI::CenterText::AnimationType::ScaleJump, UI::Text(_repaid), true);
        _uiEffectsPlayer->Play(OneShotEffect::BlinkYellow);
        event = "debtpayed";
        break;
    }
    default:
        return;
    }
    if (_analyticsSender) {
        const QString name = QString::fromLatin1(
            QMetaEnum::fromType<BuisnessType>().valueToKey(static_cast<int>(_buisnessType)))
                                 .toLower();
        // A paid debt is sent as "buisness_debtpayed" with a parameter "buisness_debtpayed_name"
        // that holds the type's enum key in lower case.
        _analyticsSender->Send("buisness_" + event,
            Engine::AnalyticsParameter("buisness_" + event + "_name", name.toStdString()));
    }
    Fill();
}

// Remove doubles as the test for ownership: when there is no such record, no reputation is lost
// and the panel stays open. The level goes with the record, so a business opened again later
// starts at level 1.
void OpenBusiness::CloseBuisness()
{
    auto& player = GetPlayer();
    if (!player.Buisness->Buisnesses.Remove(_buisnessType))
        return;
    player.Buisness->AddReputation(-CLOSE_REPUTATION);
    Close();
    if (_messageTrigger)
        _messageTrigger->Trigger(
            ShowMessageTrigger::MessageType::Adaptive, UI::Localized(_youClosedBuisness));
}

// The entry in the time handler is taken back only if Open added one, so a second call cannot pop
// too many.
void OpenBusiness::Close()
{
    _panelAnimator->Close();
    if (_isOpen) {
        _isOpen = false;
        _timeHandler->Pop(objectName().toStdString());
    }
}

} // namespace tamzo::Gameplay
