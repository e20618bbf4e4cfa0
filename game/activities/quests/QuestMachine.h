#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "engine/scene/State.h"
#include "engine/scene/StateMachine.h"
#include "game/activities/inventory/ChooseConfig.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/config/QuestsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/simulation/actions/GameTriggersConstructor.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <tsl/ordered_map.h>

#include <functional>

namespace tamzo::Audio {
class SoundPlayer;
}
namespace tamzo::Engine {
class FilledImage;
}
namespace tamzo::UI {
class UIDamagedEffect;
}

namespace tamzo::Gameplay {

class CharacterInventory;
class OpenConfirmActionTrigger;
class Searching;
class ShowMessageTrigger;

/// The quests screen: what the running quest asks for and the button that does it, the progress ring,
/// and the status line that tells which quest runs or how long until the next one may be taken.
///
/// One state per kind of quest; entering a state builds the do-quest sequence of that kind, so a loaded
/// game re-enters the running quest's state and gets its button back.
class QuestMachine : public Engine::StateMachine<GameData::QuestSO::QuestType>,
                     public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("engine/scene/FilledImage.h")
    Q_MOC_INCLUDE("game/activities/inventory/CharacterInventory.h")
    Q_MOC_INCLUDE("game/activities/searching/Searching.h")
    Q_MOC_INCLUDE("game/simulation/actions/triggers/OpenConfirmActionTrigger.h")
    Q_MOC_INCLUDE("game/simulation/actions/triggers/ShowMessageTrigger.h")
    Q_MOC_INCLUDE("game/ui/audio/SoundPlayer.h")
    Q_MOC_INCLUDE("game/ui/effects/UIDamagedEffect.h")
    Q_PROPERTY(QQuickItem* questStatusTmp MEMBER _questStatusTmp REQUIRED)
    /// The bag that item quests open to take what they ask for.
    Q_PROPERTY(tamzo::Gameplay::CharacterInventory* inventory MEMBER _inventory REQUIRED)
    /// The street games, whose bins hide the item a search quest asks for while it runs.
    Q_PROPERTY(tamzo::Gameplay::Searching* searching MEMBER _searching REQUIRED)
    /// Shown only while no quest runs.
    Q_PROPERTY(QQuickItem* questsMiniCategory MEMBER _questsMiniCategory REQUIRED)
    /// Fraction name to its quest-taking button.
    Q_PROPERTY(QVariantMap takeQuestButtons READ TakeQuestButtons WRITE SetTakeQuestButtons REQUIRED)
    Q_PROPERTY(
        tamzo::Gameplay::GameTriggersConstructor* doQuestConstructor MEMBER _doQuestConstructor REQUIRED)
    Q_PROPERTY(
        tamzo::Gameplay::GameTriggersConstructor* noMoneyConstructor MEMBER _noMoneyConstructor REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::GameTriggersConstructor* noBottlesConstructor MEMBER _noBottlesConstructor)
    Q_PROPERTY(tamzo::Gameplay::GameTriggersConstructor* itemNotFitConstructor MEMBER _itemNotFitConstructor
            REQUIRED)
    Q_PROPERTY(QString chooseItem MEMBER _chooseItem REQUIRED)
    Q_PROPERTY(QString untilNewQuest MEMBER _untilNewQuest REQUIRED)
    Q_PROPERTY(QString hourTime MEMBER _hourTime REQUIRED)
    Q_PROPERTY(QString minTime MEMBER _minTime REQUIRED)
    Q_PROPERTY(QString questProgress MEMBER _questProgress REQUIRED)
    Q_PROPERTY(QString newQuestAvailable MEMBER _newQuestAvailable REQUIRED)
    Q_PROPERTY(QString allQuestsCompleted MEMBER _allQuestsCompleted REQUIRED)
    Q_PROPERTY(QQuickItem* doQuestButton MEMBER _doQuestButton REQUIRED)
    Q_PROPERTY(QQuickItem* currentQuestButton MEMBER _currentQuestButton REQUIRED)
    /// The progress ring; its caption is `progressTmp`.
    Q_PROPERTY(tamzo::Engine::FilledImage* progress MEMBER _progress REQUIRED)
    Q_PROPERTY(QQuickItem* progressTmp MEMBER _progressTmp REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* soundPlayer MEMBER _soundPlayer REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* messageTrigger MEMBER _messageTrigger REQUIRED)
    Q_PROPERTY(tamzo::UI::UIDamagedEffect* damagedEffect MEMBER _damagedEffect REQUIRED)
    Q_PROPERTY(
        tamzo::Gameplay::OpenConfirmActionTrigger* confirmActionTrigger MEMBER _confirmActionTrigger REQUIRED)
    Q_PROPERTY(int state READ GetCurrentStateValue NOTIFY stateChanged)

public:
    using QuestType = GameData::QuestSO::QuestType;
    using ReputationType = GameData::ReputationSO::ReputationType;

    /// Damage of a lost attack, drawn between the two.
    static constexpr float ATTACK_DAMAGE_MIN = -20.0F;
    static constexpr float ATTACK_DAMAGE_MAX = -40.0F;
    /// What each press of a money quest pays.
    static constexpr int MONEY_STEP = 500;

    class NoneState : public Engine::State<QuestMachine, QuestType>
    {
    public:
        using State::State;
    };
    class GiveMoneyState : public Engine::State<QuestMachine, QuestType>
    {
    public:
        using State::State;
        void OnEnter() override;
    };
    class GiveItemState : public Engine::State<QuestMachine, QuestType>
    {
    public:
        using State::State;
        void OnEnter() override;
    };
    class GiveAnyItemState : public Engine::State<QuestMachine, QuestType>
    {
    public:
        using State::State;
        void OnEnter() override;
    };
    class AttackSomeoneState : public Engine::State<QuestMachine, QuestType>
    {
    public:
        using State::State;
        void OnEnter() override;
        void OnExit() override;
        void OnAttackFailed();

    private:
        QMetaObject::Connection _failed;
    };
    class SearchForItemState : public Engine::State<QuestMachine, QuestType>
    {
    public:
        using State::State;
        void OnEnter() override;
        void OnExit() override;
    };
    class GetRewardState : public Engine::State<QuestMachine, QuestType>
    {
    public:
        using State::State;
        void OnEnter() override;
    };

    explicit QuestMachine(QObject* parent = nullptr);
    ~QuestMachine() override;

    void Initialize() override;

    // Called by the quest record's subscriptions (see `Reputation`).
    void OnReloadHoursChanged(int value);
    void OnProgressChanged(int progress);
    void OnTimeElapsed(int minutes);

    /// The steps that take the required item of the running item quest.
    [[nodiscard]] GameTriggersConstructor::Steps GetGiveItemSequence();
    /// The answer yes of the reward quest's confirmation: marks its fraction as the one that was helped.
    Q_INVOKABLE void OnConfrimAction();

    /// A chosen item handed to the running item quest: taken when it is the required one.
    void GiveRequiredItem(const ChooseConfig::Item& item);
    /// A chosen item handed to the running any-item quest: taken whole when it fits, else refused.
    void GiveAnyItem(const ChooseConfig::Item& item);
    /// The request the do-quest run opens the bag with, for the chooser of the current kind.
    [[nodiscard]] const std::shared_ptr<ChooseConfig>& ChooseRequest() const { return _chooseConfig; }

    /// The running quest; none while no quest runs or when its fraction has none left.
    [[nodiscard]] std::shared_ptr<GameData::QuestSO> ActiveQuest() const;
    /// The fraction's current quest; none when every quest of it is done.
    [[nodiscard]] std::shared_ptr<GameData::QuestSO> CurrentQuest(ReputationType fraction) const;
    [[nodiscard]] bool HasQuestsLeft(ReputationType fraction) const;
    [[nodiscard]] QColor FractionColor(ReputationType fraction) const;

    [[nodiscard]] QVariantMap TakeQuestButtons() const { return _authoredButtons; }
    void SetTakeQuestButtons(const QVariantMap& buttons);

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<GameData::QuestsDictSO> _questDictSO {this, "questDictSO"};
    Engine::Inject<GameData::ItemsDictSO> _itemsDictSO {this, "itemsDictSO"};

signals:
    void stateChanged();

protected:
    bool OnAnyStateEnter() override;

private:
    [[nodiscard]] Player& GetPlayer() const { return *_save->Player; }
    [[nodiscard]] QuestsData& Quests() const { return *_save->Player->Quests; }
    void ResetLayout();
    void UpdateStatus();
    void SetDoQuestSequence(GameTriggersConstructor::Steps steps);
    /// A chooser request with the header's text and the choice's handler, replacing the last one.
    void PrepareChooser(std::function<void(const ChooseConfig::Item&)> onChoosed);
    /// The step that opens the bag with the current request.
    [[nodiscard]] std::shared_ptr<Constructable> MakeChooseStep();
    void OnAttackFailed();

    Engine::Subscription _localeChanged;
    /// The handlers of the current chooser request.
    Engine::Lifetime _chooser;
    std::shared_ptr<ChooseConfig> _chooseConfig = std::make_shared<ChooseConfig>();

    QPointer<QQuickItem> _questStatusTmp;
    QPointer<CharacterInventory> _inventory;
    QPointer<Searching> _searching;
    QPointer<QQuickItem> _questsMiniCategory;
    QVariantMap _authoredButtons;
    tsl::ordered_map<ReputationType, QPointer<QQuickItem>> _takeQuestButtons;
    QPointer<GameTriggersConstructor> _doQuestConstructor;
    QPointer<GameTriggersConstructor> _noMoneyConstructor;
    QPointer<GameTriggersConstructor> _noBottlesConstructor;
    QPointer<GameTriggersConstructor> _itemNotFitConstructor;
    QString _chooseItem;
    QString _untilNewQuest;
    QString _hourTime;
    QString _minTime;
    QString _questProgress;
    QString _newQuestAvailable;
    QString _allQuestsCompleted;
    QPointer<QQuickItem> _doQuestButton;
    QPointer<QQuickItem> _currentQuestButton;
    QPointer<Engine::FilledImage> _progress;
    QPointer<QQuickItem> _progressTmp;
    QPointer<Audio::SoundPlayer> _soundPlayer;
    QPointer<ShowMessageTrigger> _messageTrigger;
    QPointer<UI::UIDamagedEffect> _damagedEffect;
    QPointer<OpenConfirmActionTrigger> _confirmActionTrigger;
};

} // namespace tamzo::Gameplay
