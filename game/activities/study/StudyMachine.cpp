/*
 * Turns the saved study progress into what the study screen shows: enrol buttons, action buttons
 * and progress rings. There is one state per study stage; entering it fills the views that belong
 * to that stage, and leaving it hides them all. The three course states also rebuild the step
 * sequences that run when an action is chosen. Views are kept as plain structs and handed out as
 * maps keyed by enum name, with a changed signal after they are filled.
 */
#include "game/activities/study/StudyMachine.h"

#include "engine/core/Rounding.h"
#include "engine/scene/SceneLog.h"
#include "game/activities/map/GoToDestinationConstructable.h"
#include "game/activities/map/Movement.h"
#include "game/simulation/actions/steps/AddAttributesConstructable.h"
#include "game/simulation/actions/steps/ShowMessageConstructable.h"
#include "game/simulation/actions/steps/TimeSpendConstructable.h"
#include "game/ui/widgets/Texts.h"

#include <QMetaEnum>

#include <cmath>

namespace tamzo::Gameplay {

namespace {

using Property = UpdateCharacterPropertyConstructable::Property;
using Operation = UpdateCharacterPropertyConstructable::Operation;

// Rounds a half to the even neighbour, so 2.5 gives "2" and 3.5 gives "4", and prints no decimals.
QString Round(float value)
{
    return QString::number(static_cast<long long>(Engine::RoundToEven(value)));
}

// The result serves as a map key, so renaming an enumerator also changes the key under which its
// entry is found.
template <typename E> QString Name(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

QVariantMap ToMap(const StudyMachine::ButtonView& view)
{
    return {{"visible", view.Visible}, {"interactable", view.Interactable}, {"label", view.Label}};
}

} // namespace

// The table names the saved property each action raises; going to the exam and to its retake raise
// the same one. Its keys also create the action views below, so a new action belongs here first.
StudyMachine::StudyMachine(QObject* parent)
    : StateMachine(parent)
    , _constructorStudyPropertys {
          {StudyAction::GoToStudy, Property::StudyVisits},
          {StudyAction::PrepareForIntermediateWork, Property::StudyPrepareForIntermediateWork},
          {StudyAction::PrepareForLastExam, Property::StudyPrepareForLastExam},
          {StudyAction::GoToExam, Property::StudyGoToLastExam},
          {StudyAction::GoToExamRetake, Property::StudyGoToLastExam},
      }
{
    // The views are created up front because DisableAll and some states only walk existing
    // entries; a level missing here would never get an enrol button.
    for (const auto level : {EducationType::School, EducationType::College, EducationType::University})
        _enroll[level] = {};
    for (const auto& [action, property] : _constructorStudyPropertys)
        _actionViews[action] = {};
    for (const auto kind :
        {ProgressType::General, ProgressType::Visits, ProgressType::Skips, ProgressType::IntermediateWork})
        _progressViews[kind] = {};
    DisableAll();
    Create(StudyStage::None, std::make_unique<NoneState>(*this), std::make_unique<DayBeforeStudyState>(*this),
        std::make_unique<StudyState>(*this), std::make_unique<IntermediateWorkState>(*this),
        std::make_unique<LastExamState>(*this));
}

// Null means no save, no dictionary, or no entry for the course being learned. The states rely on
// this and leave their course views unfilled.
const GameData::StudySO* StudyMachine::LearningStudySO() const
{
    if (!_save || !_studiesDictSO)
        return nullptr;
    const auto found = _studiesDictSO->Studies.find(Data().LearningEducation());
    return found == _studiesDictSO->Studies.end() ? nullptr : &found->second;
}

// Hides without erasing: labels, captions and amounts survive. The enrol buttons also keep their
// interactable flag, which NoneState works out again before showing them.
void StudyMachine::DisableAll()
{
    for (auto it = _enroll.begin(); it != _enroll.end(); ++it)
        it.value().Visible = false;
    for (auto it = _actionViews.begin(); it != _actionViews.end(); ++it) {
        it.value().Visible = false;
        it.value().Interactable = false;
    }
    for (auto it = _progressViews.begin(); it != _progressViews.end(); ++it)
        it.value().Visible = false;
    emit changed();
}

bool StudyMachine::OnAnyStateExit()
{
    // The next state only switches on what it needs, so whatever the old one showed must be hidden
    // here.
    DisableAll();
    return true;
}

// Gives each wired button a new sequence from the course's settings: travel, attributes, time,
// study progress, experience and a comment, in that order. It covers every wired action of the
// course, not just the visible ones. Travel, attributes, time and the comment are left out when
// their settings or helpers are absent.
void StudyMachine::SetupActionButtonsLogic()
{
    const auto* course = LearningStudySO();
    if (course == nullptr)
        return;
    for (const auto& [action, runner] : _actionButtons) {
        const auto found = course->Actons.find(action);
        // A button the course has no action for keeps the sequence it had.
        if (found == course->Actons.end() || !runner)
            continue;
        const auto& a = found->second;
        GameTriggersConstructor::Steps steps;
        if (a.RequireDestination && _movement) {
            auto step = std::make_shared<GoToDestinationConstructable>();
            step->Build(runner, a.Destination, _movement);
            steps.push_back(std::move(step));
        }
        if (!a.Attributes.empty()) {
            auto step = std::make_shared<AddAttributesConstructable>();
            AddAttributesConstructable::Values values;
            // If a type is listed twice, the later value replaces the earlier one.
            for (const auto& [type, value] : a.Attributes)
                values.insert_or_assign(type, value);
            step->Build(runner, values);
            steps.push_back(std::move(step));
        }
        // Both parts must be above zero; if either is zero, the action gets no time step.
        if (a.TimeWaste.x > 0 && a.TimeWaste.y > 0) {
            auto step = std::make_shared<TimeSpendConstructable>();
            step->Build(runner, {a.TimeWaste.x, a.TimeWaste.y});
            steps.push_back(std::move(step));
        }
        auto raise = std::make_shared<UpdateCharacterPropertyConstructable>();
        // The lookup uses at(), which throws for an action missing from the constructor's table.
        // The range 0 to 1 is passed along because progress is a fraction, and Study treats 1.0 as
        // full.
        raise->Build(
            runner, _constructorStudyPropertys.at(action), Operation::Add, a.Progress, {}, {0.0F, 1.0F});
        steps.push_back(std::move(raise));
        auto experiance = std::make_shared<UpdateCharacterPropertyConstructable>();
        experiance->Build(
            runner, Property::PlayerExperiance, Operation::Add, static_cast<float>(a.Experiance));
        steps.push_back(std::move(experiance));
        if (_showMessage) {
            auto comment = std::make_shared<ShowMessageConstructable>();
            comment->Build(runner, _showMessage, ShowMessageConstructable::MessageType::Comment,
                QString::fromStdString(a.Comments.ToText()), true);
            steps.push_back(std::move(comment));
        }
        runner->SetSequence(std::move(steps));
        // Called again after every rebuild, because the steps just set are new objects.
        runner->Initialize(_save->Player.get(), _save->World.get(), runner->UiPlayer());
    }
}

// Shows the listed actions that have a button wired and decides which can be pressed. It hides
// nothing itself; actions outside the list are hidden by DisableAll when a state is left.
void StudyMachine::SetupActionButtons(const std::vector<StudyAction>& actions)
{
    const auto* course = LearningStudySO();
    if (course == nullptr)
        return;
    const auto& data = Data();
    for (const auto action : actions) {
        if (!_actionButtons.contains(action))
            continue;
        auto& view = _actionViews[action];
        view.Visible = true;
        const auto found = course->Actons.find(action);
        if (found != course->Actons.end())
            view.Label = UI::Text(found->second.String);
        switch (action) {
        case StudyAction::GoToStudy:
            // One visit a day: the button locks once WasVisited is set and opens again when Study
            // clears it on the next day.
            view.Interactable = !data.WasVisited.Value();
            break;
        case StudyAction::PrepareForIntermediateWork:
            // Preparation stops at a full 1.0, since more would not improve the result.
            view.Interactable = data.IntermediateWorkPreparation.Value() < 1.0F;
            break;
        case StudyAction::PrepareForLastExam:
            view.Interactable = data.ExamPreparation.Value() < 1.0F;
            break;
        case StudyAction::GoToExam:
            // The exam opens only on its own day and only once. The exact comparison works because
            // the count starts as a whole number and drops by 1.0 a day, as in 2, 1, 0.
            view.Interactable = data.DaysBeforeExam.Value() == 0.0F && !data.ExamWasVisited.Value();
            break;
        case StudyAction::GoToExamRetake:
            break;
        }
    }
    emit changed();
}

void StudyMachine::SetupProgresses(const std::vector<ProgressType>& kinds)
{
    const auto* course = LearningStudySO();
    if (course == nullptr)
        return;
    const auto& data = Data();
    // The stage comes from the save, not from the state object. Study sets it first and the
    // transition follows, so a state being entered already finds its own stage here.
    const auto stage = data.Stage.Value();
    // An action the course lacks gives an empty text here and a maximum of 0 below, so the rings
    // can still be filled.
    const auto progressString = [course](StudyAction action) {
        const auto found = course->Actons.find(action);
        return found == course->Actons.end() ? QString() : UI::Text(found->second.ProgressString);
    };
    const auto maxProgress = [course](StudyAction action) {
        const auto found = course->Actons.find(action);
        return found == course->Actons.end() ? 0 : found->second.MaxProgress();
    };
    for (const auto kind : kinds) {
        auto& ring = _progressViews[kind];
        ring.Visible = true;
        switch (kind) {
        case ProgressType::General:
            // On the day before classes the ring is full and carries a notice. In the other stages
            // it shows exam preparation, so 0.42 reads as 42%.
            if (stage == StudyStage::DayBeforeStudy) {
                ring.Amount = 1.0F;
                ring.Caption = UI::Text(_studyWillBeTomorrow);
            } else {
                ring.Amount = data.ExamPreparation.Value();
                ring.Caption = progressString(StudyAction::PrepareForLastExam) + ": "
                    + Round(data.ExamPreparation.Value() * 100.0F) + "%";
            }
            break;
        case ProgressType::Visits: {
            // The saved fraction is scaled to a count for the caption: 0.5 with a maximum of 8
            // reads "4 / 8".
            const int m = maxProgress(StudyAction::GoToStudy);
            ring.Amount = data.Visits.Value();
            ring.Caption = progressString(StudyAction::GoToStudy) + ": "
                + Round(data.Visits.Value() * static_cast<float>(m)) + " / " + QString::number(m);
            break;
        }
        // This ring changes its meaning with the stage: days to the exam, days to the intermediate
        // work, or skips during normal study.
        case ProgressType::Skips:
            if (stage == StudyStage::LastExam) {
                // Tested before the exam-day case, because on that day both can hold and the wait
                // for the result should win.
                if (data.ExamWasVisited.Value()) {
                    ring.Amount = 1.0F;
                    ring.Caption = UI::Text(course->WaitingExamResult);
                } else if (data.DaysBeforeExam.Value() <= 0.0F) {
                    ring.Amount = 1.0F;
                    ring.Caption = UI::Text(course->LastExamToday);
                } else {
                    const auto total = static_cast<float>(course->DaysBeforeLastExam);
                    // The ring fills as the day comes nearer: with 4 days in total and 3 left it
                    // stands at 0.25. A total of zero gives a full ring instead of a division by
                    // zero.
                    ring.Amount = total > 0.0F ? (total - data.DaysBeforeExam.Value()) / total : 1.0F;
                    ring.Caption = progressString(StudyAction::GoToExam) + ": "
                        + QString::number(data.DaysBeforeExam.Value()) + " " + UI::Text(_daysAbbreviation);
                }
            } else if (stage == StudyStage::IntermediateWork) {
                // Covers the day itself, at 0, and also -1, which Study sets just before judging
                // the work and which triggers a redraw.
                if (data.DaysBeforeIntermediateWork.Value() < 1) {
                    ring.Amount = 1.0F;
                    ring.Caption = UI::Text(course->IntermediateWorkToday);
                } else {
                    const auto total = static_cast<float>(course->DaysBeforeIntermediateWork);
                    ring.Amount = total > 0.0F
                        ? (total - static_cast<float>(data.DaysBeforeIntermediateWork.Value())) / total
                        : 1.0F;
                    ring.Caption = UI::Text(course->DaysBeforeIntermediateWorkString) + ": "
                        + QString::number(data.DaysBeforeIntermediateWork.Value()) + " "
                        + UI::Text(_daysAbbreviation);
                }
            } else {
                // Skips are scaled the same way as visits: 0.25 with a maximum of 4 reads "1 / 4".
                const int k = course->SkipsMax();
                ring.Amount = data.Skips.Value();
                ring.Caption = UI::Text(_skips) + ": " + Round(data.Skips.Value() * static_cast<float>(k))
                    + " / " + QString::number(k);
            }
            break;
        case ProgressType::IntermediateWork:
            ring.Amount = data.IntermediateWorkPreparation.Value();
            ring.Caption = progressString(StudyAction::PrepareForIntermediateWork) + ": "
                + Round(data.IntermediateWorkPreparation.Value() * 100.0F) + "%";
            break;
        }
    }
    emit changed();
}

void StudyMachine::NoneState::OnEnter()
{
    auto& machine = Machine();
    // Without a save or a dictionary there is nothing to compare or name, so the enrol buttons
    // stay hidden.
    if (!machine._save || !machine._studiesDictSO)
        return;
    const auto education = machine.Data().Education.Value();
    for (auto it = machine._enroll.begin(); it != machine._enroll.end(); ++it) {
        auto& view = it.value();
        view.Visible = true;
        // Levels above the finished education can be chosen and get the Enroll text; the rest are
        // locked and get StudyOver. This is set before the label, which depends on it.
        view.Interactable = education < it.key();
        const auto found = machine._studiesDictSO->Studies.find(it.key());
        if (found != machine._studiesDictSO->Studies.end())
            view.Label = UI::Text(view.Interactable ? found->second.Enroll : found->second.StudyOver);
    }
    emit machine.changed();
}

void StudyMachine::DayBeforeStudyState::OnEnter()
{
    auto& machine = Machine();
    const auto* course = machine.LearningStudySO();
    if (course == nullptr)
        return;
    for (auto it = machine._actionViews.begin(); it != machine._actionViews.end(); ++it) {
        // The course check also protects the at() call below, which would throw for an action the
        // course does not have.
        if (!machine._actionButtons.contains(it.key()) || !course->Actons.contains(it.key()))
            continue;
        it.value().Visible
            = it.key() == StudyAction::GoToStudy || it.key() == StudyAction::PrepareForLastExam;
        // The buttons are shown as a preview and stay locked until the course starts the next day.
        it.value().Interactable = false;
        // Before the first class of a scene no state has named the buttons yet; shown unnamed, they
        // would be blank.
        if (it.value().Visible)
            it.value().Label = UI::Text(course->Actons.at(it.key()).String);
    }
    machine.SetupProgresses({ProgressType::General});
}

void StudyMachine::StudyState::OnEnter()
{
    auto& machine = Machine();
    // The views are filled first, then the sequences behind the buttons, then the rings. Each call
    // looks the course up itself and does nothing when there is none.
    machine.SetupActionButtons({StudyAction::GoToStudy, StudyAction::PrepareForLastExam});
    machine.SetupActionButtonsLogic();
    machine.SetupProgresses({ProgressType::Visits, ProgressType::Skips, ProgressType::General});
}

void StudyMachine::IntermediateWorkState::OnEnter()
{
    auto& machine = Machine();
    machine.SetupActionButtons({StudyAction::PrepareForIntermediateWork, StudyAction::PrepareForLastExam});
    machine.SetupActionButtonsLogic();
    // In this stage the Skips ring counts the days to the work; the count of skips is not shown.
    machine.SetupProgresses({ProgressType::General, ProgressType::Skips, ProgressType::IntermediateWork});
}

void StudyMachine::LastExamState::OnEnter()
{
    auto& machine = Machine();
    machine.SetupActionButtons({StudyAction::PrepareForLastExam, StudyAction::GoToExam});
    machine.SetupActionButtonsLogic();
    // Here the Skips ring counts down to the exam, and Visits is left out because full visits are
    // what led to this stage.
    machine.SetupProgresses({ProgressType::General, ProgressType::Skips});
}

// Built from the accepted entries, so names rejected by SetActionButtonsMap do not come back.
QVariantMap StudyMachine::ActionButtonsMap() const
{
    QVariantMap map;
    for (const auto& [action, runner] : _actionButtons)
        map.insert(Name(action), QVariant::fromValue<QObject*>(runner.data()));
    return map;
}

// Replaces the whole set of buttons. An entry with an unknown action name or without a runner is
// reported and skipped, and the others still take effect.
void StudyMachine::SetActionButtonsMap(const QVariantMap& map)
{
    _actionButtons.clear();
    const QMetaEnum actions = QMetaEnum::fromType<StudyAction>();
    for (auto it = map.begin(); it != map.end(); ++it) {
        bool known = false;
        // The flag is needed because an unknown name still returns a number, which would otherwise
        // be cast to an action.
        const int value = actions.keyToValue(it.key().toLatin1().constData(), &known);
        auto* runner = qobject_cast<GameTriggersConstructor*>(it.value().value<QObject*>());
        if (!known || runner == nullptr) {
            Engine::SceneLog::Fault(this,
                QStringLiteral("%1: '%2' of 'actionButtons' is no study action with a runner")
                    .arg(Engine::SceneLog::Describe(this), it.key()));
            continue;
        }
        _actionButtons.insert_or_assign(static_cast<StudyAction>(value), runner);
    }
}

// Returns a copy made on each call, so editing the map does not touch the views.
QVariantMap StudyMachine::EnrollButtons() const
{
    QVariantMap map;
    for (const auto& [level, view] : _enroll)
        map.insert(Name(level), ToMap(view));
    return map;
}

QVariantMap StudyMachine::Actions() const
{
    QVariantMap map;
    for (const auto& [action, view] : _actionViews)
        map.insert(Name(action), ToMap(view));
    return map;
}

// Rings carry an amount and a caption in place of the buttons' interactable flag and label, so
// ToMap does not fit them.
QVariantMap StudyMachine::Progresses() const
{
    QVariantMap map;
    for (const auto& [kind, ring] : _progressViews)
        map.insert(Name(kind),
            QVariantMap {{"visible", ring.Visible}, {"amount", ring.Amount}, {"caption", ring.Caption}});
    return map;
}

} // namespace tamzo::Gameplay
