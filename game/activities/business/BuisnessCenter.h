/*
 * Declares the panel as a QML type whose content comes from the scene and whose rules are in code.
 * Three authored maps drive it: one lists the actions of each state, one gives each action its
 * button and answer, one gives each face its picture. All three are keyed by enumerator names, so
 * the enums below are part of the contract with the scene. `_state` and `_shownActions` carry the
 * dialogue from one click to the next: the state picks the row, and the row gives a button index
 * its meaning. Money and unlocks are held in the injected saves, not here.
 */
#pragma once

#include "engine/core/Reactive.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/activities/business/ButtonInfo.h"
#include "game/activities/business/ReputationInvest.h"
#include "game/model/config/ReputationsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/save/UserData.h"
#include "game/model/world/PanelsHandler.h"
#include "game/ui/effects/UIOneShotEffect.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <tsl/ordered_map.h>

#include <vector>

namespace tamzo::Animations {
// Forward declarations are enough for the QPointer members. The code generated by moc needs the
// full types, which the Q_MOC_INCLUDE lines in the class supply; a new property of a
// forward-declared type needs such a line too.
class PanelAnimator;
}
namespace tamzo::Analytics {
class FirebaseAnalyticsSender;
}
namespace tamzo::Audio {
class SoundPlayer;
}
namespace tamzo::Gameplay {
class OpenConfirmActionTrigger;
}

namespace tamzo::UI {

class TextWriter;
class UITextButton;

/// The business centre: a dialogue with the assistant, who registers the character as a sole proprietor
/// (which opens the businesses), sells fraction reputation, opens the phone bank's daily interest and
/// moves the savings put by in the menu into the phone account. Everything is paid from the phone
/// account.
class BuisnessCenter : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("game/simulation/actions/triggers/OpenConfirmActionTrigger.h")
    Q_MOC_INCLUDE("game/ui/analytics/FirebaseAnalyticsSender.h")
    Q_MOC_INCLUDE("game/ui/audio/SoundPlayer.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_MOC_INCLUDE("game/ui/widgets/TextWriter.h")
    Q_MOC_INCLUDE("game/ui/widgets/UITextButton.h")
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    /// Action name to its button and answer.
    Q_PROPERTY(QVariantMap actionsInfo READ ActionsInfo WRITE SetActionsInfo REQUIRED)
    /// State name to the names of the actions it offers, in button order.
    Q_PROPERTY(QVariantMap statesActions READ StatesActions WRITE SetStatesActions REQUIRED)
    /// Face name to its picture.
    Q_PROPERTY(QVariantMap assistantSprites READ AssistantSprites WRITE SetAssistantSprites REQUIRED)
    /// The row of buttons; button i calls `OnActionClicked(i)`.
    Q_PROPERTY(QList<tamzo::UI::UITextButton*> actionButtons MEMBER _actionButtons REQUIRED)
    Q_PROPERTY(tamzo::UI::TextWriter* textWriter MEMBER _textWriter REQUIRED)
    /// The assistant's picture (anything with a `source`).
    Q_PROPERTY(QQuickItem* assistant MEMBER _assistant REQUIRED)
    Q_PROPERTY(QString currency MEMBER _currency REQUIRED)
    Q_PROPERTY(QString reputation MEMBER _reputation REQUIRED)
    Q_PROPERTY(QString welcome MEMBER _welcome REQUIRED)
    Q_PROPERTY(QString investAbout MEMBER _investAbout REQUIRED)
    Q_PROPERTY(QString gopniksMaxReputation MEMBER _gopniksMaxReputation REQUIRED)
    Q_PROPERTY(QString homelessMaxReputation MEMBER _homelessMaxReputation REQUIRED)
    Q_PROPERTY(QString noMoney MEMBER _noMoney REQUIRED)
    Q_PROPERTY(QString noBankMoney MEMBER _noBankMoney REQUIRED)
    Q_PROPERTY(QString stopJoking MEMBER _stopJoking REQUIRED)
    Q_PROPERTY(QString soleProprietorStatus MEMBER _soleProprietorStatus REQUIRED)
    Q_PROPERTY(QString soleProprietorCongratulations MEMBER _soleProprietorCongratulations)
    /// The sum moved from the savings, the price of the bank's interest and of the registration.
    Q_PROPERTY(int takeMoneyFromBank MEMBER _takeMoneyFromBank REQUIRED)
    Q_PROPERTY(int investPayment MEMBER _investPayment REQUIRED)
    Q_PROPERTY(int openBuisness MEMBER _openBuisness REQUIRED)
    Q_PROPERTY(tamzo::UI::ReputationInvest* withBums MEMBER _withBums REQUIRED)
    Q_PROPERTY(tamzo::UI::ReputationInvest* withBumsMore MEMBER _withBumsMore REQUIRED)
    Q_PROPERTY(tamzo::UI::ReputationInvest* withGopniks MEMBER _withGopniks REQUIRED)
    Q_PROPERTY(tamzo::UI::ReputationInvest* withGopniksMore MEMBER _withGopniksMore REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* buyedSound MEMBER _buyedSound REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::OpenConfirmActionTrigger* confirmOpenSoleProprietor MEMBER
            _confirmOpenSoleProprietor REQUIRED)
    Q_PROPERTY(
        tamzo::Gameplay::OpenConfirmActionTrigger* newSoleProprietor MEMBER _newSoleProprietor REQUIRED)
    Q_PROPERTY(tamzo::Analytics::FirebaseAnalyticsSender* analyticsSender MEMBER _analyticsSender REQUIRED)
    // The figures the scene's texts name.
    Q_PROPERTY(QString OpenBuisnessStr READ OpenBuisnessStr NOTIFY figuresChanged)
    Q_PROPERTY(QString InvestPaymentStr READ InvestPaymentStr NOTIFY figuresChanged)
    Q_PROPERTY(QString TakeMoneyFromBankStr READ TakeMoneyFromBankStr NOTIFY figuresChanged)
    Q_PROPERTY(QString WithBumsStr READ WithBumsStr NOTIFY figuresChanged)
    Q_PROPERTY(QString WithBumsMoreStr READ WithBumsMoreStr NOTIFY figuresChanged)
    Q_PROPERTY(QString WithGopniksStr READ WithGopniksStr NOTIFY figuresChanged)
    Q_PROPERTY(QString WithGopniksMoreStr READ WithGopniksMoreStr NOTIFY figuresChanged)
    Q_PROPERTY(QString BankMoneyStr READ BankMoneyStr NOTIFY figuresChanged)
    Q_PROPERTY(QString ReputationStr READ ReputationStr NOTIFY figuresChanged)
    Q_PROPERTY(QString InvestProcentageReciveStr READ InvestProcentageReciveStr NOTIFY figuresChanged)
    /// The dialogue's state, by number, for the scene.
    Q_PROPERTY(int state READ StateValue NOTIFY stateChanged)

public:
    // Scenes use the names as keys of `statesActions` and see the numbers through the `state`
    // property, so neither can be changed here alone.
    enum class State
    {
        Main = 0,
        IncreaseReputation = 1,
        DidAdorirInvestStart = 2,
        DidAdorirInvestPay = 3,
        TakeMoneyFromBank = 4,
        OpenBuisnessPay = 5,
    };
    Q_ENUM(State)

    enum class ActionType
    {
        // Values 0 to 3 lead into a further state, 9 goes on from the investment's introduction to
        // its payment, and 10 leaves the state as it is. The others buy something or move the
        // savings.
        OpenBuisness = 0,
        IncreaseReputation = 1,
        InvestMoney = 2,
        TakeMoneyFromBank = 3,
        OpenBuisnessPay = 4,
        IncreaseReputationBums = 5,
        IncreaseReputationBumsMore = 6,
        IncreaseReputationGopniks = 7,
        IncreaseReputationGopniksMore = 8,
        InvestYes = 9,
        InvestAbout = 10,
        InvestPay = 11,
        TakeMoneyFromBankTake = 12,
    };
    Q_ENUM(ActionType)

    enum class AssistantState
    {
        // ButtonInfo names a face as text, which is matched against these enumerators when an
        // action is answered.
        Casual = 0,
        Happy = 1,
        Thinking = 2,
    };
    Q_ENUM(AssistantState)

    using ButtonInfo = UI::ButtonInfo;
    using ReputationInvest = UI::ReputationInvest;
    using ReputationType = GameData::ReputationSO::ReputationType;

    /// Minutes before the savings can be drawn on again.
    static constexpr int BANK_MONEY_RELOAD = 1440;
    /// Presses of "tell me more" that the assistant answers before she has had enough.
    static constexpr int SAME_ANSWER_LIMIT = 4;

    explicit BuisnessCenter(QObject* parent = nullptr);
    ~BuisnessCenter() override;

    void Initialize() override;

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void OnBackClicked();
    // `index` is a position in the row now shown, not an ActionType value. An index outside the
    // row is ignored.
    Q_INVOKABLE void OnActionClicked(int index);
    Q_INVOKABLE void OnNewSoleProprietorConfirmAction(bool answer);

    [[nodiscard]] State GetState() const { return _state.Value(); }
    // A plain int lets the scene compare states by number; it changes together with
    // `stateChanged`.
    [[nodiscard]] int StateValue() const { return static_cast<int>(_state.Value()); }
    /// The actions of the button row now, in order.
    [[nodiscard]] const std::vector<ActionType>& Actions() const { return _shownActions; }

    [[nodiscard]] QString OpenBuisnessStr() const;
    [[nodiscard]] QString InvestPaymentStr() const;
    [[nodiscard]] QString TakeMoneyFromBankStr() const;
    // The offer is read on each call, so a changed price or amount shows the next time the text is
    // read.
    [[nodiscard]] QString WithBumsStr() const { return OfferStr(_withBums); }
    [[nodiscard]] QString WithBumsMoreStr() const { return OfferStr(_withBumsMore); }
    [[nodiscard]] QString WithGopniksStr() const { return OfferStr(_withGopniks); }
    [[nodiscard]] QString WithGopniksMoreStr() const { return OfferStr(_withGopniksMore); }
    [[nodiscard]] QString BankMoneyStr() const;
    [[nodiscard]] QString ReputationStr() const;
    [[nodiscard]] QString InvestProcentageReciveStr() const;

    // Returns the map as written, including names that the parsed table left out.
    [[nodiscard]] QVariantMap ActionsInfo() const { return _authoredActions; }
    void SetActionsInfo(const QVariantMap& info);
    [[nodiscard]] QVariantMap StatesActions() const { return _authoredStates; }
    void SetStatesActions(const QVariantMap& states);
    [[nodiscard]] QVariantMap AssistantSprites() const { return _authoredSprites; }
    void SetAssistantSprites(const QVariantMap& sprites);

    // These have to be injected before Initialize runs, which subscribes through the first two.
    // The others are used when the panel opens or closes and when something is bought.
    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<Save::UserData> _userSave {this, "userSave"};
    Engine::Inject<UIOneShotEffect> _uiEffectsPlayer {this, "uiEffectsPlayer"};
    Engine::Inject<Gameplay::PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<const GameData::ReputationsDictSO> _reputationsDictSO {this, "reputationsDictSO"};

signals:
    void figuresChanged();
    void stateChanged();

private:
    // Goes through the save on every call and keeps no reference of its own, so it can be used
    // only once `_save` is set.
    [[nodiscard]] Gameplay::Player& GetPlayer() const { return *_save->Player; }
    [[nodiscard]] QString OfferStr(const ReputationInvest* offer) const;
    /// The figures above by name, for the texts that name them.
    [[nodiscard]] QVariantMap Figures() const;
    void DrawButtons(State state);
    [[nodiscard]] bool IsActive(ActionType action) const;
    /// Types a line; `reference` is "Table/key" and may name the figures above.
    void Write(const QString& reference);
    void SetFace(AssistantState face);
    void Answer(ActionType action);
    [[nodiscard]] bool CheckPayment(int price);
    void PlayPurchase();
    void SetupSoleProprietor();
    void BuyReputation(ReputationType fraction, const ReputationInvest* offer);
    void TakeMoney();
    void OnTimeElapsed(int minutes);
    /// The figures in the row's labels, in the current language's words.
    void RefreshFigures();

    // Set it last when an action also changes unlocks or waiting times, because its subscriber
    // reads those to draw the buttons.
    Engine::ReactiveProperty<State> _state {State::Main};
    // Counts presses of InvestAbout since the row was last drawn.
    int _sameAnswerCount = 0;
    // The row as last drawn, hidden actions included, which keeps it in step with the button
    // positions.
    std::vector<ActionType> _shownActions;
    // True between the Add and the Pop on the time handler.
    bool _isOpen = false;
    // Kept as a member because the locale callback captures `this`.
    Engine::Subscription _localeChanged;

    QPointer<Animations::PanelAnimator> _panelAnimator;
    QVariantMap _authoredActions;
    // The entries are weak pointers and may turn null when the scene destroys a ButtonInfo, so a
    // found entry still has to be tested.
    tsl::ordered_map<ActionType, QPointer<ButtonInfo>> _actionsInfo;
    QVariantMap _authoredStates;
    // A state missing here is allowed and shows an empty row.
    tsl::ordered_map<State, std::vector<ActionType>> _statesActions;
    QVariantMap _authoredSprites;
    tsl::ordered_map<AssistantState, QUrl> _assistantSprites;
    // Position matters: button i shows action i. Null entries are skipped but still use up their
    // place. These are plain pointers, so the buttons must live as long as the panel uses them.
    QList<UITextButton*> _actionButtons;
    // Must be set before the first line is written, which Open already does.
    QPointer<TextWriter> _textWriter;
    QPointer<QQuickItem> _assistant;
    // This and `_reputation` are text references, not finished words. They are looked up each time
    // a figure is built, so after a language change it is enough to read the figures again.
    QString _currency;
    QString _reputation;
    // From here on the strings are references for Write, and their texts may contain the names
    // listed in Figures().
    QString _welcome;
    QString _investAbout;
    QString _gopniksMaxReputation;
    QString _homelessMaxReputation;
    QString _noMoney;
    QString _noBankMoney;
    QString _stopJoking;
    QString _soleProprietorStatus;
    QString _soleProprietorCongratulations;
    // The three sums are meant to be zero or more, as they are compared with a balance and then
    // subtracted from it.
    int _takeMoneyFromBank = 0;
    int _investPayment = 0;
    int _openBuisness = 0;
    // Each offer needs an object of its own: BuyReputation compares addresses to tell the smaller
    // from the larger one. If both properties held the same object, the smaller offer's answer
    // would be given for either button.
    QPointer<ReputationInvest> _withBums;
    QPointer<ReputationInvest> _withBumsMore;
    QPointer<ReputationInvest> _withGopniks;
    QPointer<ReputationInvest> _withGopniksMore;
    // May be null, in which case a purchase shows its effect without a sound.
    QPointer<Audio::SoundPlayer> _buyedSound;
    // Triggered on a first registration, once the price has been taken.
    QPointer<Gameplay::OpenConfirmActionTrigger> _confirmOpenSoleProprietor;
    // Triggered instead when the character is already registered, before any money moves.
    QPointer<Gameplay::OpenConfirmActionTrigger> _newSoleProprietor;
    // May be null; the savings are then moved without an event being sent.
    QPointer<Analytics::FirebaseAnalyticsSender> _analyticsSender;
};

} // namespace tamzo::UI
