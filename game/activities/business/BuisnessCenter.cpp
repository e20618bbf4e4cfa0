/*
 * Runs the assistant's dialogue as a small state machine. The setters turn the scene's name-keyed
 * maps into enum-keyed tables; Initialize then subscribes to the state, the clock, the savings,
 * the reputation and the language. A click is turned into an action through the row last drawn,
 * and the action may change the state, move money, type a line and change the face. Each state
 * notification redraws the row, so whatever decides a button's visibility has to be written before
 * the state is set. Lines are filled with the figures as they stand when they are written.
 */
#include "game/activities/business/BuisnessCenter.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/platform/AnalyticsNames.h"
#include "engine/platform/AnalyticsParameter.h"
#include "engine/scene/SceneLog.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/model/character/BuisnessData.h"
#include "game/simulation/actions/triggers/OpenConfirmActionTrigger.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/effects/UIOneShotEffect.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/SceneDictionary.h"
#include "game/ui/widgets/TextWriter.h"
#include "game/ui/widgets/Texts.h"
#include "game/ui/widgets/UITextButton.h"

#include <QMetaEnum>

#include <algorithm>

namespace tamzo::UI {

namespace {
using Localization::LocalizationManager;

// Turns an authored name into its enum value; E must be registered with Q_ENUM. Success is read
// from `ok` and not from the number, since 0 is a real value: "Main" gives State 0, while an
// unknown name gives nullopt.
template <typename E> std::optional<E> FromName(const QString& name)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<E>().keyToValue(name.toLatin1().constData(), &ok);
    if (!ok)
        return std::nullopt;
    return static_cast<E>(value);
}

} // namespace

BuisnessCenter::BuisnessCenter(QObject* parent)
    : Behaviour(parent)
{ }

BuisnessCenter::~BuisnessCenter() = default;

void BuisnessCenter::SetActionsInfo(const QVariantMap& info)
{
    // The raw map is kept so that the property reads back just what the scene wrote.
    _authoredActions = info;
    _actionsInfo = ReadSceneDictionary<ActionType, ButtonInfo>(info, this, "actionsInfo");
}

void BuisnessCenter::SetStatesActions(const QVariantMap& states)
{
    _authoredStates = states;
    // A second write replaces the table instead of adding to it.
    _statesActions.clear();
    for (auto it = states.begin(); it != states.end(); ++it) {
        const auto state = FromName<State>(it.key());
        if (!state) {
            Engine::SceneLog::Fault(this,
                Engine::SceneLog::Describe(this)
                    + QStringLiteral(": '%1' of 'statesActions' is no state").arg(it.key()));
            // The whole entry is dropped, with its actions; the other states are still read.
            continue;
        }
        auto& actions = _statesActions[*state];
        // List order becomes button order. An unknown action is reported and left out, so those
        // after it move up: of three names with a bad second one, the third lands on button 1.
        for (const QVariant& name : it.value().toList()) {
            if (const auto action = FromName<ActionType>(name.toString()))
                actions.push_back(*action);
            else
                Engine::SceneLog::Fault(this,
                    Engine::SceneLog::Describe(this)
                        + QStringLiteral(": '%1' of state '%2' is no action").arg(name.toString(), it.key()));
        }
    }
}

void BuisnessCenter::SetAssistantSprites(const QVariantMap& sprites)
{
    _authoredSprites = sprites;
    _assistantSprites.clear();
    for (auto it = sprites.begin(); it != sprites.end(); ++it) {
        if (const auto face = FromName<AssistantState>(it.key()))
            _assistantSprites[*face] = it.value().toUrl();
        else
            Engine::SceneLog::Fault(this,
                Engine::SceneLog::Describe(this)
                    + QStringLiteral(": '%1' of 'assistantSprites' is no face").arg(it.key()));
    }
}

// Needs the injected saves and the player's business data, as it subscribes to them directly. The
// row is drawn before `stateChanged` goes out, so a listener that reads Actions() finds the row of
// the new state.
void BuisnessCenter::Initialize()
{
    _state.Subscribe(this, [this](State state) {
        DrawButtons(state);
        emit stateChanged();
    });
    _save->World->OnTimeElapsed.Subscribe(this, &BuisnessCenter::OnTimeElapsed);
    _userSave->Intercurrency.Subscribe(this, [this] { emit figuresChanged(); });
    GetPlayer().Buisness->Reputation().Subscribe(this, [this] { emit figuresChanged(); });
    // The currency and reputation words are words of the language.
    _localeChanged = LocalizationManager::SubscribeOnLocaleChanged(
        [this](LocalizationManager::Locales) { RefreshFigures(); });
}

// The signal makes the scene's bindings read the figures again. The button labels got their
// arguments from DrawButtons and are not bound, so they are handed a fresh set here.
void BuisnessCenter::RefreshFigures()
{
    emit figuresChanged();
    const QVariantMap figures = Figures();
    for (auto* button : _actionButtons) {
        if (button != nullptr && button->TextTmp)
            button->TextTmp->SetArguments(figures);
    }
}

void BuisnessCenter::OnTimeElapsed(int minutes)
{
    // The savings can be drawn on again a day after the last time.
    auto& reload = GetPlayer().Buisness->BankMoneyReload;
    // Counts down and stops at 0, the value at which IsActive offers the savings again. With 30
    // left, a step of 45 gives 0 and not -15.
    if (reload.Value() > 0)
        reload.Set(std::max(0, reload.Value() - minutes));
}

QString BuisnessCenter::OpenBuisnessStr() const
{
    return QStringLiteral("%1 %2").arg(_openBuisness).arg(UI::Text(_currency));
}

QString BuisnessCenter::InvestPaymentStr() const
{
    return QStringLiteral("%1 %2").arg(_investPayment).arg(UI::Text(_currency));
}

QString BuisnessCenter::TakeMoneyFromBankStr() const
{
    return QStringLiteral("(%1 %2)").arg(_takeMoneyFromBank).arg(UI::Text(_currency));
}

QString BuisnessCenter::OfferStr(const ReputationInvest* offer) const
{
    // An offer that is unset or already destroyed gives an empty string. One of 500 money and 10
    // reputation reads "(500 currency) [10 reputation]", with both words in the current language.
    if (offer == nullptr)
        return {};
    return QStringLiteral("(%1 %2) [%3 %4]")
        .arg(offer->Money)
        .arg(UI::Text(_currency))
        .arg(offer->Reputation)
        .arg(UI::Text(_reputation));
}

QString BuisnessCenter::BankMoneyStr() const
{
    const int savings = _userSave.IsSet() ? _userSave->Intercurrency.Value() : 0;
    return QStringLiteral("%1 %2").arg(savings).arg(UI::Text(_currency));
}

QString BuisnessCenter::ReputationStr() const
{
    // The scene may read this property before the save is injected, and GetPlayer needs the save.
    if (!_save.IsSet())
        return QStringLiteral("0");
    // The stored value is a fraction: 0.25 is formatted as 25. The percent sign is not added here.
    return QString::fromStdString(Addons::Extensions::FormatNumber(
        static_cast<double>(GetPlayer().Buisness->Reputation().Value()) * 100.0));
}

QString BuisnessCenter::InvestProcentageReciveStr() const
{
    // Only "%1" is a place marker; the second percent sign has no digit after it and stays in the
    // text.
    return QStringLiteral("%1%").arg(QString::fromStdString(Addons::Extensions::FormatNumber(
        static_cast<double>(Gameplay::BuisnessData::INVEST_PROCENTAGE_RECIVE) * 100.0)));
}

// Every opening starts at the main state with the casual face and the welcome line, wherever the
// dialogue was left by Close.
void BuisnessCenter::Open()
{
    _panelAnimator->Open();
    // The state may already be Main, as on the first opening. The forced notification draws the
    // row even then and picks up visibility that changed in the meantime.
    _state.SetAndForceNotify(State::Main);
    SetFace(AssistantState::Casual);
    Write(_welcome);
    // `_isOpen` pairs one Add with one Pop: opening an open panel adds no second entry, and
    // closing a closed one removes nothing.
    if (!_isOpen) {
        _isOpen = true;
        _timeHandler->Add(0.0F);
    }
}

void BuisnessCenter::Close()
{
    _panelAnimator->Close();
    if (_isOpen) {
        _isOpen = false;
        _timeHandler->Pop(objectName().toStdString());
    }
}

void BuisnessCenter::OnBackClicked()
{
    if (_state.Value() == State::Main)
        Close();
    else
        _state.Set(State::Main);
}

// Decides whether an offered action is visible: the investment until it has been bought, the
// savings once the wait is down to 0, everything else without a condition. It is asked while the
// row is being drawn.
bool BuisnessCenter::IsActive(ActionType action) const
{
    const auto& buisness = *GetPlayer().Buisness;
    switch (action) {
    case ActionType::InvestMoney:
        return !buisness.IsInvestUnlocked.Value();
    case ActionType::TakeMoneyFromBank:
        return buisness.BankMoneyReload.Value() <= 0;
    default:
        return true;
    }
}

// Lays the state's actions over the buttons by position. With two actions and four buttons,
// buttons 0 and 1 are filled and 2 and 3 hidden; actions beyond the last button get none. It also
// restarts the count of repeated questions.
void BuisnessCenter::DrawButtons(State state)
{
    _sameAnswerCount = 0;
    const auto found = _statesActions.find(state);
    _shownActions = found == _statesActions.end() ? std::vector<ActionType> {} : found->second;
    for (qsizetype i = 0; i < _actionButtons.size(); ++i) {
        auto* button = _actionButtons[i];
        if (button == nullptr)
            continue;
        auto* item = button->HostItem();
        const bool offered = static_cast<std::size_t>(i) < _shownActions.size();
        if (!offered) {
            if (item != nullptr)
                item->setVisible(false);
            continue;
        }
        const ActionType action = _shownActions[static_cast<std::size_t>(i)];
        const auto info = _actionsInfo.find(action);
        if (info != _actionsInfo.end() && info->second) {
            if (button->TextTmp) {
                button->TextTmp->SetArguments(Figures());
                button->TextTmp->SetCaption(info->second->Text);
            }
            if (button->Image)
                button->Image->setProperty("color", info->second->Color);
        }
        // An inactive action is hidden but keeps its place, so button i still stands for
        // `_shownActions[i]` and the clicks of later buttons stay right.
        if (item != nullptr)
            item->setVisible(IsActive(action));
    }
}

// The keys are the names that the authored texts use as placeholders, so renaming one here means
// changing those texts as well.
QVariantMap BuisnessCenter::Figures() const
{
    return {
        {QStringLiteral("OpenBuisnessStr"), OpenBuisnessStr()},
        {QStringLiteral("InvestPaymentStr"), InvestPaymentStr()},
        {QStringLiteral("TakeMoneyFromBankStr"), TakeMoneyFromBankStr()},
        {QStringLiteral("WithBumsStr"), WithBumsStr()},
        {QStringLiteral("WithBumsMoreStr"), WithBumsMoreStr()},
        {QStringLiteral("WithGopniksStr"), WithGopniksStr()},
        {QStringLiteral("WithGopniksMoreStr"), WithGopniksMoreStr()},
        {QStringLiteral("BankMoneyStr"), BankMoneyStr()},
        {QStringLiteral("ReputationStr"), ReputationStr()},
        {QStringLiteral("InvestProcentageReciveStr"), InvestProcentageReciveStr()},
    };
}

void BuisnessCenter::Write(const QString& reference)
{
    // The localisation call takes standard strings, so the Qt map is converted entry by entry. It
    // is built anew for each line, which gives a line written after a payment the new amounts.
    Engine::NamedValues figures;
    const QVariantMap values = Figures();
    for (auto it = values.begin(); it != values.end(); ++it)
        figures.insert_or_assign(it.key().toStdString(), it.value().toString().toStdString());
    const std::string line
        = LocalizationManager::GetString(reference.toStdString(), Engine::FormatArguments {figures});
    _textWriter->Write(QString::fromStdString(line));
}

void BuisnessCenter::SetFace(AssistantState face)
{
    // A face without a picture leaves the present one in place.
    if (const auto sprite = _assistantSprites.find(face); sprite != _assistantSprites.end() && _assistant)
        _assistant->setProperty("source", sprite->second);
}

// Gives the face and line authored for an action. Without an entry it logs an error and changes
// neither; a face name that matches no AssistantState keeps the present face, and the line is
// still written.
void BuisnessCenter::Answer(ActionType action)
{
    const auto info = _actionsInfo.find(action);
    if (info == _actionsInfo.end() || !info->second) {
        Engine::Log::Error("BuisnessCenter: no answer for action "
            + std::string(QMetaEnum::fromType<ActionType>().valueToKey(static_cast<int>(action))));
        return;
    }
    if (const auto face = FromName<AssistantState>(info->second->AssistantState))
        SetFace(*face);
    Write(info->second->AssistantLine);
}

// Not just a test: on success the price has already been taken, so callers make their other checks
// first. The exact sum is enough, as 500 against a price of 500 leaves 0. On failure the account
// is untouched and the refusal has been spoken.
bool BuisnessCenter::CheckPayment(int price)
{
    auto& account = *GetPlayer().DidAdorir;
    if (account.Money().Value() >= price) {
        account.AddMoney(-price);
        return true;
    }
    Write(_noMoney);
    SetFace(AssistantState::Casual);
    return false;
}

void BuisnessCenter::PlayPurchase()
{
    _uiEffectsPlayer->Play(UIOneShotEffect::OneShotEffect::Purchased);
    if (_buyedSound)
        _buyedSound->Play();
}

// Grants the registration but charges nothing; both callers take `_openBuisness` themselves. It
// also works on an existing registration, where it sets the reputation back to the maximum.
void BuisnessCenter::SetupSoleProprietor()
{
    PlayPurchase();
    auto& buisness = *GetPlayer().Buisness;
    buisness.SetReputation(Gameplay::BuisnessData::MAX_REPUTATION);
    buisness.IsUnlocked.Set(true);
    _state.Set(State::Main);
}

void BuisnessCenter::OnActionClicked(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= _shownActions.size())
        return;
    // Copied out before anything else happens, since setting the state below can rebuild
    // `_shownActions` through DrawButtons.
    const ActionType action = _shownActions[static_cast<std::size_t>(index)];
    auto& player = GetPlayer();
    auto& account = *player.DidAdorir;
    switch (action) {
    case ActionType::OpenBuisness:
        _state.Set(State::OpenBuisnessPay);
        // The state offers the same row either way; a character who is already registered hears
        // the status line instead of the usual answer.
        if (player.Buisness->IsUnlocked.Value())
            Write(_soleProprietorStatus);
        else
            Answer(action);
        break;
    case ActionType::IncreaseReputation:
        _state.Set(State::IncreaseReputation);
        Answer(action);
        break;
    case ActionType::InvestMoney:
        _state.Set(State::DidAdorirInvestStart);
        Answer(action);
        break;
    case ActionType::TakeMoneyFromBank:
        if (_userSave->Intercurrency.Value() >= _takeMoneyFromBank) {
            _state.Set(State::TakeMoneyFromBank);
            Answer(action);
        } else {
            Write(_noBankMoney);
            _state.Set(State::Main);
        }
        break;
    case ActionType::OpenBuisnessPay:
        if (account.Money().Value() < _openBuisness) {
            Write(_noMoney);
            _state.Set(State::Main);
            SetFace(AssistantState::Casual);
        } else if (player.Buisness->IsUnlocked.Value()) {
            // Nothing is paid at this point. A repeated registration is charged in
            // OnNewSoleProprietorConfirmAction, after a yes.
            _newSoleProprietor->Trigger();
        } else {
            account.AddMoney(-_openBuisness);
            _confirmOpenSoleProprietor->Trigger();
            SetupSoleProprietor();
            Answer(action);
        }
        break;
    case ActionType::IncreaseReputationBums:
        BuyReputation(ReputationType::Homeless, _withBums);
        break;
    case ActionType::IncreaseReputationBumsMore:
        BuyReputation(ReputationType::Homeless, _withBumsMore);
        break;
    case ActionType::IncreaseReputationGopniks:
        BuyReputation(ReputationType::Gopniks, _withGopniks);
        break;
    case ActionType::IncreaseReputationGopniksMore:
        BuyReputation(ReputationType::Gopniks, _withGopniksMore);
        break;
    case ActionType::InvestYes:
        _state.Set(State::DidAdorirInvestPay);
        Answer(action);
        break;
    case ActionType::InvestAbout:
        // Presses 1 to 4 get the explanation; the fifth hides this button and ends the subject.
        // Redrawing the row sets the count back to 0 and brings the button back.
        _sameAnswerCount += 1;
        if (_sameAnswerCount <= SAME_ANSWER_LIMIT) {
            Write(_investAbout);
        } else {
            if (auto* item = _actionButtons.value(index) ? _actionButtons.value(index)->HostItem() : nullptr)
                item->setVisible(false);
            Write(_stopJoking);
            SetFace(AssistantState::Casual);
        }
        break;
    case ActionType::InvestPay:
        if (CheckPayment(_investPayment)) {
            PlayPurchase();
            // Unlocked before the state is set, so that the main row is drawn without the
            // investment button.
            player.Buisness->IsInvestUnlocked.Set(true);
            _state.Set(State::Main);
            Answer(action);
        }
        break;
    case ActionType::TakeMoneyFromBankTake:
        // The transfer first, so that the row drawn for the main state already waits for the next one.
        TakeMoney();
        _state.Set(State::Main);
        Answer(action);
        break;
    }
}

void BuisnessCenter::TakeMoney()
{
    auto& savings = _userSave->Intercurrency;
    // Repeats the test made when the dialogue was entered, because the savings are a live value.
    // Below the sum nothing moves and no wait begins.
    if (savings.Value() < _takeMoneyFromBank)
        return;
    // With savings of 250 and a sum of 100, 150 stay, the phone account gains 100 and the wait is
    // set to 1440 minutes.
    savings.Set(savings.Value() - _takeMoneyFromBank);
    GetPlayer().DidAdorir->AddMoney(_takeMoneyFromBank);
    if (_analyticsSender) {
        _analyticsSender->Send(Engine::AnalyticsNames::EventSpendVirtualCurrency,
            Engine::AnalyticsParameter(Engine::AnalyticsNames::ParameterValue, _takeMoneyFromBank));
    }
    GetPlayer().Buisness->BankMoneyReload.Set(BANK_MONEY_RELOAD);
}

// Sells one reputation offer. The state goes back to Main first, so every way out, refusals
// included, ends on the main row, and the spoken line comes after the redraw.
void BuisnessCenter::BuyReputation(ReputationType fraction, const ReputationInvest* offer)
{
    _state.Set(State::Main);
    if (offer == nullptr)
        return;
    auto& player = GetPlayer();
    const auto reputation = player.Reputations.find(fraction);
    if (reputation == player.Reputations.end())
        return;
    const auto config = _reputationsDictSO->Reputations.find(fraction);
    // A fraction without a configured maximum counts as unlimited.
    const int max = config == _reputationsDictSO->Reputations.end() ? std::numeric_limits<int>::max()
                                                                    : config->second.Max;
    // Tested before CheckPayment, so a character at the maximum is not charged. The test looks at
    // the present value alone: at 95 of 100, an offer of 10 is still sold.
    if (reputation->second->Value().Value() >= max) {
        Write(fraction == ReputationType::Gopniks ? _gopniksMaxReputation : _homelessMaxReputation);
        return;
    }
    if (!CheckPayment(offer->Money))
        return;
    PlayPurchase();
    reputation->second->Add(offer->Reputation);
    // The offer's address tells which button was pressed. Whatever is not Gopniks is treated as
    // Homeless, here and in the refusal above, so another fraction would need branches in both
    // places.
    const ActionType action = fraction == ReputationType::Gopniks
        ? (offer == _withGopniks ? ActionType::IncreaseReputationGopniks
                                 : ActionType::IncreaseReputationGopniksMore)
        : (offer == _withBums ? ActionType::IncreaseReputationBums : ActionType::IncreaseReputationBumsMore);
    Answer(action);
}

// Takes the reply about registering again. A no returns to the main row without payment; a yes
// checks the balance once more, renews the registration and takes the price.
void BuisnessCenter::OnNewSoleProprietorConfirmAction(bool answer)
{
    if (!answer) {
        _state.Set(State::Main);
        SetFace(AssistantState::Casual);
        return;
    }
    auto& account = *GetPlayer().DidAdorir;
    // The question was asked with the price in the account; a yes that no longer finds it pays nothing.
    if (account.Money().Value() < _openBuisness) {
        Write(_noMoney);
        _state.Set(State::Main);
        SetFace(AssistantState::Casual);
        return;
    }
    SetupSoleProprietor();
    account.AddMoney(-_openBuisness);
}

} // namespace tamzo::UI
