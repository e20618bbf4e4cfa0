#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "engine/scene/State.h"
#include "engine/scene/StateMachine.h"
#include "game/activities/phone/DidAdorirKeys.h"
#include "game/activities/phone/DidAdorirLevelConfig.h"
#include "game/model/config/SeasonsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <tsl/ordered_map.h>

namespace tamzo::Animations {
class PanelAnimator;
}
namespace tamzo::Audio {
class SoundPlayer;
}
namespace tamzo::Engine {
class FilledImage;
}
namespace tamzo::UI {
class UILineDrawer;
}

namespace tamzo::Gameplay {

class DidAdorirGopBankState;
class DidAdorirLoadingScreenState;
class ShowMessageTrigger;
class UIWeather;

/// The character's phone: a switched-off screen, a loading screen, a main menu whose apps depend on
/// the model, a bank, a weather forecast and two pages that only show.
///
/// The battery drains while the phone is on (1% every n + 1 seconds for the model n) and the phone
/// switches off when it runs out. The bank moves money between cash and the phone account, which earns
/// 3% a day once investing is unlocked, whether the phone is on or not.
class DidAdorirMachine : public Engine::StateMachine<DidAdorirKeys::DidAdorirState>,
                         public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("engine/scene/FilledImage.h")
    Q_MOC_INCLUDE("game/simulation/actions/triggers/ShowMessageTrigger.h")
    Q_MOC_INCLUDE("game/ui/audio/SoundPlayer.h")
    Q_MOC_INCLUDE("game/ui/hud/UIWeather.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_MOC_INCLUDE("game/ui/widgets/UILineDrawer.h")
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(QList<tamzo::Gameplay::DidAdorirLevelConfig*> levelConfigs MEMBER _levelConfigs REQUIRED)
    /// State name to its page.
    Q_PROPERTY(QVariantMap panels READ Panels WRITE SetPanels REQUIRED)
    /// Menu button name to its button.
    Q_PROPERTY(QVariantMap menuButtons READ MenuButtons WRITE SetMenuButtons REQUIRED)
    Q_PROPERTY(QList<tamzo::Gameplay::UIWeather*> uiWeathers MEMBER _uiWeathers REQUIRED)
    Q_PROPERTY(QQuickItem* overlay MEMBER _overlay REQUIRED)
    /// What the switched-off screen hides: faded out while the phone is off.
    Q_PROPERTY(QQuickItem* screenGroup MEMBER _screenGroup)
    Q_PROPERTY(QQuickItem* tmpDidAdorirVersion MEMBER _tmpDidAdorirVersion REQUIRED)
    Q_PROPERTY(QQuickItem* tmpGopMoney MEMBER _tmpGopMoney REQUIRED)
    Q_PROPERTY(QQuickItem* tmpBattery MEMBER _tmpBattery REQUIRED)
    Q_PROPERTY(tamzo::Engine::FilledImage* batteryFill MEMBER _batteryFill REQUIRED)
    Q_PROPERTY(tamzo::UI::UILineDrawer* loadingLine MEMBER _loadingLine REQUIRED)
    Q_PROPERTY(QList<QColor> loadingArraySO MEMBER _loadingArraySO REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* messageTrigger MEMBER _messageTrigger REQUIRED)
    /// The bank's amount field (anything with a `text`).
    Q_PROPERTY(QQuickItem* moneyInput MEMBER _moneyInput REQUIRED)
    Q_PROPERTY(QString didAdorirUncharged MEMBER _didAdorirUncharged REQUIRED)
    Q_PROPERTY(QString currency MEMBER _currency REQUIRED)
    Q_PROPERTY(QString moneyEnterError MEMBER _moneyEnterError REQUIRED)
    Q_PROPERTY(QString operationSuccessful MEMBER _operationSuccessful REQUIRED)
    Q_PROPERTY(QString noMoney MEMBER _noMoney REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* turnOnSound MEMBER _turnOnSound REQUIRED)
    Q_PROPERTY(bool isActive READ IsActive NOTIFY isActiveChanged)
    Q_PROPERTY(int state READ GetCurrentStateValue NOTIFY stateChanged)
    /// The model in hand: which body and screen the phone shows.
    Q_PROPERTY(int level READ Level NOTIFY levelChanged)

public:
    using DidAdorirState = DidAdorirKeys::DidAdorirState;
    using DidAdorirMenuButtons = DidAdorirKeys::DidAdorirMenuButtons;
    using LevelConfig = DidAdorirLevelConfig;
    using LoadingScreenState = DidAdorirLoadingScreenState;
    using GopBankState = DidAdorirGopBankState;

    /// A state with a page and nothing to do on entering it.
    class PageState : public Engine::State<DidAdorirMachine, DidAdorirState>
    {
    public:
        using State::State;
    };
    using NoneState = PageState;
    using ContactsState = PageState;
    using CallingState = PageState;
    class MainMenuState : public Engine::State<DidAdorirMachine, DidAdorirState>
    {
    public:
        using State::State;
        void OnEnter() override;
    };
    class WeatherState : public Engine::State<DidAdorirMachine, DidAdorirState>
    {
    public:
        using State::State;
        void OnEnter() override;
    };

    /// Seconds from opening to the screen lighting up.
    static constexpr double BOOT_TIME = 0.5;
    /// What each tick of the drain takes off the battery.
    static constexpr float BATTERY_DRAIN = 0.01F;
    /// The account's daily interest once investing is unlocked.
    static constexpr float INTEREST = 0.03F;

    explicit DidAdorirMachine(QObject* parent = nullptr);
    ~DidAdorirMachine() override;

    void Initialize() override;

    /// Switches the phone on; `level` is the model, an index of the level configurations.
    Q_INVOKABLE void Open(int level);
    Q_INVOKABLE void Close();
    Q_INVOKABLE void OnBackPressed();
    Q_INVOKABLE void TransitionToStateInt(int state);
    Q_INVOKABLE void DidAdorirEnterMoney();
    Q_INVOKABLE void DidAdorirWithdrawMoney();

    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] int Level() const { return _level; }
    [[nodiscard]] const LevelConfig* Config() const;

    [[nodiscard]] QVariantMap Panels() const { return _authoredPanels; }
    void SetPanels(const QVariantMap& panels);
    [[nodiscard]] QVariantMap MenuButtons() const { return _authoredButtons; }
    void SetMenuButtons(const QVariantMap& buttons);

    // What the states reach.
    [[nodiscard]] Player& GetPlayer() const { return *_save->Player; }
    [[nodiscard]] World& GetWorld() const { return *_save->World; }
    void ShowMessage(const QString& reference, bool randomAlternative);
    [[nodiscard]] QString InputText() const;
    void ClearInput();
    [[nodiscard]] UI::UILineDrawer* LoadingLine() const;
    [[nodiscard]] const QList<QColor>& LoadingColors() const { return _loadingArraySO; }
    void SetVersionText(const QString& text);
    [[nodiscard]] const QString& MoneyEnterError() const { return _moneyEnterError; }
    [[nodiscard]] const QString& NoMoney() const { return _noMoney; }
    [[nodiscard]] const QString& OperationSuccessful() const { return _operationSuccessful; }

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<GameData::SeasonsDictSO> _seasonsDictSO {this, "seasonsDictSO"};

signals:
    void isActiveChanged();
    void stateChanged();
    void levelChanged();

protected:
    bool OnAnyStateEnter() override;
    bool OnAnyStateExit() override;

private:
    Engine::Task<void> SwitchOn();
    void OnBatteryChanged(float battery);
    void OnMoneyChanged(int balance);
    void OnNewDay();
    void SetOverlay(bool on);
    void SetPage(DidAdorirState state, bool visible);
    void SetActive(bool active);
    [[nodiscard]] GopBankState* Bank() const;

    Engine::Subscription _batteryDisposable;
    /// The switch-on wait of the current opening.
    Engine::Lifetime _booting;
    int _level = 0;
    bool _isActive = false;

    QPointer<Animations::PanelAnimator> _panelAnimator;
    QList<DidAdorirLevelConfig*> _levelConfigs;
    QVariantMap _authoredPanels;
    tsl::ordered_map<DidAdorirState, QPointer<QQuickItem>> _panels;
    QVariantMap _authoredButtons;
    tsl::ordered_map<DidAdorirMenuButtons, QPointer<QQuickItem>> _menuButtons;
    QList<UIWeather*> _uiWeathers;
    QPointer<QQuickItem> _overlay;
    QPointer<QQuickItem> _screenGroup;
    QPointer<QQuickItem> _tmpDidAdorirVersion;
    QPointer<QQuickItem> _tmpGopMoney;
    QPointer<QQuickItem> _tmpBattery;
    QPointer<Engine::FilledImage> _batteryFill;
    QPointer<UI::UILineDrawer> _loadingLine;
    QList<QColor> _loadingArraySO;
    QPointer<ShowMessageTrigger> _messageTrigger;
    QPointer<QQuickItem> _moneyInput;
    QString _didAdorirUncharged;
    QString _currency;
    QString _moneyEnterError;
    QString _operationSuccessful;
    QString _noMoney;
    QPointer<Audio::SoundPlayer> _turnOnSound;
};

} // namespace tamzo::Gameplay
