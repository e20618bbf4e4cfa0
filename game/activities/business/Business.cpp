/*
 * Keeps the list of business buttons in step with the player's records and reputations, and
 * settles each morning's revenue. Initialize subscribes to the player's state, the day and the
 * locale, but the buttons are made later, once the page shows, so handlers that run earlier must
 * cope with empty button maps. ReputationChanged decides which buttons may be seen, and
 * UpdateStatus writes their second line. A new day goes through Settle, whose result drives the
 * profit line, its colour and the debt notice. A click first walks the character to the business
 * centre, and only then does OpenBusiness take over.
 */
#include "game/activities/business/Business.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneLog.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/activities/business/OpenBusiness.h"
#include "game/activities/map/GoToDestinationConstructable.h"
#include "game/activities/map/Movement.h"
#include "game/model/character/Saturating.h"
#include "game/simulation/actions/GameTriggersConstructor.h"
#include "game/simulation/actions/triggers/OpenConfirmActionTrigger.h"
#include "game/ui/hud/UIPlayer.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/SceneDictionary.h"
#include "game/ui/widgets/Texts.h"
#include "game/ui/widgets/UITextButton.h"

#include <QMetaEnum>

namespace tamzo::Gameplay {

namespace {
using DestinationType = GameData::DestinationSO::DestinationType;
using Localization::LocalizationManager;

/// Height of a business button, in dp.
constexpr qreal BUTTON_HEIGHT = 60.0;

// The two-argument arg fills both places in one pass, so a percent sign in the translated word
// cannot be taken for a placeholder. The word "Rep" and a minimum of 20 give " (Rep 20+)", leading
// space included.
QString RequirementText(const QString& reputationWord, int minimum)
{
    return QStringLiteral(" (%1 %2+)").arg(UI::Text(reputationWord), QString::number(minimum));
}

// A value without a key in the enum gives an empty string: valueToKey returns null for it, which
// fromLatin1 accepts.
QString TypeName(GameData::BuisnessSO::BuisnessType type)
{
    return QString::fromLatin1(
        QMetaEnum::fromType<GameData::BuisnessSO::BuisnessType>().valueToKey(static_cast<int>(type)));
}
} // namespace

// Both fractions get an empty map here because Initialize walks these keys to subscribe before any
// button exists, and MakeButtons refuses a fraction without a key.
Business::Business(QObject* parent)
    : Behaviour(parent)
{
    // Businesses belong to these two fractions only.
    _uiButtons[ReputationType::Homeless];
    _uiButtons[ReputationType::Gopniks];
}

Business::~Business() = default;

// The map is also kept as it was given, so that the property reads back unchanged; the rest of the
// class works with the parsed form.
void Business::SetReputationsInfo(const QVariantMap& info)
{
    _authoredInfo = info;
    _reputationsInfo = UI::ReadSceneDictionary<ReputationType, ReputationInfo>(info, this, "reputationsInfo");
}

// The result is a share, not a percentage. With a business reputation of 0.8, a general multiplier
// of 1.5 and a default tax of 0.2 it is 1 - 0.8 + 1.5 * 0.2 = 0.5. When the content has no general
// reputation the multiplier is 1, so the default tax counts as it stands.
float Business::GetTax(const Player& player, const GameData::BuisnessDictSO& buisnesses,
    const GameData::ReputationsDictSO& reputations)
{
    const auto general = reputations.Reputations.find(ReputationType::General);
    const float generalTax
        = general == reputations.Reputations.end() ? 1.0F : player.GetReputationTax(general->second);
    return 1.0F - player.Buisness->Reputation().Value() + generalTax * buisnesses.DefaultTax;
}

// The pointer refers into the dictionary and is good only while that stays alive and unchanged.
// The first match wins, which relies on a type standing under one fraction.
const GameData::BuisnessSO* Business::Find(const GameData::BuisnessDictSO& buisnesses, BuisnessType type)
{
    for (const auto& [fraction, ofFraction] : buisnesses.Buisnesses) {
        if (const auto found = ofFraction.find(type); found != ofFraction.end())
            return &found->second;
    }
    return nullptr;
}

// Losses are taken as the loop meets them, while gains are gathered and added after it, so a gain
// of the same morning cannot keep a business out of debt. With 100 in hand, draws of 500 and then
// -300 leave a debt of 300, because 100 < 300; the money then rises to 600 and Total is 200.
Business::Settlement Business::Settle(Player& player, const GameData::BuisnessDictSO& buisnesses,
    const std::function<float()>& tax, const Draw& draw)
{
    Settlement result;
    int income = 0;
    for (const auto& [type, record] : player.Buisness->Buisnesses) {
        // Passed over before the tax and the draw, so an old debt does not grow and adds nothing
        // to the day's total.
        if (record->MoneyDebt > 0)
            continue;
        const auto* buisness = Find(buisnesses, type);
        // A record without an asset is logged and left as it is, and the other businesses still
        // settle.
        if (buisness == nullptr) {
            Engine::Log::Error("Business: no business asset for " + TypeName(type).toStdString());
            continue;
        }
        const int revenue = draw(buisness->GetRevenueRange(tax(), record->Level));
        if (revenue >= 0) {
            income += revenue;
        } else if (player.Money.Value() < -revenue) {
            // The whole loss becomes debt and the money is left untouched; there is no part
            // payment.
            record->MoneyDebt += -revenue;
            player.Buisness->AddReputation(-BuisnessData::MINUS_REPUTATION_PER_BUISNESS);
            result.FellIntoDebt = true;
        } else {
            player.Money.Set(player.Money.Value() + revenue);
        }
        // Losses that became debt count here too, so the total can differ from the change in the
        // player's money.
        result.Total += revenue;
    }
    player.Money.Set(Saturating::Add(player.Money.Value(), income));
    return result;
}

// Needs the injected save, on which every subscription but the locale's is made. A fraction the
// player has no reputation for is skipped here and wherever buttons are shown, so its buttons stay
// hidden.
void Business::Initialize()
{
    auto& player = GetPlayer();
    for (const auto& [fraction, buttons] : _uiButtons) {
        const auto reputation = player.Reputations.find(fraction);
        if (reputation == player.Reputations.end())
            continue;
        reputation->second->Value().Subscribe(
            this, [this, type = fraction](int value) { ReputationChanged(type, value); });
    }
    player.Buisness->IsUnlocked.Subscribe(this, &Business::UnlockChanged);
    // Opening, paying or closing one changes its line and what its fraction shows next.
    auto& owned = player.Buisness->Buisnesses;
    // Visibility is worked out again as well as the status line, because owning a business
    // overrides its minimum. One closed while the fraction's reputation is below that minimum must
    // vanish, and may become the next one the requirement line names.
    const auto changed = [this](BuisnessType type) {
        UpdateStatus(type);
        for (const auto& [fraction, buttons] : _uiButtons) {
            if (!buttons.contains(type))
                continue;
            if (const auto reputation = GetPlayer().Reputations.find(fraction);
                reputation != GetPlayer().Reputations.end())
                ReputationChanged(fraction, reputation->second->Value().Value());
        }
    };
    owned.Added.Subscribe(this, [changed](const auto& change) { changed(change.Key); });
    owned.Replaced.Subscribe(this, [changed](const auto& change) { changed(change.Key); });
    owned.Removed.Subscribe(this, [changed](const auto& change) { changed(change.Key); });
    // Skip(1) drops the first day number delivered; only the later ones settle revenue.
    _save->World->DayNumber.Skip(1).Subscribe(this, [this] { OnNewDay(); });
    _localeChanged = LocalizationManager::SubscribeOnLocaleChanged(
        [this](LocalizationManager::Locales) { RefreshTexts(); });
    // The page is seldom open when a game starts: its buttons wait for it to show.
    WhenShown([this] { ShowButtons(); });
}

// Every button starts hidden and the reputation rule then shows what it allows, so while
// businesses are locked they all stay out of sight. The values are read afresh because changes
// before this point had no buttons to act on.
void Business::ShowButtons()
{
    MakeButtons();
    const bool unlocked = GetPlayer().Buisness->IsUnlocked.Value();
    for (const auto& [fraction, buttons] : _uiButtons) {
        for (const auto& [type, button] : buttons) {
            if (button.Item)
                button.Item->setVisible(false);
        }
        if (const auto reputation = GetPlayer().Reputations.find(fraction);
            unlocked && reputation != GetPlayer().Reputations.end())
            ReputationChanged(fraction, reputation->second->Value().Value());
    }
}

void Business::RefreshTexts()
{
    for (const auto& [fraction, buttons] : _uiButtons) {
        for (const auto& [type, button] : buttons) {
            // The argument holds an already translated word, so it has to be built again for the
            // new language. The minimum is kept in the Button for this purpose.
            if (button.Text && button.Text->TextTmp)
                button.Text->TextTmp->SetArguments(
                    {{QStringLiteral("Reputation"), RequirementText(_reputation, button.Reputation)}});
            UpdateStatus(type);
        }
    }
    // _lastTotal still holds the morning's sum, so the line can be rewritten without settling
    // again.
    ShowProfit();
}

// A total of zero hides the line, whether nothing was settled or gains and losses cancelled out,
// as 200 and -200 do.
void Business::ShowProfit()
{
    if (_newDayProfit)
        _newDayProfit->setVisible(_lastTotal != 0);
    if (_lastTotal != 0) {
        UI::SetText(_newDayProfitTmp,
            UI::Localized(_revenueFromBusinesses) + ": " + Addons::Extensions::FormatAsMoney(_lastTotal) + " "
                + UI::Localized(_currency));
    }
}

// Buttons follow the order of the content. The variable after is passed by reference and moves on
// with each one: the first button goes behind the fraction's heading, the second behind the first.
// Without a heading it starts as null, and the first button stays where it was spawned.
void Business::MakeButtons()
{
    for (const auto& [fraction, ofFraction] : _buisnessDictSO->Buisnesses) {
        if (!_uiButtons.contains(fraction)) {
            Engine::Log::Error("Business: the businesses of fraction "
                + std::to_string(static_cast<int>(fraction)) + " have no place in the list");
            continue;
        }
        const auto info = _reputationsInfo.find(fraction);
        QQuickItem* after
            = info != _reputationsInfo.end() && info->second ? info->second->MiniCategory.data() : nullptr;
        for (const auto& [type, buisness] : ofFraction)
            MakeButton(fraction, type, buisness, after);
    }
}

// A failure leaves no entry in _uiButtons and does not move after, so the next button still joins
// the chain at the right place. An item that lacks a needed part goes back to the pool.
void Business::MakeButton(
    ReputationType fraction, BuisnessType type, const GameData::BuisnessSO& buisness, QQuickItem*& after)
{
    auto* item = _buttonPrefab->Spawn(_content);
    if (item == nullptr)
        return;
    auto* button = item->findChild<UI::UITextButton*>();
    auto* walk = item->findChild<GameTriggersConstructor*>();
    if (button == nullptr || walk == nullptr) {
        Engine::SceneLog::Fault(this,
            Engine::SceneLog::Describe(this)
                + QStringLiteral(": the business button needs a UITextButton and a GameTriggersConstructor"));
        _buttonPrefab->Despawn(item);
        return;
    }
    item->setObjectName(QStringLiteral("business.") + TypeName(type));
    item->setHeight(BUTTON_HEIGHT);
    if (button->Image)
        button->Image->setProperty("color", Addons::Extensions::ToQColor(buisness.Color));
    if (button->TextTmp) {
        button->TextTmp->SetColor(Qt::white);
        button->TextTmp->SetArguments(
            {{QStringLiteral("Reputation"), RequirementText(_reputation, buisness.ReputationRequired.x)}});
        button->TextTmp->SetCaption(QString::fromStdString(buisness.Name.ToText()));
    }

    auto step = std::make_shared<GoToDestinationConstructable>();
    step->Build(walk, DestinationType::BuisnessCenter, _movement);
    walk->SetSequence({step});
    auto& player = GetPlayer();
    walk->Initialize(&player, _save->World.get(), _uiPlayer);
    // This runs when the walk is complete, long after MakeButton has returned, so fraction and
    // type are captured by value. The panel pointer is guarded and tested at that moment, since
    // the panel may be gone by then.
    connect(walk, &GameTriggersConstructor::completeEvent, this, [this, fraction, type] {
        if (_openBusiness)
            _openBusiness->Open(fraction, type);
    });
    if (button->EventTrigger)
        connect(button->EventTrigger, &UI::ButtonEventTrigger::pointerClickEvent, walk,
            &GameTriggersConstructor::Trigger);

    // stackAfter works only between siblings, so a heading under another parent is ignored.
    if (after != nullptr && after->parentItem() == _content)
        item->stackAfter(after);
    after = item;
    // Stored before UpdateStatus, which finds the button through this map.
    _uiButtons[fraction][type] = Button {item, button, buisness.ReputationRequired.x};
    UpdateStatus(type);
}

// Debt is tested before the level, so a level 3 business that owes 50 shows the debt. The status
// strings are not a required property: with fewer than three nothing is written, which also keeps
// the indexes 0 to 2 valid.
void Business::UpdateStatus(BuisnessType type)
{
    if (_statusStrings.size() < 3)
        return;
    for (const auto& [fraction, buttons] : _uiButtons) {
        const auto found = buttons.find(type);
        if (found == buttons.end() || !found->second.Item)
            continue;
        const auto record = GetPlayer().Buisness->Buisnesses.TryGet(type);
        QString text;
        if (!record) {
            text = UI::Text(_statusStrings[0]);
        } else if ((*record)->MoneyDebt > 0) {
            text = QString::fromStdString(LocalizationManager::GetString(_statusStrings[2].toStdString(),
                Engine::FormatArguments {
                    Engine::NamedValues {{"Debt", Addons::Extensions::FormatAsMoney((*record)->MoneyDebt)},
                        {"Currency", UI::Localized(_currency)}}}));
        } else {
            text = QString::fromStdString(LocalizationManager::GetString(_statusStrings[1].toStdString(),
                Engine::FormatArguments {Engine::NamedValues {{"Level", std::to_string((*record)->Level)}}}));
        }
        found->second.Item->setProperty("subtitleText", text);
    }
}

int Business::OwnedCount() const
{
    return static_cast<int>(GetPlayer().Buisness->Buisnesses.Count());
}

// An owned business stays visible even when the reputation falls below its minimum. The line names
// the first unowned business, in content order, whose minimum is above the value: at 30, with
// minimums of 10, 25, 50 and 80 and none owned, two buttons show and the line says 50. While
// businesses are locked nothing is touched, so hiding is up to the callers.
void Business::ReputationChanged(ReputationType fraction, int value)
{
    if (!GetPlayer().Buisness->IsUnlocked.Value())
        return;
    const auto ofFraction = _buisnessDictSO->Buisnesses.find(fraction);
    const auto buttons = _uiButtons.find(fraction);
    if (ofFraction == _buisnessDictSO->Buisnesses.end() || buttons == _uiButtons.end())
        return;
    const auto& owned = GetPlayer().Buisness->Buisnesses;
    const GameData::BuisnessSO* next = nullptr;
    for (const auto& [type, buisness] : ofFraction->second) {
        const bool isOwned = owned.ContainsKey(type);
        const int minimum = buisness.ReputationRequired.x;
        if (const auto button = buttons->second.find(type);
            button != buttons->second.end() && button->second.Item)
            button->second.Item->setVisible(isOwned || value >= minimum);
        if (next == nullptr && !isOwned && minimum > value)
            next = &buisness;
    }
    const auto info = _reputationsInfo.find(fraction);
    if (info == _reputationsInfo.end() || !info->second)
        return;
    if (next != nullptr && info->second->RequirementEvent) {
        info->second->RequirementEvent->SetArguments(
            {{QStringLiteral("Reputation"), next->ReputationRequired.x}});
        info->second->RequirementEvent->SetCaption(info->second->RequirementString);
    }
    // With no next business the line is hidden and its old text stays in it unseen.
    if (info->second->Requirement)
        info->second->Requirement->setVisible(next != nullptr);
}

// All buttons are hidden first; the reputations are then made to notify again, though unchanged,
// so that ReputationChanged brings back what may be seen. Hiding after that would undo its work.
void Business::UnlockChanged(bool unlocked)
{
    if (_buisnessNotUnlockedYet)
        _buisnessNotUnlockedYet->setVisible(!unlocked);
    for (const auto& [fraction, buttons] : _uiButtons) {
        for (const auto& [type, button] : buttons) {
            if (button.Item)
                button.Item->setVisible(false);
        }
    }
    if (unlocked) {
        for (const auto& [fraction, buttons] : _uiButtons) {
            if (const auto reputation = GetPlayer().Reputations.find(fraction);
                reputation != GetPlayer().Reputations.end())
                reputation->second->ForceNotify();
        }
    }
    for (const auto& [fraction, info] : _reputationsInfo) {
        if (!info)
            continue;
        const auto ofFraction = _buisnessDictSO->Buisnesses.find(fraction);
        const int count = ofFraction == _buisnessDictSO->Buisnesses.end()
            ? 0
            : static_cast<int>(ofFraction->second.size());
        if (info->MiniCategory)
            info->MiniCategory->setVisible(unlocked);
        // Only ever hidden here: the reputation rule above has shown the line when, and only when, it
        // has a next business to name; showing it again would show a line with nothing to say.
        if (info->Requirement && !(unlocked && OwnedCount() < count))
            info->Requirement->setVisible(false);
    }
}

void Business::OnNewDay()
{
    auto& player = GetPlayer();
    const auto tax = [this, &player] { return GetTax(player, *_buisnessDictSO, *_reputationsDictSO); };
    const auto result = Settle(player, *_buisnessDictSO, tax,
        [](Engine::Vector2Int range) { return Engine::Random::Shared().Range(range.x, range.y); });
    // Settle writes debts inside the records without replacing them, so the subscriptions on the
    // collection do not refresh these lines.
    for (const auto& [type, record] : player.Buisness->Buisnesses)
        UpdateStatus(type);
    // A total of exactly zero takes the profit colour.
    if (_profitEffect && _positiveNegativeColors.size() >= 2)
        _profitEffect->setProperty("color", _positiveNegativeColors[result.Total < 0 ? 1 : 0]);
    // Has to be set before ShowProfit, which reads it.
    _lastTotal = result.Total;
    ShowProfit();
    // Triggered once a morning at most, however many businesses fell into debt.
    if (result.FellIntoDebt && _buisnessClosed)
        _buisnessClosed->Trigger();
}

} // namespace tamzo::Gameplay
