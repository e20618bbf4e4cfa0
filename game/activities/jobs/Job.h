#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/activities/jobs/JobStart.h"
#include "game/model/config/FullJobSO.h"
#include "game/model/config/JobSO.h"
#include "game/model/config/JobsDictSO.h"
#include "game/model/config/StudySO.h"
#include "game/model/save/SlotSave.h"
#include "game/simulation/actions/GameTriggersConstructor.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

namespace tamzo::Gameplay {

class SkillCheck;

/// The jobs screen: a button for every job the character owns, the go-to-work button of the held
/// full-time job, the rings of its visits, deadline and the job reputation, and the search for new jobs.
///
/// Everything it keeps lives in the slot's `Player::JobData`; the buttons' runners are rebuilt at every
/// scene start.
class Job : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    Q_PROPERTY(tamzo::Gameplay::GameTriggersConstructor* goToJob MEMBER _goToJob REQUIRED)
    Q_PROPERTY(tamzo::UI::UIPlayer* uiPlayer MEMBER _uiPlayer)
    Q_PROPERTY(tamzo::Analytics::FirebaseAnalyticsSender* analyticsSender MEMBER _analyticsSender)
    /// Education name to the search button's text when no job is left for it.
    Q_PROPERTY(QVariantMap finishStudyFirst MEMBER _finishStudyFirst REQUIRED)
    Q_PROPERTY(QString jobFoundComment MEMBER _jobFoundComment REQUIRED)
    Q_PROPERTY(QString currency MEMBER _currency REQUIRED)
    Q_PROPERTY(QString level MEMBER _level REQUIRED)
    Q_PROPERTY(QString searchJob MEMBER _searchJob REQUIRED)
    Q_PROPERTY(QString income MEMBER _income REQUIRED)
    Q_PROPERTY(QString fired MEMBER _fired REQUIRED)
    Q_PROPERTY(QString onJobFailed MEMBER _onJobFailed REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::JobStart* jobStart MEMBER _jobStart)
    Q_MOC_INCLUDE("game/simulation/character/SkillCheck.h")
    /// The timing dial every shift is judged by.
    Q_PROPERTY(tamzo::Gameplay::SkillCheck* skillCheck MEMBER _skillCheck)

    // What the screen shows.
    Q_PROPERTY(int visits READ Visits NOTIFY changed)
    Q_PROPERTY(int maxVisits READ MaxVisits NOTIFY changed)
    Q_PROPERTY(int deadline READ Deadline NOTIFY changed)
    Q_PROPERTY(QString activeIncome READ Income NOTIFY changed)
    Q_PROPERTY(int jobsAvaibleCount READ JobsAvaibleCount NOTIFY changed)
    Q_PROPERTY(int reputation READ Reputation NOTIFY changed)
    Q_PROPERTY(int maxReputation READ MaxReputation CONSTANT)
    Q_PROPERTY(bool isWorking READ IsWorking NOTIFY changed)
    Q_PROPERTY(bool deadlineShown READ DeadlineShown NOTIFY changed)
    Q_PROPERTY(float workProgress READ WorkProgress NOTIFY changed)
    Q_PROPERTY(float deadlineProgress READ DeadlineProgress NOTIFY changed)
    Q_PROPERTY(float reputationProgress READ ReputationProgress NOTIFY changed)
    Q_PROPERTY(QString searchText READ SearchText NOTIFY changed)
    Q_PROPERTY(bool searchInteractable READ SearchInteractable NOTIFY changed)
    /// The owned jobs' buttons in the order they stand, each `{type, label, fill, bold, color}`.
    Q_PROPERTY(QVariantList fullJobs READ FullJobs NOTIFY buttonsChanged)
    Q_PROPERTY(QVariantList partJobs READ PartJobs NOTIFY buttonsChanged)

public:
    using FullJobType = GameData::FullJobSO::FullJobType;
    using JobType = GameData::JobSO::JobType;

    enum class JobProgressType
    {
        Work = 0,
        Deadline = 1,
        Reputation = 2,
    };
    Q_ENUM(JobProgressType)

    /// One owned job's button: its runner, caption and level fill.
    struct JobButton
    {
        std::unique_ptr<GameTriggersConstructor> Constructor;
        QString Label;
        QColor Color;
        float LevelingFill = 0.0F;
        bool Bold = false;
        int SiblingIndex = 0;
    };

    explicit Job(QObject* parent = nullptr);
    ~Job() override;

    void Initialize() override;
    /// Finds one job the character is educated enough for.
    Q_INVOKABLE void AddRandomJob();
    /// A part-time job's button: one shift.
    Q_INVOKABLE void WorkShift(int partJobType);
    /// A part-time job's button held down (true) or let go: the shift's effect previewed.
    Q_INVOKABLE void PreviewShift(int partJobType, bool state);
    /// A full-time job's button: its contract.
    Q_INVOKABLE void OpenContract(int fullJobType);

    [[nodiscard]] int Visits() const;
    [[nodiscard]] int MaxVisits() const;
    [[nodiscard]] int Deadline() const;
    [[nodiscard]] QString Income() const;
    [[nodiscard]] int JobsAvaibleCount() const;
    [[nodiscard]] int Reputation() const;
    [[nodiscard]] static int MaxReputation() { return JobData::MAX_REPUTATION; }
    [[nodiscard]] bool IsWorking() const;
    [[nodiscard]] bool DeadlineShown() const { return _deadlineShown; }
    [[nodiscard]] float WorkProgress() const { return _progress.at(JobProgressType::Work); }
    [[nodiscard]] float DeadlineProgress() const { return _progress.at(JobProgressType::Deadline); }
    [[nodiscard]] float ReputationProgress() const { return _progress.at(JobProgressType::Reputation); }
    [[nodiscard]] QString SearchText() const { return _searchText; }
    [[nodiscard]] bool SearchInteractable() const { return _searchInteractable; }
    [[nodiscard]] QVariantList FullJobs() const;
    [[nodiscard]] QVariantList PartJobs() const;

    [[nodiscard]] const tsl::ordered_map<JobType, std::shared_ptr<JobButton>>& PartJobButtons() const
    {
        return _partJobButtons;
    }

    /// The steps of one shift of a job; `salary` 0 leaves the pay out.
    [[nodiscard]] GameTriggersConstructor::Steps BuildShift(
        GameTriggersConstructor* runner, const std::string& jobName, const GameData::JobSO& job, int salary);

signals:
    void changed();
    /// A comment of the character.
    void messageEvent(const QString& text);
    /// The one-time notice that the job reputation raises every salary.
    void reputationConfirmEvent();
    /// A full-time job's button was pressed: open its contract.
    void openContractEvent(int fullJobType);
    void buttonsChanged();

private:
    void Comment(const QString& reference);
    void AddPartJob(JobType type, const std::shared_ptr<JobData::JobLeveling>& leveling);
    void AddFullJob(FullJobType type, const std::shared_ptr<JobData::JobLeveling>& leveling);
    void OnPartLevel(JobType type, int level);
    void OnFullLevel(FullJobType type, int level);
    [[nodiscard]] QString Label(const GameData::JobSO& job, int salary, int level) const;
    template <typename Type>
    static void Place(const tsl::ordered_map<Type, std::shared_ptr<JobButton>>& buttons,
        std::vector<Type>& order, Type type);
    template <typename Type>
    static void Renumber(
        const tsl::ordered_map<Type, std::shared_ptr<JobButton>>& buttons, std::vector<Type>& order);
    template <typename Type>
    static QVariantList Describe(
        const tsl::ordered_map<Type, std::shared_ptr<JobButton>>& buttons, const std::vector<Type>& order);
    void UpdateSearchButton();
    /// Writes every button's caption again, in the language now chosen.
    void RefreshLabels();
    void OnDayChanged(int day);
    void OnIsWorking(bool working);
    void OnVisits(int visits);
    void OnDeadline(int deadline);
    void OnReputation(int reputation);
    void OnSalaryBonus(int bonus);
    [[nodiscard]] const GameData::FullJobSO* ActiveJobSO() const;
    void SetProgress(JobProgressType type, float value);

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<const GameData::JobsDictSO> _jobsDict {this, "jobsDict"};
    tsl::ordered_map<FullJobType, std::shared_ptr<JobButton>> _fullJobButtons;
    tsl::ordered_map<JobType, std::shared_ptr<JobButton>> _partJobButtons;
    QPointer<UI::UIPlayer> _uiPlayer;
    QPointer<GameTriggersConstructor> _goToJob;
    QPointer<JobStart> _jobStart;
    QPointer<SkillCheck> _skillCheck;
    /// The buttons of each kind in the order they stand under their heading.
    std::vector<FullJobType> _fullOrder;
    std::vector<JobType> _partOrder;
    QPointer<Analytics::FirebaseAnalyticsSender> _analyticsSender;
    QVariantMap _finishStudyFirst;
    QString _jobFoundComment;
    QString _currency;
    QString _level;
    QString _searchJob;
    QString _income;
    QString _fired;
    QString _onJobFailed;

    tsl::ordered_map<JobProgressType, float> _progress {{JobProgressType::Work, 0.0F},
        {JobProgressType::Deadline, 0.0F}, {JobProgressType::Reputation, 0.0F}};
    bool _deadlineShown = false;
    QString _searchText;
    bool _searchInteractable = true;
    bool _initialized = false;
    bool _incomeDue = false;
    Engine::Subscription _localeSubscription;
};

} // namespace tamzo::Gameplay
