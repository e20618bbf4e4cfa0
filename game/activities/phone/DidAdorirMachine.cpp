/*
 * Runs the phone: power, pages, battery, account display and daily interest. Open starts the drain
 * and a short boot wait, after which SwitchOn marks the phone active and enters the loading page,
 * which leads on to the main menu. The state hooks show and hide the page items, while the states
 * reach the player, the world and the scene's fields through this machine. Close stops the drain
 * and the loading but leaves the current state in place, so the next switch-on has to deal with
 * whatever page was left.
 */
#include "game/activities/phone/DidAdorirMachine.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/scene/FilledImage.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/activities/phone/DidAdorirGopBankState.h"
#include "game/activities/phone/DidAdorirLoadingScreenState.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/hud/UIWeather.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/services/PausingPanel.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/SceneDictionary.h"
#include "game/ui/widgets/UILineDrawer.h"

#include <QMetaEnum>

namespace tamzo::Gameplay {

namespace {
using Localization::LocalizationManager;
using State = DidAdorirKeys::DidAdorirState;
} // namespace

DidAdorirMachine::DidAdorirMachine(QObject* parent)
    : StateMachine(parent)
{
    // TransitionToStateInt accepts each value from NONE to WEATHER, so each of them needs a state
    // registered here.
    Create(State::NONE, std::make_unique<NoneState>(*this, State::NONE),
        std::make_unique<LoadingScreenState>(*this, State::LOADING_SCREEN),
        std::make_unique<MainMenuState>(*this, State::MAIN_MENU),
        std::make_unique<ContactsState>(*this, State::CONTACTS),
        std::make_unique<CallingState>(*this, State::CALLING),
        std::make_unique<GopBankState>(*this, State::GOP_BANK),
        std::make_unique<WeatherState>(*this, State::WEATHER));
}

DidAdorirMachine::~DidAdorirMachine() = default;

// The map is kept as authored for the property's getter, while the typed copy serves the lookups
// in SetPage.
void DidAdorirMachine::SetPanels(const QVariantMap& panels)
{
    _authoredPanels = panels;
    _panels = UI::ReadSceneDictionary<DidAdorirState, QQuickItem>(panels, this, "panels");
}

void DidAdorirMachine::SetMenuButtons(const QVariantMap& buttons)
{
    _authoredButtons = buttons;
    _menuButtons = UI::ReadSceneDictionary<DidAdorirMenuButtons, QQuickItem>(buttons, this, "menuButtons");
}

// Returns null when the index fits no configuration, which includes the initial level 0 with an
// empty list. Callers must handle null.
const DidAdorirLevelConfig* DidAdorirMachine::Config() const
{
    if (_level < 0 || _level >= _levelConfigs.size())
        return nullptr;
    return _levelConfigs[_level];
}

void DidAdorirMachine::Initialize()
{
    auto& phone = *GetPlayer().DidAdorir;
    phone.Battary().Subscribe(this, &DidAdorirMachine::OnBatteryChanged);
    phone.Money().Subscribe(this, &DidAdorirMachine::OnMoneyChanged);
    // Skip(1) drops the first day value delivered to this subscription, so interest is paid on the
    // day changes that follow it.
    GetWorld().DayNumber.Skip(1).Subscribe(this, [this] { OnNewDay(); });
}

// Both refusals come before anything is changed: an empty battery or an unknown model leaves the
// level, the panel and the time handler untouched.
void DidAdorirMachine::Open(int level)
{
    if (GetPlayer().DidAdorir->Battary().Value() <= 0.0F) {
        ShowMessage(_didAdorirUncharged, true);
        return;
    }
    if (level < 0 || level >= _levelConfigs.size()) {
        Engine::Log::Error("DidAdorirMachine: no phone model " + std::to_string(level) + " among "
            + std::to_string(_levelConfigs.size()));
        return;
    }
    if (_level != level) {
        _level = level;
        emit levelChanged();
    }
    _panelAnimator->Open();
    auto* phone = GetPlayer().DidAdorir.get();
    // The interval grows with the model: model 0 loses 1% each second, model 2 each third second,
    // so a full battery lasts it about 300 seconds.
    _batteryDisposable = Engine::FrameLoop::Current().Every(static_cast<double>(level + 1),
        Engine::Clock::Scaled, [phone] { phone->AddBattary(-BATTERY_DRAIN); });
    SetOverlay(true);
    _timeHandler->Add(0.0F);
    // Dropping the earlier wait first keeps a single switch-on pending.
    _booting.Clear();
    Engine::Spawn(_booting, SwitchOn());
}

Engine::Task<void> DidAdorirMachine::SwitchOn()
{
    co_await Engine::Delay(BOOT_TIME);
    // The phone must be active before the loading page is entered, because Load goes on to the
    // main menu only while IsActive holds.
    SetActive(true);
    SetOverlay(false);
    _turnOnSound->Play();
    // Every switch-on shows the loading page, also after the phone went off in the middle of loading.
    if (GetCurrentStateEnumValue() == State::LOADING_SCREEN)
        UpdateState();
    else
        TransitionToState(State::LOADING_SCREEN);
}

// Does nothing unless the phone is active, so a repeated call neither replays the sound nor closes
// the panel twice.
void DidAdorirMachine::Close()
{
    if (!_isActive)
        return;
    _batteryDisposable.Dispose();
    // The state does not change here, so the loading page's OnExit does not run and the loading
    // has to be stopped by hand.
    GetState<LoadingScreenState>(State::LOADING_SCREEN)->Stop();
    SetActive(false);
    _turnOnSound->Play();
    SetOverlay(true);
    UI::ClosePausing(_panelAnimator, _timeHandler.get(), *this);
}

// From the loading page or the main menu, back switches the phone off; from the other pages it
// returns to the menu.
void DidAdorirMachine::OnBackPressed()
{
    const auto current = GetCurrentStateEnumValue();
    if (current == State::LOADING_SCREEN || current == State::MAIN_MENU) {
        // Close makes no transition, so OnAnyStateExit will not hide these pages; it is done here.
        SetPage(State::MAIN_MENU, false);
        SetPage(State::LOADING_SCREEN, false);
        Close();
        return;
    }
    TransitionToState(State::MAIN_MENU);
}

void DidAdorirMachine::TransitionToStateInt(int state)
{
    // The cast below checks nothing itself. WEATHER is the last enumerator, and a page added after
    // it is refused until this bound is raised.
    if (state < 0 || state > static_cast<int>(State::WEATHER)) {
        Engine::Log::Error("DidAdorirMachine: no phone page " + std::to_string(state));
        return;
    }
    TransitionToState(static_cast<State>(state));
}

// Null on other pages, which makes the two money buttons do nothing unless the bank page is the
// current one.
DidAdorirGopBankState* DidAdorirMachine::Bank() const
{
    if (GetCurrentStateEnumValue() != State::GOP_BANK)
        return nullptr;
    return GetState<GopBankState>(State::GOP_BANK);
}

void DidAdorirMachine::DidAdorirEnterMoney()
{
    if (auto* bank = Bank())
        bank->TryEnterMoney();
}

void DidAdorirMachine::DidAdorirWithdrawMoney()
{
    if (auto* bank = Bank())
        bank->TryWithdrawMoney();
}

// Both hooks read the current state, so they rely on the exit hook running while the old state is
// still current and the enter hook once the new one is. The signal comes after the page is shown.
bool DidAdorirMachine::OnAnyStateEnter()
{
    SetPage(GetCurrentStateEnumValue(), true);
    emit stateChanged();
    return true;
}

bool DidAdorirMachine::OnAnyStateExit()
{
    SetPage(GetCurrentStateEnumValue(), false);
    return true;
}

// A state without a page, or one whose item has been destroyed, is passed over.
void DidAdorirMachine::SetPage(DidAdorirState state, bool visible)
{
    if (const auto page = _panels.find(state); page != _panels.end() && page->second)
        page->second->setVisible(visible);
}

// On means the look of a switched-off screen: the contents turn transparent and the cover is
// shown.
void DidAdorirMachine::SetOverlay(bool on)
{
    if (_screenGroup)
        _screenGroup->setOpacity(on ? 0.0 : 1.0);
    if (_overlay)
        _overlay->setVisible(on);
}

void DidAdorirMachine::SetActive(bool active)
{
    if (_isActive == active)
        return;
    _isActive = active;
    emit isActiveChanged();
}

// The battery is a fraction, so 0.57 reads as 57%. Repeated drains of 0.01 can leave the product
// just below a whole number, and a bare cast would then show one percent too little.
void DidAdorirMachine::OnBatteryChanged(float battery)
{
    if (_batteryFill)
        _batteryFill->SetFillAmount(battery);
    const auto percent = static_cast<int>(Engine::RoundToEven(battery * 100.0F));
    UI::SetText(_tmpBattery, QString::number(percent) + QLatin1Char('%'));
    // Close clears _isActive, so further changes at zero do not repeat the message.
    if (battery <= 0.0F && _isActive) {
        Close();
        ShowMessage(_didAdorirUncharged, true);
    }
}

// Interest and bank transfers reach the label through this subscription, so neither has to update
// it.
void DidAdorirMachine::OnMoneyChanged(int balance)
{
    UI::SetText(_tmpGopMoney, Addons::Extensions::FormatAsMoney(balance) + " " + UI::Localized(_currency));
}

// The interest is rounded to whole money: a balance of 1000 earns 30, 17 earns 1 (0.51), and 16
// earns nothing (0.48).
void DidAdorirMachine::OnNewDay()
{
    auto& player = GetPlayer();
    const int balance = player.DidAdorir->Money().Value();
    if (!player.Buisness->IsInvestUnlocked.Value() || balance <= 0)
        return;
    const auto interest = static_cast<int>(Engine::RoundToEven(static_cast<float>(balance) * INTEREST));
    if (interest > 0)
        player.DidAdorir->AddMoney(interest);
}

// The random form hands over the reference itself rather than its localized text. It serves the
// uncharged and no-money messages; the other bank messages use the plain form.
void DidAdorirMachine::ShowMessage(const QString& reference, bool randomAlternative)
{
    const std::string text = randomAlternative
        ? LocalizationManager::GetRandomStringBySpliting(reference.toStdString())
        : UI::Localized(reference);
    _messageTrigger->Trigger(ShowMessageTrigger::MessageType::Adaptive, text);
}

QString DidAdorirMachine::InputText() const
{
    return _moneyInput ? _moneyInput->property("text").toString() : QString();
}

void DidAdorirMachine::ClearInput()
{
    if (_moneyInput)
        _moneyInput->setProperty("text", QString());
}

UI::UILineDrawer* DidAdorirMachine::LoadingLine() const
{
    return _loadingLine;
}

void DidAdorirMachine::SetVersionText(const QString& text)
{
    UI::SetText(_tmpDidAdorirVersion, text);
}

// Visibility is set for each button on each entry, since the phone may have been opened with
// another model in the meantime. Without a configuration all of them are hidden.
void DidAdorirMachine::MainMenuState::OnEnter()
{
    const auto* config = Machine().Config();
    for (const auto& [button, item] : Machine()._menuButtons) {
        if (item)
            item->setVisible(config != nullptr && config->HasButton(button));
    }
}

// Tile i shows entry i of the world's forecast, looked up in the current season. With five tiles
// and three forecast entries, tiles 3 and 4 are hidden; a weather the season does not list hides
// its tile too.
void DidAdorirMachine::WeatherState::OnEnter()
{
    auto& machine = Machine();
    const auto& world = machine.GetWorld();
    const auto& seasons = machine._seasonsDictSO->Seasons;
    const auto season = seasons.find(world.Season.Value());
    for (qsizetype i = 0; i < machine._uiWeathers.size(); ++i) {
        auto* tile = machine._uiWeathers[i];
        if (tile == nullptr)
            continue;
        // A day the forecast does not reach shows no tile.
        const GameData::WeatherSO* weather = nullptr;
        if (season != seasons.end() && static_cast<std::size_t>(i) < world.Weathers.Count()) {
            const auto found = season->second.Weathers.find(world.Weathers[static_cast<std::size_t>(i)]);
            if (found != season->second.Weathers.end())
                weather = &found->second;
        }
        // Set in both directions, so a tile hidden on an earlier visit comes back once its day has
        // a forecast.
        if (auto* item = tile->HostItem())
            item->setVisible(weather != nullptr);
        if (weather == nullptr)
            continue;
        tile->SetInfo(Addons::Extensions::ToQColor(weather->Color), UI::ArtUrl(weather->Sprite),
            QString::fromStdString(LocalizationManager::GetString(weather->Name.ToText())));
    }
}

} // namespace tamzo::Gameplay
