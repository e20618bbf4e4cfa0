/*
 * Keeps the settings panel and the stored settings record in step. The setters write only to the
 * record; its subscriptions then set the mixer and the frame rate and move the sliders, so a
 * change takes one path wherever it began. FollowRecord makes those subscriptions at the start and
 * renews them after a sign-in. Language changes run as a coroutine that rests the buttons
 * meanwhile, and signing in or out goes through UpdateServicesStatus, which decides which account
 * items show.
 */
#include "app/settings/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "framework/services/FirebaseServices.h"
#include "game/model/save/SlotSave.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/Texts.h"

#include <QMetaEnum>

#include <cmath>
#include <stdexcept>

namespace tamzo::Gameplay {

namespace {
using AudioType = GameBehaviour::ApplicationBehaviour::AudioType;

// Null when the current service is not the Firebase one; LoginAccount then reports a login error.
GameServices::FirebaseServices* CloudOf(GameServices::ServicesManager& services)
{
    return dynamic_cast<GameServices::FirebaseServices*>(services.Service.get());
}
} // namespace

QVariantMap Settings::LocaleButtons() const
{
    QVariantMap buttons;
    for (const auto& [locale, button] : _localeButtons)
        buttons.insert(QString::fromStdString(Localization::LocalizationManager::CodeOf(locale)),
            QVariant::fromValue<QObject*>(button.data()));
    return buttons;
}

void Settings::SetLocaleButtons(const QVariantMap& buttons)
{
    _localeButtons.clear();
    const auto locales = QMetaEnum::fromType<Locales>();
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it) {
        bool known = false;
        // Keys must match an enumerator's name exactly, case included; `known` tells a miss from a
        // real value.
        const int value = locales.keyToValue(it.key().toLatin1().constData(), &known);
        auto* button = qobject_cast<UI::ButtonEventTrigger*>(it.value().value<QObject*>());
        if (!known || button == nullptr) {
            Engine::Log::Error("Settings: the language button \"" + it.key().toStdString()
                + "\" names no language or no button");
            continue;
        }
        _localeButtons[static_cast<Locales>(value)] = button;
    }
}

// Null when the save manager holds no settings record of this type; FollowRecord then subscribes
// to nothing and the setters do nothing.
std::shared_ptr<Save::UserData> Settings::Record() const
{
    return std::dynamic_pointer_cast<Save::UserData>(_saveManager->Settings());
}

void Settings::Initialize()
{
    // Setting the sliders to the stored values must not sound like a player moving them.
    if (_soundPlayer)
        _soundPlayer->Mute = true;
    FollowRecord();
    if (_soundPlayer)
        _soundPlayer->Mute = false;

    auto& account = *_servicesManager->Service;
    account.Initialization().AddAction(GetLifetime().Guard(
        std::function<void(bool)>([this](bool status) { UpdateServicesStatus(status); })));
    if (!account.UserSprite().isNull() && _uiAccount)
        _uiAccount->UpdateAccountSprite(account.UserSprite());
    UpdateLocalesInteractable(_localizationManager->GetLocale());
    _selectedLocale = _localizationManager->GetLocale();
    emit selectedLocaleChanged();
}

// Clearing `_record` first drops the subscriptions to the old record, which could otherwise go on
// driving the mixer and the sliders beside the new one.
void Settings::FollowRecord()
{
    _record.Clear();
    const auto record = Record();
    // Held weakly, so that the panel does not keep a replaced record alive.
    _followed = record;
    if (record == nullptr)
        return;
    auto& settings = *record->Settings;
    settings.MusicVolume.Subscribe(
        _record, [this](float value) { OnVolume(_musicSlider, Engine::AudioChannel::Music, value); });
    settings.SoundsVolume.Subscribe(
        _record, [this](float value) { OnVolume(_soundsSlider, Engine::AudioChannel::Sound, value); });
    settings.AmbienceVolume.Subscribe(
        _record, [this](float value) { OnVolume(_ambienceSlider, Engine::AudioChannel::Voice, value); });
    settings.FPS.Subscribe(_record, [this](int value) { OnFps(value); });
}

void Settings::OnVolume(UI::UISlider* slider, Engine::AudioChannel channel, float value)
{
    if (_applicationBehaviour) {
        const auto type = channel == Engine::AudioChannel::Music ? AudioType::Music
            : channel == Engine::AudioChannel::Sound             ? AudioType::Sound
                                                                 : AudioType::Ambience;
        _applicationBehaviour->SetAudioVolume(type, value);
    }
    // The check ends the round trip: a moved slider sets the record, the record calls back here,
    // and the slider already holds the value.
    if (slider != nullptr && slider->Value() != value)
        slider->SetValue(value);
    // Signalled after the slider is set, because the percentage texts are read from the sliders,
    // not from the record.
    emit volumesChanged();
}

void Settings::OnFps(int value)
{
    if (_applicationBehaviour)
        _applicationBehaviour->SetFPS(value);
    if (_fpsSlider == nullptr)
        return;
    UI::SetText(_fpsSlider->Text, QStringLiteral("FPS: %1").arg(value));
    // Compares frame rates, not positions, so a slider resting between steps is not pulled: at
    // 0.33 it already stands for 65 and is not moved to 0.35. A stored 60 gives the position (60 -
    // 30) / 100 = 0.3.
    if (GetFps(_fpsSlider->Value()) != value)
        _fpsSlider->SetValue(static_cast<float>(value - 30) / 100.0F);
}

// Rounds twice, first to whole hundredths and then to a multiple of 5. For 0.33: 33 + 30 = 63, and
// 63 / 5 = 12.6 rounds to 13, giving 65. Positions from 0 to 1 give 30 to 130, so the floor
// matters only for negative ones: -0.2 gives 10, raised to 15.
int Settings::GetFps(float sliderValue)
{
    const double a = Engine::RoundToEven(static_cast<double>(sliderValue) * 100.0);
    const double b = Engine::RoundToEven((a + 30.0) / 5.0);
    const int f = static_cast<int>(b * 5.0);
    return f < 16 ? 15 : f;
}

QString Settings::PercentOf(const UI::UISlider* slider)
{
    if (slider == nullptr)
        return QStringLiteral("0");
    // Cuts rather than rounds: 0.758 reads 75, and 0.999 still reads 99.
    return QString::number(static_cast<int>(std::trunc(slider->Value() * 100.0F)));
}

// Writes the record and nothing else; the mixer and the slider follow through OnVolume. Does
// nothing once the followed record is gone. The other setters work the same way.
void Settings::SetMusicVolume(float value)
{
    if (const auto record = _followed.lock())
        record->Settings->MusicVolume.Set(value);
}

void Settings::SetSoundsVolume(float value)
{
    if (const auto record = _followed.lock())
        record->Settings->SoundsVolume.Set(value);
}

void Settings::SetAmbienceVolume(float value)
{
    if (const auto record = _followed.lock())
        record->Settings->AmbienceVolume.Set(value);
}

void Settings::SetFPS(float value)
{
    if (const auto record = _followed.lock())
        record->Settings->FPS.Set(GetFps(value));
}

void Settings::Open()
{
    // Whether the account may be touched depends on whether a game is being played now.
    emit accountOfferedChanged();
    UpdateServicesStatus(_signedIn);
    if (_panelController)
        _panelController->Open();
}

void Settings::Close()
{
    if (_panelController)
        _panelController->Close();
}

bool Settings::AccountOffered() const
{
    // Read by the scene from its first frame, before the scope has filled the loader in.
    if (!_scenesLoader)
        return false;
    return _scenesLoader->GetSceneLoadingState(QStringLiteral("Game"))
        == SceneManagment::ScenesLoader::LoadingState::Unloaded;
}

void Settings::UpdateLocalesInteractable(Locales current)
{
    SetLocalesInteractable(true, current);
}

void Settings::SetLocalesInteractable(bool interactable, std::optional<Locales> except)
{
    // The language in use has nothing to offer: only the others can be chosen.
    for (const auto& [locale, button] : _localeButtons) {
        // With `except` empty the comparison is true for every language, so no button is left out.
        if (button)
            button->SetInteractable(interactable && locale != except);
    }
}

void Settings::CallChangeLocale(const QString& code)
{
    bool known = false;
    const int value = QMetaEnum::fromType<Locales>().keyToValue(code.toLatin1().constData(), &known);
    if (!known) {
        Engine::Log::Error("Settings: the game has no language \"" + code.toStdString() + "\"");
        return;
    }
    CallChangeLocale(static_cast<Locales>(value));
}

void Settings::CallChangeLocale(Locales locale)
{
    Engine::Spawn(*this, ChangeLocale(locale));
}

// The buttons rest through the change and the pause after it, so presses cannot start overlapping
// changes; then all but the new language's come back.
Engine::Task<void> Settings::ChangeLocale(Locales locale)
{
    SetLocalesInteractable(false, std::nullopt);
    // A logic_error is logged and not passed on, so that the coroutine still reaches the line that
    // enables the buttons again.
    try {
        _localizationManager->ChangeLocal(locale);
    } catch (const std::logic_error& error) {
        Engine::Log::Error(std::string("Settings: ") + error.what());
    }
    _selectedLocale = locale;
    emit selectedLocaleChanged();
    co_await Engine::Delay(LOCALE_CHANGE_PAUSE, Engine::Clock::Unscaled);
    SetLocalesInteractable(true, locale);
}

// Sign-in shows without an account, sign-out and delete with one, and none of the three while the
// account is not offered. The card is updated in either case.
void Settings::UpdateServicesStatus(bool status)
{
    _signedIn = status;
    const bool offered = AccountOffered();
    if (_signInAccount)
        _signInAccount->setVisible(offered && !status);
    if (_signOutAccount)
        _signOutAccount->setVisible(offered && status);
    if (_deleteAccount)
        _deleteAccount->setVisible(offered && status);
    if (_uiAccount == nullptr)
        return;
    if (status)
        _uiAccount->SetAccountInfo(_servicesManager->Service->Username(), true);
    else
        _uiAccount->SetAccountInfoAnonymous();
}

// The loading state spans both the sign-in and the reload of the records. Each refusal clears it
// before returning, and a new early return must do so too.
void Settings::LoginAccount()
{
    SetLoading(true);
    auto* cloud = CloudOf(*_servicesManager);
    if (cloud == nullptr || !AccountOffered() || cloud->Initialization().IsInitialized()
        || !cloud->IsDependencyResolved()) {
        ShowMessage(_loginError);
        SetLoading(false);
        return;
    }
    cloud->AuthPlayer(GetLifetime().Guard(std::function<void(bool)>([this](bool signedIn) {
        if (!signedIn) {
            ShowMessage(_loginError);
            SetLoading(false);
            return;
        }
        ShowMessage(_loginSuccessful);
        UpdateServicesStatus(true);
        _saveManager->Initialize<Save::SlotSave, Save::UserData>(
            GetLifetime().Guard(std::function<void(int)>([this](int) {
                const auto picture = _servicesManager->Service->UserSprite();
                if (!picture.isNull() && _uiAccount)
                    _uiAccount->UpdateAccountSprite(picture);
                SetLoading(false);
                // The reload made a new settings record: follow it, and let the menu follow it too.
                FollowRecord();
                // Raised last, so that the panel already follows the new record when listeners
                // run.
                OnAuth.OnNext();
            })));
    })));
}

// DeleteAccount passes false, so that its own message is not followed by the sign-out one.
void Settings::ExitAccount(bool showMessage)
{
    auto& account = *_servicesManager->Service;
    account.SignOut();
    // Later cloud saves answer false, so that the device copies win at the next load.
    account.Initialization().SetResult(false, GameServices::IGameServices::NameOf(account.Name()));
    UpdateServicesStatus(false);
    if (showMessage)
        ShowMessage(_accountExit);
}

void Settings::DeleteAccount()
{
    _servicesManager->Service->DeleteAccount();
    ShowMessage(_accountDeleted);
    ExitAccount(false);
}

void Settings::AskDeleteAccount()
{
    // Only a yes deletes; an answer that comes after this panel's lifetime has ended does nothing.
    _confirmAction->Open(UI::Text(QStringLiteral("Settings/deleteTitle")),
        UI::Text(QStringLiteral("Settings/deleteText")), UI::ConfirmAction::Type::YesOrNo,
        QColor(0xC2, 0x45, 0x3A), Engine::Callback<bool>(*this, [this](bool yes) {
            if (yes)
                DeleteAccount();
        }));
}

void Settings::ShowMessage(const QString& message)
{
    _message->Show(UI::Text(message));
}

void Settings::SetLoading(bool loading)
{
    _loadingTrigger->SetLoading(loading, false);
}

} // namespace tamzo::Gameplay
