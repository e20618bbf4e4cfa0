#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/activities/quests/QuestReward.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/config/QuestsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>

namespace tamzo::Animations {
class PanelAnimator;
}
namespace tamzo::Analytics {
class FirebaseAnalyticsSender;
}
namespace tamzo::UI {
class TextWriter;
}

namespace tamzo::Gameplay {

class ShowMessageTrigger;

/// The quest panel of a fraction: who asks, what for and what it pays, and the one button that starts,
/// refuses or completes the quest (or claims it, once another fraction's story has been finished).
/// The game's clock stands still while it is open.
class Quest : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/simulation/actions/triggers/ShowMessageTrigger.h")
    Q_MOC_INCLUDE("game/ui/analytics/FirebaseAnalyticsSender.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_MOC_INCLUDE("game/ui/widgets/TextWriter.h")
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* messageTrigger MEMBER _messageTrigger REQUIRED)
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(QQuickItem* clientImage MEMBER _clientImage REQUIRED)
    Q_PROPERTY(QQuickItem* objectiveImage MEMBER _objectiveImage REQUIRED)
    Q_PROPERTY(QQuickItem* questNameTmp MEMBER _questNameTmp REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::QuestReward* moneyReward MEMBER _moneyReward REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::QuestReward* reputationReward MEMBER _reputationReward REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::QuestReward* experianceReward MEMBER _experianceReward REQUIRED)
    Q_PROPERTY(tamzo::UI::TextWriter* descriptionWriter MEMBER _descriptionWriter REQUIRED)
    Q_PROPERTY(QQuickItem* objectiveTmp MEMBER _objectiveTmp REQUIRED)
    /// [0] the colour of starting or taking, [1] of refusing.
    Q_PROPERTY(QList<QColor> positiveNegativeColors MEMBER _positiveNegativeColors REQUIRED)
    Q_PROPERTY(QQuickItem* startTaskButton MEMBER _startTaskButton REQUIRED)
    Q_PROPERTY(QString mainObjective MEMBER _mainObjective REQUIRED)
    Q_PROPERTY(QString startTask MEMBER _startTask REQUIRED)
    Q_PROPERTY(QString refuseTask MEMBER _refuseTask REQUIRED)
    Q_PROPERTY(QString getReward MEMBER _getReward REQUIRED)
    Q_PROPERTY(QString noSpace MEMBER _noSpace REQUIRED)
    Q_PROPERTY(QString questStarted MEMBER _questStarted REQUIRED)
    Q_PROPERTY(QString questCompleted MEMBER _questCompleted REQUIRED)
    Q_PROPERTY(QString questRejected MEMBER _questRejected REQUIRED)
    Q_PROPERTY(tamzo::Analytics::FirebaseAnalyticsSender* analyticsSender MEMBER _analyticsSender REQUIRED)
    /// The fraction shown last, as its number.
    Q_PROPERTY(int questFraction READ QuestFractionValue NOTIFY questChanged)

public:
    using Reward = QuestReward;
    using ReputationType = GameData::ReputationSO::ReputationType;
    using QuestType = GameData::QuestSO::QuestType;

    /// Minutes to wait after a quest ends before the next may be taken.
    static constexpr int RELOAD_MINUTES = 1440;

    using Behaviour::Behaviour;
    ~Quest() override;

    void ShowQuest(ReputationType fraction);
    /// The take buttons pass their fraction as its number.
    Q_INVOKABLE void ShowQuest(int fraction);
    Q_INVOKABLE void ShowCurrentQuest();
    Q_INVOKABLE void GetRewardOrStartQuest();
    Q_INVOKABLE void Close();
    void Open(ReputationType fraction, int id, bool isCompleted);

    [[nodiscard]] int QuestFractionValue() const { return static_cast<int>(_questFraction); }
    [[nodiscard]] bool IsOpen() const { return _open; }

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<GameData::ItemsDictSO> _itemsDictSO {this, "itemsDictSO"};
    Engine::Inject<GameData::QuestsDictSO> _questsDictSO {this, "questsDictSO"};

signals:
    void questChanged();

private:
    // The component's own start is the base's; the quest's start below is another thing.
    using Engine::Behaviour::Start;
    [[nodiscard]] QuestsData& Quests() const { return *_save->Player->Quests; }
    [[nodiscard]] std::shared_ptr<GameData::QuestSO> QuestOf(ReputationType fraction) const;
    [[nodiscard]] std::shared_ptr<GameData::QuestSO> ChoosedQuest() const { return QuestOf(_questFraction); }
    [[nodiscard]] bool IsClaimMode(const GameData::QuestSO& quest) const;
    [[nodiscard]] bool QuestRuns() const { return Quests().ActiveType.Value() != QuestType::None; }
    void SetMainButton(const QString& caption, int color);
    void ShowMessage(const QString& reference);
    void Claim();
    void Refuse(const GameData::QuestSO& quest);
    /// False when the bag has no room for what the quest hands over.
    bool Start(const GameData::QuestSO& quest);
    void Complete(const GameData::QuestSO& quest);
    void EndQuest();
    void SendEvent(const std::string& event);

    ReputationType _questFraction = ReputationType::General;
    QuestType _questType = QuestType::None;
    bool _open = false;

    QPointer<ShowMessageTrigger> _messageTrigger;
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<QQuickItem> _clientImage;
    QPointer<QQuickItem> _objectiveImage;
    QPointer<QQuickItem> _questNameTmp;
    QPointer<QuestReward> _moneyReward;
    QPointer<QuestReward> _reputationReward;
    QPointer<QuestReward> _experianceReward;
    QPointer<UI::TextWriter> _descriptionWriter;
    QPointer<QQuickItem> _objectiveTmp;
    QList<QColor> _positiveNegativeColors;
    QPointer<QQuickItem> _startTaskButton;
    QString _mainObjective;
    QString _startTask;
    QString _refuseTask;
    QString _getReward;
    QString _noSpace;
    QString _questStarted;
    QString _questCompleted;
    QString _questRejected;
    QPointer<Analytics::FirebaseAnalyticsSender> _analyticsSender;
};

} // namespace tamzo::Gameplay
