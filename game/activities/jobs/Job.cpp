/*
 * Keeps a button for each owned job in step with the saved player data and pays out the work done
 * on them. Initialize subscribes to the save's job data, and from then on most work is a reaction:
 * a level, visit, deadline, reputation or bonus changes in the save, and its handler recalculates
 * captions, pay and progress. Part-time buttons carry a runner with the steps of a shift, while
 * the full-time contract in hand runs on the shared go-to-work runner and is paid once its visits
 * are complete. Button maps hold the content and separate order vectors hold the positions, so
 * both must be updated together. The changed and buttonsChanged signals tell QML to read the
 * properties again.
 */
#include "game/activities/jobs/Job.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneLog.h"
#include "framework/localization/LocalizationManager.h"
#include "game/model/character/Saturating.h"
#include "game/model/character/WriteData.h"
#include "game/model/config/WriteSO.h"
#include "game/simulation/actions/steps/AddAttributesConstructable.h"
#include "game/simulation/actions/steps/AnalyticsSenderConstructable.h"
#include "game/simulation/actions/steps/JobExperianceConstructable.h"
#include "game/simulation/actions/steps/MoneyOperationsConstructable.h"
#include "game/simulation/actions/steps/TimeSpendConstructable.h"
#include "game/simulation/actions/steps/UpdateCharacterPropertyConstructable.h"
#include "game/simulation/character/SkillCheck.h"
#include "game/simulation/character/SkillCheckConstructable.h"
#include "game/ui/widgets/Texts.h"

#include <QMetaEnum>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace tamzo::Gameplay {

namespace {

using Texts = tamzo::Localization::LocalizationManager;
using Property = UpdateCharacterPropertyConstructable::Property;
using Operation = UpdateCharacterPropertyConstructable::Operation;

// valueToKey returns null for a number the enum does not declare, and building a std::string from
// null is undefined, so such a value is named by its number: 42 becomes "42".
template <typename E> std::string EnumName(E value)
{
    const char* key = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
    return key != nullptr ? std::string(key) : std::to_string(static_cast<int>(value));
}

int LevelCount(const GameData::JobSO& job)
{
    return static_cast<int>(job.Levels.size());
}

// Experience as a share of what the current level requires: 30 of 120 gives 0.25. A level outside
// the table, such as 3 in a job with levels 0 to 2, gives an empty fill, and so does a requirement
// of zero or less, which must not become the divisor. The result is not clamped.
float LevelingFill(const GameData::JobSO& job, const JobData::JobLeveling& leveling)
{
    const int level = leveling.Level.Value();
    if (level < 0 || level >= LevelCount(job) || job.Levels[level].ExperienceRequired <= 0)
        return 0.0F;
    return static_cast<float>(leveling.Experiance().Value())
        / static_cast<float>(job.Levels[level].ExperienceRequired);
}

} // namespace

Job::Job(QObject* parent)
    : Behaviour(parent)
{ }

Job::~Job()
{
    // The locale callback captures a bare `this` and is registered without an owner, so it has to
    // be removed before the object goes away.
    Texts::UnsubscribeOnLocaleChanged(_localeSubscription);
}

// Walks the saved levels and rewrites just the captions; runners, fills and order stay as they
// are. An owned job without a button or without content is passed over, because AddPartJob and
// AddFullJob make no button for it.
void Job::RefreshLabels()
{
    const auto& data = *_save->Player->Job;
    for (const auto& [type, leveling] : data.PartJobLevels) {
        const auto it = _partJobButtons.find(type);
        const auto job = _jobsDict->PartTime.find(type);
        if (it != _partJobButtons.end() && job != _jobsDict->PartTime.end())
            it->second->Label
                = Label(job->second, data.GetSalary(type, job->second), leveling->Level.Value());
    }
    for (const auto& [type, leveling] : data.FullJobLevels) {
        const auto it = _fullJobButtons.find(type);
        const auto job = _jobsDict->FullTime.find(type);
        if (it != _fullJobButtons.end() && job != _jobsDict->FullTime.end())
            it->second->Label
                = Label(job->second, data.GetSalary(type, job->second), leveling->Level.Value());
    }
    // An active search button has one fixed text. The text of an inactive one depends on the
    // character's education, so UpdateSearchButton has to work it out again.
    if (_searchInteractable)
        _searchText = UI::Text(_searchJob);
    else
        UpdateSearchButton();
    emit buttonsChanged();
    emit changed();
}

void Job::Comment(const QString& reference)
{
    // An empty reference means there is nothing to say, so no empty message is emitted.
    if (reference.isEmpty())
        return;
    emit messageEvent(QString::fromStdString(Texts::GetRandomStringBySpliting(reference.toStdString())));
}

// Collects the steps in the order they are pushed and leaves out those with no effect for this
// job. The skill check comes before experience, reputation and pay. The caller may append more
// steps and must hand the list to the runner itself; here the runner only gets its comment and its
// event connections.
GameTriggersConstructor::Steps Job::BuildShift(
    GameTriggersConstructor* runner, const std::string& jobName, const GameData::JobSO& job, int salary)
{
    GameTriggersConstructor::Steps steps;
    if (!job.Attributes.empty()) {
        auto step = std::make_shared<AddAttributesConstructable>();
        AddAttributesConstructable::Values values;
        for (const auto& [type, value] : job.Attributes)
            values.insert_or_assign(type, value);
        step->Build(runner, values);
        steps.push_back(std::move(step));
    }
    if (job.TimeWaste.x > 0 && job.TimeWaste.y > 0) {
        auto step = std::make_shared<TimeSpendConstructable>();
        step->Build(runner, {job.TimeWaste.x, job.TimeWaste.y});
        steps.push_back(std::move(step));
    }
    if (_skillCheck) {
        // The dial's target is drawn once per build: every shift of this runner aims at the same arc.
        auto step = std::make_shared<SkillCheckConstructable>();
        step->Build(runner, _skillCheck, Engine::Random::Shared().Range(0.3F, 0.5F), 1.0F);
        steps.push_back(std::move(step));
    }
    if (job.PlayerExperiance > 0) {
        auto step = std::make_shared<UpdateCharacterPropertyConstructable>();
        step->Build(
            runner, Property::PlayerExperiance, Operation::Add, static_cast<float>(job.PlayerExperiance));
        steps.push_back(std::move(step));
    }
    if (job.Reputation > 0) {
        auto step = std::make_shared<UpdateCharacterPropertyConstructable>();
        step->Build(runner, Property::JobReputation, Operation::Add, static_cast<float>(job.Reputation));
        steps.push_back(std::move(step));
    }
    // OnIsWorking passes 0 because a full-time job is paid by OnVisits after the whole series of
    // visits, not per shift.
    if (salary > 0) {
        auto step = std::make_shared<MoneyOperationsConstructable>();
        step->Build(runner, salary, nullptr);
        steps.push_back(std::move(step));
    }
    {
        auto step = std::make_shared<AnalyticsSenderConstructable>();
        step->Build(runner, _analyticsSender, "work_clicked",
            AnalyticsSenderConstructable::Parameters {{"job_name", jobName}});
        steps.push_back(std::move(step));
    }
    {
        // A shift clears the count of idle days, from which OnDayChanged works out the daily loss
        // of reputation.
        auto step = std::make_shared<UpdateCharacterPropertyConstructable>();
        step->Build(runner, Property::JobNoWorkDays, Operation::Set, 0.0F);
        steps.push_back(std::move(step));
    }

    // The comment of a finished shift names the job the runner works now; the failure comment is the same
    // for every job. Both are hooked once per runner, however often its steps are rebuilt.
    const QString onWork = QString::fromStdString(job.OnWorkMessage.ToText());
    // The text is kept on the runner and read when the event fires, so the handler connected once
    // still speaks for the latest job.
    runner->setProperty("shiftComment", onWork);
    // The go-to-work runner is rebuilt for every contract. Connecting again each time would repeat
    // the comment once per rebuild.
    if (runner->property("shiftHooked").toBool())
        return steps;
    runner->setProperty("shiftHooked", true);
    connect(runner, &GameTriggersConstructor::completeEvent, this, [this, runner] {
        Comment(runner->property("shiftComment").toString());
        // The salary of a visit that reached the target is told after the shift's own comment.
        if (std::exchange(_incomeDue, false))
            Comment(_income);
    });
    connect(runner, &GameTriggersConstructor::failedEvent, this, [this] { Comment(_onJobFailed); });
    return steps;
}

// Fills the job's own caption template with named values. Levels are stored from 0 and shown from
// 1, so level 0 appears as 1 inside the square brackets.
QString Job::Label(const GameData::JobSO& job, int salary, int level) const
{
    Engine::NamedValues values {
        {"Salary", "(" + std::to_string(salary) + " " + Texts::GetString(_currency.toStdString()) + ")"},
        {"Level", "[" + std::to_string(level + 1) + " " + Texts::GetString(_level.toStdString()) + "]"},
    };
    return QString::fromStdString(
        Texts::GetString(job.ActionButton.ToText(), Engine::FormatArguments {values}));
}

template <typename Type>
void Job::Place(
    const tsl::ordered_map<Type, std::shared_ptr<JobButton>>& buttons, std::vector<Type>& order, Type type)
{
    // Right under the heading while the kind has fewer than two buttons; else in the place of the button
    // whose job is nearest by number (the first of a tie in the buttons' order), which moves down one.
    if (std::find(order.begin(), order.end(), type) != order.end())
        return;
    // Worked example: with order 1, 5, 9 and new type 4, the distances are 3, 1 and 5, so 5 is the
    // nearest. It stands at index 1, and the result is 1, 4, 5, 9. The new type goes before the
    // nearest one even when its number is higher: 6 would also land in front of 5.
    std::size_t at = 0;
    if (order.size() >= 2) {
        int bestDistance = std::numeric_limits<int>::max();
        Type nearest = type;
        for (const auto& [other, button] : buttons) {
            const int distance = std::abs(static_cast<int>(other) - static_cast<int>(type));
            if (distance < bestDistance) {
                bestDistance = distance;
                nearest = other;
            }
        }
        at = static_cast<std::size_t>(std::find(order.begin(), order.end(), nearest) - order.begin());
    }
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(std::min(at, order.size())), type);
    Renumber(buttons, order);
}

// Copies positions from the order vector into the buttons. The index advances even for a type
// without a button, so during Place, when the new button is not in the map yet, its neighbours
// already get their final numbers.
template <typename Type>
void Job::Renumber(
    const tsl::ordered_map<Type, std::shared_ptr<JobButton>>& buttons, std::vector<Type>& order)
{
    int index = 0;
    for (const Type type : order) {
        if (const auto it = buttons.find(type); it != buttons.end())
            it->second->SiblingIndex = index;
        ++index;
    }
}

// Builds the list for QML from the order vector, since the map keeps insertion order instead. A
// type without a button is left out.
template <typename Type>
QVariantList Job::Describe(
    const tsl::ordered_map<Type, std::shared_ptr<JobButton>>& buttons, const std::vector<Type>& order)
{
    QVariantList list;
    for (const Type type : order) {
        const auto it = buttons.find(type);
        if (it == buttons.end())
            continue;
        const JobButton& button = *it->second;
        list.append(QVariantMap {{"type", static_cast<int>(type)},
            {"name", QString::fromStdString(EnumName(type))}, {"label", button.Label},
            {"fill", button.LevelingFill}, {"bold", button.Bold}, {"color", button.Color}});
    }
    return list;
}

QVariantList Job::FullJobs() const
{
    return Describe(_fullJobButtons, _fullOrder);
}

QVariantList Job::PartJobs() const
{
    return Describe(_partJobButtons, _partOrder);
}

// The number comes from QML unchecked; one that matches no owned job finds no button and does
// nothing.
void Job::WorkShift(int partJobType)
{
    if (const auto it = _partJobButtons.find(static_cast<JobType>(partJobType)); it != _partJobButtons.end())
        it->second->Constructor->Trigger();
}

void Job::PreviewShift(int partJobType, bool state)
{
    if (const auto it = _partJobButtons.find(static_cast<JobType>(partJobType)); it != _partJobButtons.end())
        it->second->Constructor->ShowPreAttributes(state);
}

void Job::OpenContract(int fullJobType)
{
    // The signal goes out whether or not a contract screen is set, so QML can react even without
    // one.
    emit openContractEvent(fullJobType);
    if (_jobStart)
        _jobStart->Open(static_cast<FullJobType>(fullJobType));
}

// Serves both jobs already in the save and those added later. When the content lacks the job, the
// fault is reported and no button is made; this is why the other handlers look the button up
// before they use it.
void Job::AddPartJob(JobType type, const std::shared_ptr<JobData::JobLeveling>& leveling)
{
    const auto found = _jobsDict->PartTime.find(type);
    if (found == _jobsDict->PartTime.end()) {
        Engine::SceneLog::Fault(this,
            QStringLiteral("%1: no part-time job '%2' in the content")
                .arg(Engine::SceneLog::Describe(this), QString::fromStdString(EnumName(type))));
        return;
    }
    const GameData::JobSO& job = found->second;
    auto& player = *_save->Player;
    const int salary = player.Job->GetSalary(type, job);
    const int level = leveling->Level.Value();

    auto button = std::make_shared<JobButton>();
    button->Color
        = QColor::fromRgbF(job.ButtonColor.r, job.ButtonColor.g, job.ButtonColor.b, job.ButtonColor.a);
    button->Constructor = std::make_unique<GameTriggersConstructor>();
    auto* runner = button->Constructor.get();
    auto steps = BuildShift(runner, EnumName(type), job, salary);
    // Levels count from 0, so a level equal to the size of the table lies past its end and has no
    // experience left to collect.
    if (level < LevelCount(job)) {
        auto step = std::make_shared<JobExperianceConstructable>();
        // The step receives its own copy of the job data instead of a reference into the content.
        step->Build(
            runner, GameData::JobSO::EXPERIANCE_PER_JOB, std::make_shared<GameData::JobSO>(job), type);
        steps.push_back(std::move(step));
    }
    runner->SetSequence(std::move(steps));
    runner->Initialize(&player, _save->World.get(), _uiPlayer);
    button->Label = Label(job, salary, level);
    button->LevelingFill = LevelingFill(job, *leveling);
    // Must run before the button enters the map. Otherwise the type would be its own nearest
    // neighbour at distance 0, would not be found in the order, and would land at the end.
    Place(_partJobButtons, _partOrder, type);
    _partJobButtons.insert_or_assign(type, button);
    // Place has already numbered the others; this second pass gives the new button its index, now
    // that the map holds it.
    Renumber(_partJobButtons, _partOrder);

    // The first value is skipped because the caption, pay and fill above were just built from the
    // current state.
    leveling->Level.Skip(1).Subscribe(this, [this, type](int value) { OnPartLevel(type, value); });
    leveling->Experiance().Skip(1).Subscribe(this, [this, type, leveling](int) {
        // The job may have been removed since the subscription was made, so the button is looked
        // up each time. Once it is found, at() cannot miss, as a button is made just for types
        // present in the content.
        const auto it = _partJobButtons.find(type);
        if (it != _partJobButtons.end())
            it->second->LevelingFill = LevelingFill(_jobsDict->PartTime.at(type), *leveling);
        emit buttonsChanged();
    });
    emit buttonsChanged();
}

void Job::AddFullJob(FullJobType type, const std::shared_ptr<JobData::JobLeveling>& leveling)
{
    const auto found = _jobsDict->FullTime.find(type);
    if (found == _jobsDict->FullTime.end()) {
        Engine::SceneLog::Fault(this,
            QStringLiteral("%1: no full-time job '%2' in the content")
                .arg(Engine::SceneLog::Describe(this), QString::fromStdString(EnumName(type))));
        return;
    }
    const GameData::FullJobSO& job = found->second;
    const int salary = _save->Player->Job->GetSalary(type, job);
    auto button = std::make_shared<JobButton>();
    button->Color
        = QColor::fromRgbF(job.ButtonColor.r, job.ButtonColor.g, job.ButtonColor.b, job.ButtonColor.a);
    // This runner gets no steps here: pressing a full-time button opens its contract, and the
    // shifts themselves run on _goToJob.
    button->Constructor = std::make_unique<GameTriggersConstructor>();
    button->Label = Label(job, salary, leveling->Level.Value());
    button->LevelingFill = LevelingFill(job, *leveling);
    Place(_fullJobButtons, _fullOrder, type);
    _fullJobButtons.insert_or_assign(type, button);
    Renumber(_fullJobButtons, _fullOrder);

    leveling->Level.Skip(1).Subscribe(this, [this, type](int value) { OnFullLevel(type, value); });
    leveling->Experiance().Skip(1).Subscribe(this, [this, type, leveling](int) {
        const auto it = _fullJobButtons.find(type);
        if (it != _fullJobButtons.end())
            it->second->LevelingFill = LevelingFill(_jobsDict->FullTime.at(type), *leveling);
        emit buttonsChanged();
    });
    emit buttonsChanged();
}

// Updates the existing runner in place instead of rebuilding its steps. OnSalaryBonus also calls
// it with an unchanged level to renew the pay and the caption.
void Job::OnPartLevel(JobType type, int level)
{
    const auto it = _partJobButtons.find(type);
    if (it == _partJobButtons.end())
        return;
    const GameData::JobSO& job = _jobsDict->PartTime.at(type);
    const int salary = _save->Player->Job->GetSalary(type, job);
    auto& button = *it->second;
    if (auto money = button.Constructor->GetConstructable<MoneyOperationsConstructable>())
        money->SetValue(salary);
    button.Label = Label(job, salary, level);
    Engine::Log::Info("new level partJob: " + std::to_string(level));
    // With three levels, numbered 0 to 2, reaching level 2 gives 2 + 1 >= 3: the last level is
    // reached, so shifts stop giving job experience and the caption turns bold.
    if (level + 1 >= LevelCount(job)) {
        if (auto experiance = button.Constructor->GetConstructable<JobExperianceConstructable>()) {
            experiance->SetExperiance(0);
            button.Bold = true;
        }
    }
    emit buttonsChanged();
}

void Job::OnFullLevel(FullJobType type, int level)
{
    const auto it = _fullJobButtons.find(type);
    if (it == _fullJobButtons.end())
        return;
    const GameData::FullJobSO& job = _jobsDict->FullTime.at(type);
    it->second->Label = Label(job, _save->Player->Job->GetSalary(type, job), level);
    Engine::Log::Info("new level fullJob: " + std::to_string(level));
    emit buttonsChanged();
}

// Counts jobs of both kinds that are not owned yet and whose required education is no higher than
// the character's. The comparison relies on the enum values rising with education. QML may read
// the property before the save is injected, hence the 0.
int Job::JobsAvaibleCount() const
{
    if (!_save)
        return 0;
    const auto& player = *_save->Player;
    const auto education = player.Study->Education.Value();
    int count = 0;
    for (const auto& [type, job] : _jobsDict->FullTime) {
        if (!player.Job->FullJobLevels.ContainsKey(type) && job.EducationRequired <= education)
            ++count;
    }
    for (const auto& [type, job] : _jobsDict->PartTime) {
        if (!player.Job->PartJobLevels.ContainsKey(type) && job.EducationRequired <= education)
            ++count;
    }
    return count;
}

// Adds a level record to the save and leaves the button to the Added subscriptions made in
// Initialize. With no suitable job, nothing is added and the search button is switched off at the
// end.
void Job::AddRandomJob()
{
    auto& player = *_save->Player;
    // The entry is added just once; later searches leave the existing one untouched.
    if (!player.Writes.ContainsKey(GameData::WriteSO::WriteType::HowToEarnMoney))
        player.Writes.Add(GameData::WriteSO::WriteType::HowToEarnMoney, std::make_shared<WriteData>());
    Comment(_jobFoundComment);

    const auto education = player.Study->Education.Value();
    std::vector<std::pair<FullJobType, GameData::StudySO::EducationType>> full;
    for (const auto& [type, job] : _jobsDict->FullTime) {
        if (!player.Job->FullJobLevels.ContainsKey(type) && job.EducationRequired <= education)
            full.emplace_back(type, job.EducationRequired);
    }
    std::vector<std::pair<JobType, GameData::StudySO::EducationType>> part;
    for (const auto& [type, job] : _jobsDict->PartTime) {
        if (!player.Job->PartJobLevels.ContainsKey(type) && job.EducationRequired <= education)
            part.emplace_back(type, job.EducationRequired);
    }

    // One of the jobs that ask for the least education among those of the chosen kind.
    const auto pick = [](const auto& jobs) {
        // Needs a non-empty list because it reads the front element; both calls below check this
        // first.
        auto lowest = jobs.front().second;
        for (const auto& [type, required] : jobs)
            lowest = std::min(lowest, required);
        std::vector<decltype(jobs.front().first)> group;
        for (const auto& [type, required] : jobs) {
            if (required == lowest)
                group.push_back(type);
        }
        // The result is used directly as an index, so this relies on Range leaving out its upper
        // bound.
        return group[static_cast<std::size_t>(
            Engine::Random::Shared().Range(0, static_cast<int>(group.size())))];
    };

    const float r = Engine::Random::Shared().Value();
    // An even draw between the kinds that falls back to the other when the drawn one is empty.
    // With 0.3 and no full-time job left, a part-time one is taken; with 0.7 and no part-time job
    // left, a full-time one. If both are empty, neither branch below runs.
    const bool takeFull = r <= 0.5F ? !full.empty() : part.empty();
    if (takeFull && !full.empty())
        player.Job->FullJobLevels.Add(pick(full), std::make_shared<JobData::JobLeveling>());
    else if (!part.empty())
        player.Job->PartJobLevels.Add(pick(part), std::make_shared<JobData::JobLeveling>());
    // Called after the addition, so the count no longer includes the job just found.
    UpdateSearchButton();
}

// Can switch the button off but not on again; that is done by the education subscription in
// Initialize. The name of the current education is the key into _finishStudyFirst, so its keys
// must match the enum names exactly. A missing key yields an empty reference.
void Job::UpdateSearchButton()
{
    if (JobsAvaibleCount() > 0) {
        _searchText = UI::Text(_searchJob);
    } else {
        _searchInteractable = false;
        const QString education = QString::fromStdString(EnumName(_save->Player->Study->Education.Value()));
        _searchText = UI::Text(_finishStudyFirst.value(education).toString());
    }
    emit changed();
}

// Returns null when the active job is not in the content, so callers must check. The pointer
// refers into the content dictionary and is not owned.
const GameData::FullJobSO* Job::ActiveJobSO() const
{
    const auto found = _jobsDict->FullTime.find(_save->Player->Job->ActiveJob.Value());
    return found == _jobsDict->FullTime.end() ? nullptr : &found->second;
}

void Job::SetProgress(JobProgressType type, float value)
{
    // All three keys are present from the field's initializer, which lets the getters use at()
    // before any progress is reported.
    _progress[type] = value;
    emit changed();
}

// A deadline of 0 means no running countdown, so such days cost neither deadline nor reputation.
// On the day the countdown reaches 0 the contract ends, and that day's reputation loss is still
// applied.
void Job::OnDayChanged(int)
{
    auto& job = *_save->Player->Job;
    if (job.Deadline.Value() <= 0)
        return;
    job.Deadline.Set(job.Deadline.Value() - 1);
    if (job.Deadline.Value() <= 0) {
        emit messageEvent(UI::Text(_fired));
        job.IsWorking.Set(false);
    }
    // The loss uses the idle days before this one is counted. Three days in a row without a shift
    // therefore cost 0, 1 and 2 times the daily amount, 3 times in total.
    job.AddReputation(-JobData::MINUS_REPUTATION_PER_DAY * job.NoWorkDays.Value());
    job.NoWorkDays.Set(job.NoWorkDays.Value() + 1);
}

// Prepares the go-to-work runner for the active contract, or empties it when there is none.
// Clearing the deadline also stops the countdown in OnDayChanged.
void Job::OnIsWorking(bool working)
{
    auto& job = *_save->Player->Job;
    const auto* active = ActiveJobSO();
    _deadlineShown = working && active != nullptr && active->Deadline > 0;
    if (!working || active == nullptr) {
        job.Deadline.Set(0);
        if (_goToJob)
            _goToJob->SetSequence({});
        emit changed();
        return;
    }
    const auto type = job.ActiveJob.Value();
    if (_goToJob) {
        auto steps = BuildShift(_goToJob, EnumName(type), *active, 0);
        const auto leveling = job.FullJobLevels.TryGet(type);
        // A job with no level record counts as one with levels still to gain, so it gets the
        // experience step too.
        if (!leveling || leveling.value()->Level.Value() < LevelCount(*active)) {
            auto step = std::make_shared<JobExperianceConstructable>();
            step->Build(_goToJob, GameData::JobSO::EXPERIANCE_PER_JOB,
                std::make_shared<GameData::FullJobSO>(*active), type);
            steps.push_back(std::move(step));
        }
        // The visit is counted as the last step, after the skill check and the rewards. The
        // changed count then reaches OnVisits, which pays when the target is met.
        auto visit = std::make_shared<UpdateCharacterPropertyConstructable>();
        visit->Build(_goToJob, Property::JobVisits, Operation::Add, 1.0F);
        steps.push_back(std::move(visit));
        _goToJob->SetSequence(std::move(steps));
        _goToJob->Initialize(_save->Player.get(), _save->World.get(), _uiPlayer);
    }
    // A new contract starts its full deadline; a scene start keeps the days the saved one has left.
    if (_initialized || job.Deadline.Value() <= 0)
        job.Deadline.Set(active->Deadline);
    emit changed();
}

// Below the target it shows the share done: 3 of 5 visits give 0.6. At the target it starts a new
// round and pays the salary. A job with no visit target is ignored, which also keeps the division
// valid.
void Job::OnVisits(int visits)
{
    const auto* active = ActiveJobSO();
    if (active == nullptr || active->Visits <= 0)
        return;
    auto& job = *_save->Player->Job;
    if (visits < active->Visits) {
        SetProgress(JobProgressType::Work, static_cast<float>(visits) / static_cast<float>(active->Visits));
        return;
    }
    // The reset comes back to this handler with 0 and takes the branch above, which empties the
    // ring; that is why the payout sets no progress itself.
    job.Visits.Set(0);
    job.Deadline.Set(active->Deadline);
    auto& money = _save->Player->Money;
    money.Set(Saturating::Add(money.Value(), job.GetSalary(job.ActiveJob.Value(), *active)));
    // The visit is counted while the runner is still working, so the income comment waits for its
    // completeEvent and follows the shift's own comment. Without a runner there is no such event,
    // and the comment is made at once.
    if (_goToJob)
        _incomeDue = true;
    else
        Comment(_income);
}

// The ring fills as days run out: with 10 days given and 7 left it shows 0.3.
void Job::OnDeadline(int deadline)
{
    const auto* active = ActiveJobSO();
    if (active == nullptr || active->Deadline <= 0)
        return;
    SetProgress(JobProgressType::Deadline,
        static_cast<float>(active->Deadline - deadline) / static_cast<float>(active->Deadline));
}

void Job::OnReputation(int reputation)
{
    SetProgress(JobProgressType::Reputation,
        static_cast<float>(reputation) / static_cast<float>(JobData::MAX_REPUTATION));
    auto& job = *_save->Player->Job;
    // The bonus follows from the reputation and is written just when it differs, as each change
    // makes OnSalaryBonus renew every button.
    if (job.SalaryBonus.Value() != job.CalculatedSalaryBonus())
        job.SalaryBonus.Set(job.CalculatedSalaryBonus());
}

void Job::OnSalaryBonus(int)
{
    auto& job = *_save->Player->Job;
    // The flag is part of the saved job data, so the notice is tied to the character and does not
    // return with each scene.
    if (!job.WasReputationNotificationPoped) {
        emit reputationConfirmEvent();
        job.WasReputationNotificationPoped = true;
    }
    // Passing the current levels reuses the level handlers to recalculate salaries with the new
    // bonus. The go-to-work runner needs no update because it holds no pay step.
    for (const auto& [type, leveling] : job.PartJobLevels)
        OnPartLevel(type, leveling->Level.Value());
    for (const auto& [type, leveling] : job.FullJobLevels)
        OnFullLevel(type, leveling->Level.Value());
}

// Connects the save to the handlers first, then builds buttons for the jobs already owned. The
// order matters in several places: the search button is settled after the education subscription,
// and _initialized is set last.
void Job::Initialize()
{
    auto& player = *_save->Player;
    auto& job = *player.Job;
    _save->World->DayNumber.Skip(1).Subscribe(this, &Job::OnDayChanged);
    job.FullJobLevels.Added.Subscribe(
        this, [this](const auto& added) { AddFullJob(added.Key, added.Value); });
    job.PartJobLevels.Added.Subscribe(
        this, [this](const auto& added) { AddPartJob(added.Key, added.Value); });
    job.FullJobLevels.Removed.Subscribe(this, [this](const auto& removed) {
        _fullJobButtons.erase(removed.Key);
        // The type must leave the order as well as the map, or it would keep an empty position and
        // Place would refuse the job if it were added again.
        std::erase(_fullOrder, removed.Key);
        Renumber(_fullJobButtons, _fullOrder);
        emit buttonsChanged();
    });
    job.PartJobLevels.Removed.Subscribe(this, [this](const auto& removed) {
        _partJobButtons.erase(removed.Key);
        std::erase(_partOrder, removed.Key);
        Renumber(_partJobButtons, _partOrder);
        emit buttonsChanged();
    });
    job.Reputation().Subscribe(this, &Job::OnReputation);
    job.IsWorking.Subscribe(this, &Job::OnIsWorking);
    job.Visits.Subscribe(this, &Job::OnVisits);
    job.Deadline.Subscribe(this, &Job::OnDeadline);
    // New education may open more jobs, so the button is enabled without counting them; the next
    // search settles its state.
    player.Study->Education.Subscribe(this, [this](auto) {
        _searchText = UI::Text(_searchJob);
        _searchInteractable = true;
        emit changed();
    });
    // The saved bonus is skipped so that loading a scene does not raise the one-time notice.
    job.SalaryBonus.Skip(1).Subscribe(this, &Job::OnSalaryBonus);
    for (const auto& [type, leveling] : job.FullJobLevels)
        AddFullJob(type, leveling);
    for (const auto& [type, leveling] : job.PartJobLevels)
        AddPartJob(type, leveling);
    // Has to follow the education subscription, which enables the button regardless of how many
    // jobs are left.
    UpdateSearchButton();
    _localeSubscription = Texts::SubscribeOnLocaleChanged([this](auto) { RefreshLabels(); });
    // Set after the subscriptions, so that the saved IsWorking value they deliver still finds it
    // false and OnIsWorking keeps the remaining days instead of restarting the deadline.
    _initialized = true;
}

// This getter and the ones below answer with zero, false or empty text while no save is injected,
// because QML can read the properties before then.
int Job::Visits() const
{
    return _save ? _save->Player->Job->Visits.Value() : 0;
}
int Job::Deadline() const
{
    return _save ? _save->Player->Job->Deadline.Value() : 0;
}
int Job::Reputation() const
{
    return _save ? _save->Player->Job->Reputation().Value() : 0;
}
bool Job::IsWorking() const
{
    return _save ? _save->Player->Job->IsWorking.Value() : false;
}

int Job::MaxVisits() const
{
    if (!_save)
        return 0;
    const auto* active = ActiveJobSO();
    return active != nullptr ? active->Visits : 0;
}

// Salary of the active contract with its currency, worked out on every read; empty when the active
// job is not in the content.
QString Job::Income() const
{
    if (!_save)
        return {};
    const auto* active = ActiveJobSO();
    if (active == nullptr)
        return {};
    const auto& job = *_save->Player->Job;
    return QString::number(job.GetSalary(job.ActiveJob.Value(), *active)) + " " + UI::Text(_currency);
}

} // namespace tamzo::Gameplay
