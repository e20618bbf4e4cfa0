#pragma once

#include "app/bootstrap/ApplicationBehaviour.h"
#include "app/settings/UIAccount.h"
#include "app/settings/UISlider.h"
#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/save/SaveManager.h"
#include "framework/scenes/ScenesLoader.h"
#include "framework/services/ServicesManager.h"
#include "framework/ui/ButtonEventTrigger.h"
#include "game/model/save/UserData.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/services/AdaptiveMessage.h"
#include "game/ui/services/ConfirmAction.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/services/UILoading.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include <map>
#include <memory>

namespace tamzo::Gameplay {

/// The settings panel of the global scene: the music, sound and ambience volumes, the frame rate, the
/// language, and the account (sign in, sign out, delete).
///
/// It follows the settings record and drives the mixer and the frame rate from it; it never saves (the
/// record is saved when the application pauses or quits). A sign-in reloads every record; the panel and
/// the menu then follow the new settings record (`OnAuth`). The account is offered only while no game
/// is being played, since a reload would replace the slot being played.
class Settings : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    /// One button per language: a map from the language's code ("en", "ru") to its button.
    Q_PROPERTY(QVariantMap localeButtons READ LocaleButtons WRITE SetLocaleButtons REQUIRED)
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelController MEMBER _panelController REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* soundPlayer MEMBER _soundPlayer REQUIRED)
    Q_PROPERTY(tamzo::UI::UISlider* musicSlider MEMBER _musicSlider REQUIRED)
    Q_PROPERTY(tamzo::UI::UISlider* soundsSlider MEMBER _soundsSlider REQUIRED)
    Q_PROPERTY(tamzo::UI::UISlider* ambienceSlider MEMBER _ambienceSlider REQUIRED)
    Q_PROPERTY(tamzo::UI::UISlider* fpsSlider MEMBER _fpsSlider REQUIRED)
    Q_PROPERTY(QString loginSuccessful MEMBER _loginSuccessful REQUIRED)
    Q_PROPERTY(QString loginError MEMBER _loginError REQUIRED)
    Q_PROPERTY(QString accountExit MEMBER _accountExit REQUIRED)
    Q_PROPERTY(QString accountDeleted MEMBER _accountDeleted REQUIRED)
    Q_PROPERTY(tamzo::UI::UIAccount* uiAccount MEMBER _uiAccount REQUIRED)
    Q_PROPERTY(QQuickItem* signInAccount MEMBER _signInAccount REQUIRED)
    Q_PROPERTY(QQuickItem* signOutAccount MEMBER _signOutAccount REQUIRED)
    Q_PROPERTY(QQuickItem* deleteAccount MEMBER _deleteAccount REQUIRED)
    /// The value of each slider as a whole percentage, for the rows' localized texts.
    Q_PROPERTY(QString MusicVolume READ MusicVolume NOTIFY volumesChanged)
    Q_PROPERTY(QString SoundVolume READ SoundVolume NOTIFY volumesChanged)
    Q_PROPERTY(QString AmbienceVolume READ AmbienceVolume NOTIFY volumesChanged)
    /// The language whose button is marked as chosen.
    Q_PROPERTY(tamzo::Localization::LocalizationManager::Locales selectedLocale READ SelectedLocale NOTIFY
            selectedLocaleChanged)
    Q_PROPERTY(QString selectedLocaleCode READ SelectedLocaleCode NOTIFY selectedLocaleChanged)
    Q_PROPERTY(bool accountOffered READ AccountOffered NOTIFY accountOfferedChanged)

public:
    using Locales = Localization::LocalizationManager::Locales;
    /// Seconds of unscaled time during which the language buttons rest after a change.
    static constexpr double LOCALE_CHANGE_PAUSE = 3.0;

    using Behaviour::Behaviour;

    Engine::Inject<Save::SaveManager> _saveManager {this, "saveManager"};
    Engine::Inject<GameServices::ServicesManager> _servicesManager {this, "servicesManager"};
    Engine::Inject<Localization::LocalizationManager> _localizationManager {this, "localizationManager"};
    Engine::Inject<SceneManagment::ScenesLoader> _scenesLoader {this, "scenesLoader"};
    Engine::Inject<GameBehaviour::ApplicationBehaviour> _applicationBehaviour {this, "applicationBehaviour"};
    Engine::Inject<UI::AdaptiveMessage> _message {this, "message"};
    Engine::Inject<UI::UILoading> _loadingTrigger {this, "loadingTrigger"};
    Engine::Inject<UI::ConfirmAction> _confirmAction {this, "confirmAction"};

    /// Raised after a sign-in has reloaded every record.
    Engine::Subject<> OnAuth;

    void Initialize() override;

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void SetMusicVolume(float value);
    Q_INVOKABLE void SetSoundsVolume(float value);
    Q_INVOKABLE void SetAmbienceVolume(float value);
    Q_INVOKABLE void SetFPS(float value);
    Q_INVOKABLE void LoginAccount();
    Q_INVOKABLE void ExitAccount(bool showMessage);
    Q_INVOKABLE void DeleteAccount();
    /// Asks first: deleting what the cloud keeps cannot be undone.
    Q_INVOKABLE void AskDeleteAccount();
    Q_INVOKABLE void CallChangeLocale(tamzo::Localization::LocalizationManager::Locales locale);
    /// The same, by the language's code ("en", "ru"): scenes cannot name lower-case values.
    Q_INVOKABLE void CallChangeLocale(const QString& code);
    Engine::Task<void> ChangeLocale(Locales locale);

    [[nodiscard]] QString MusicVolume() const { return PercentOf(_musicSlider); }
    [[nodiscard]] QString SoundVolume() const { return PercentOf(_soundsSlider); }
    [[nodiscard]] QString AmbienceVolume() const { return PercentOf(_ambienceSlider); }
    [[nodiscard]] Locales SelectedLocale() const { return _selectedLocale; }
    [[nodiscard]] QString SelectedLocaleCode() const
    {
        return QString::fromStdString(Localization::LocalizationManager::CodeOf(_selectedLocale));
    }
    [[nodiscard]] bool AccountOffered() const;

    /// Frames per second for a slider position: 30 to 130 in steps of 5, never below 15.
    [[nodiscard]] static int GetFps(float sliderValue);

    [[nodiscard]] QVariantMap LocaleButtons() const;
    void SetLocaleButtons(const QVariantMap& buttons);

signals:
    void volumesChanged();
    void selectedLocaleChanged();
    void accountOfferedChanged();

private:
    [[nodiscard]] std::shared_ptr<Save::UserData> Record() const;
    void FollowRecord();
    void OnVolume(UI::UISlider* slider, Engine::AudioChannel channel, float value);
    void OnFps(int value);
    void UpdateLocalesInteractable(Locales current);
    void SetLocalesInteractable(bool interactable, std::optional<Locales> except);
    void UpdateServicesStatus(bool status);
    void ShowMessage(const QString& message);
    void SetLoading(bool loading);
    static QString PercentOf(const UI::UISlider* slider);

    std::map<Locales, QPointer<UI::ButtonEventTrigger>> _localeButtons;
    QPointer<Animations::PanelAnimator> _panelController;
    QPointer<Audio::SoundPlayer> _soundPlayer;
    QPointer<UI::UISlider> _musicSlider;
    QPointer<UI::UISlider> _soundsSlider;
    QPointer<UI::UISlider> _ambienceSlider;
    QPointer<UI::UISlider> _fpsSlider;
    QString _loginSuccessful;
    QString _loginError;
    QString _accountExit;
    QString _accountDeleted;
    QPointer<UI::UIAccount> _uiAccount;
    QPointer<QQuickItem> _signInAccount;
    QPointer<QQuickItem> _signOutAccount;
    QPointer<QQuickItem> _deleteAccount;

    Locales _selectedLocale = Locales::en;
    bool _signedIn = false;
    /// The subscriptions to the settings record being followed; renewed when a sign-in replaces it.
    Engine::Lifetime _record;
    std::weak_ptr<Save::UserData> _followed;
};

} // namespace tamzo::Gameplay
