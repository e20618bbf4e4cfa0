/*
 * Moves the character's course forward by one day whenever the world's day number changes.
 * OnDayChanged acts on the saved stage, and setting that stage makes the machine switch state
 * through a subscription made in Initialize; changes to the other study values only ask the
 * machine to redraw. StudyOver handles every ending: it remembers the course, updates or resets
 * the saved progress, and then opens a result dialog or the letter.
 */
#include "game/activities/study/Study.h"

#include "engine/core/Random.h"
#include "framework/localization/LocalizationManager.h"
#include "game/activities/study/Expelled.h"
#include "game/simulation/actions/triggers/OpenConfirmActionTrigger.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"
#include "game/ui/widgets/Texts.h"

#include <QMetaEnum>

#include <algorithm>

namespace tamzo::Gameplay {

namespace {

// Turns the enum key into the lower-case name used in analytics, so University becomes
// "university". A value without a key gives an empty string.
std::string LowerName(GameData::StudySO::EducationType education)
{
    QString name = QString::fromLatin1(
        QMetaEnum::fromType<GameData::StudySO::EducationType>().valueToKey(static_cast<int>(education)));
    return name.toLower().toStdString();
}

} // namespace

Study::Study(QObject* parent)
    : Behaviour(parent)
{ }

Study::~Study()
{
    // The locale callback captures this object and is not bound to its lifetime as the other
    // subscriptions are, so it has to be removed by hand.
    tamzo::Localization::LocalizationManager::UnsubscribeOnLocaleChanged(_localeSubscription);
}

void Study::Initialize()
{
    auto& data = Data();
    data.Stage.Subscribe(this, [this](StudyStage stage) { _machine->TransitionToState(stage); });
    data.Education.Subscribe(this, [this](EducationType) { UpdateTitle(); });
    // Skip(1) drops the first value delivered, so that one does not run the day logic.
    _save->World->DayNumber.Skip(1).Subscribe(this, &Study::OnDayChanged);
    const auto redraw = [this](auto) { _machine->UpdateState(); };
    data.DaysBeforeIntermediateWork.Skip(1).Subscribe(this, redraw);
    data.ExamWasVisited.Skip(1).Subscribe(this, redraw);
    data.WasVisited.Skip(1).Subscribe(this, redraw);
    data.Visits.Skip(1).Subscribe(this, redraw);
    data.Skips.Skip(1).Subscribe(this, redraw);
    data.ExamPreparation.Skip(1).Subscribe(this, redraw);
    data.IntermediateWorkPreparation.Skip(1).Subscribe(this, redraw);
    data.DaysBeforeExam.Skip(1).Subscribe(this, redraw);
    _localeSubscription
        = tamzo::Localization::LocalizationManager::SubscribeOnLocaleChanged([this](auto) { UpdateTitle(); });
}

void Study::UpdateTitle()
{
    // The letter comes from the school that ends the course: after a release the one just passed, after
    // an expulsion the one the character was expelled from, not the one finished before it.
    const auto found = _studiesDictSO->Studies.find(_endedCourse.value_or(Data().Education.Value()));
    // An unknown course leaves the earlier name and colour in place and sends no signal.
    if (found == _studiesDictSO->Studies.end())
        return;
    const auto& color = found->second.Color;
    _educationColor = QColor::fromRgbF(color.r, color.g, color.b, 0.5F);
    _educationName = UI::Text(found->second.Name);
    emit educationChanged();
}

void Study::OnDayChanged(int)
{
    auto& data = Data();
    const auto* course = LearningStudy();
    if (course == nullptr)
        return;
    switch (data.Stage.Value()) {
    case StudyStage::None:
        return;
    case StudyStage::DayBeforeStudy:
        // This day change only starts the course: Days stays as it was and no skip is counted.
        data.Stage.Set(StudyStage::Study);
        return;
    case StudyStage::Study:
        if (!data.WasVisited.Value()) {
            // A day without a visit adds one share of skips. With a share of 0.25, skips of 0.75
            // reach 1.0 and end the course; the return then keeps the rest of the day's steps from
            // touching progress that was just reset.
            data.Skips.Set(data.Skips.Value() + course->SkipsProgress);
            if (data.Skips.Value() >= 1.0F) {
                StudyOver(ExpelledReason::Skips);
                return;
            }
        }
        data.Days += 1;
        // Cleared only after the check above has used it, so each new day needs its own visit.
        data.WasVisited.Set(false);
        if (std::find(course->IntermediateWorkDays.begin(), course->IntermediateWorkDays.end(), data.Days)
            != course->IntermediateWorkDays.end()) {
            data.DaysBeforeIntermediateWork.Set(course->DaysBeforeIntermediateWork);
            data.Stage.Set(StudyStage::IntermediateWork);
        }
        // Checked even when an intermediate work was set just above. If both fall on the same day,
        // the last exam is set later and is the stage that remains.
        if (data.Visits.Value() >= 1.0F) {
            data.DaysBeforeExam.Set(static_cast<float>(course->DaysBeforeLastExam));
            data.ExamLives.Set(static_cast<float>(course->LastExamRetakes));
            data.Stage.Set(StudyStage::LastExam);
        }
        return;
    case StudyStage::IntermediateWork: {
        // Zero is the day of the work itself, and the result comes one day later. A count of 1
        // drops to 0 and returns; the next day it drops to -1 and is judged.
        data.DaysBeforeIntermediateWork.Set(data.DaysBeforeIntermediateWork.Value() - 1);
        if (data.DaysBeforeIntermediateWork.Value() >= 0)
            return;
        if (data.IntermediateWorkPreparation.Value() >= 1.0F) {
            data.Stage.Set(StudyStage::Study);
            data.IntermediateWorkPreparation.Set(0.0F);
        } else if (course->OnIntermediateWorkFail == GameData::StudySO::OnIntermediateWorkFailed::Deduction) {
            StudyOver(ExpelledReason::IntermediateWorkFailed);
            data.IntermediateWorkPreparation.Set(0.0F);
        } else {
            const auto goToStudy = course->Actons.find(GameData::StudySO::StudyAction::GoToStudy);
            const float progress = goToStudy == course->Actons.end() ? 0.0F : goToStudy->second.Progress;
            // A failed work takes back three visits' worth of progress, but never below zero. With
            // 0.125 per visit, 0.5 falls to 0.125 and 0.25 falls to 0.
            data.Visits.Set(std::max(data.Visits.Value() - 3.0F * progress, 0.0F));
            data.Stage.Set(StudyStage::Study);
            data.IntermediateWorkPreparation.Set(0.0F);
        }
        return;
    }
    case StudyStage::LastExam:
        data.DaysBeforeExam.Set(data.DaysBeforeExam.Value() - 1.0F);
        if (data.DaysBeforeExam.Value() < 0.0F) {
            const float r = Engine::Random::Shared().Value();
            // The better the preparation, the more rolls pass: a roll of 0.5 passes with
            // preparation 0.6 and fails with 0.4.
            StudyOver(r <= data.ExamPreparation.Value() ? ExpelledReason::Release : ExpelledReason::Debt);
        }
        return;
    }
}

void Study::Send(const std::string& event, const std::string& parameter)
{
    if (_analyticsSender)
        _analyticsSender->Send(event,
            std::vector<Engine::AnalyticsParameter> {{parameter, LowerName(Data().LearningEducation())}});
}

void Study::StudyOver(ExpelledReason reason)
{
    _reason = reason;
    auto& data = Data();
    // Looked up before the save changes below. The pointer keeps naming the ended course, so its
    // texts can still be read after Education moves on or Reset runs.
    const GameData::StudySO* course = LearningStudy();
    if (course == nullptr)
        return;
    // Stored before Education is set, because that change runs UpdateTitle, which prefers this
    // value.
    _endedCourse = data.LearningEducation();
    if (reason == ExpelledReason::Release) {
        const QString text = UI::Text(course->GoodResult);
        data.Education.Set(static_cast<EducationType>(static_cast<int>(data.Education.Value()) + 1));
        data.Reset();
        Ask(_examGoodConfirm, course->GoodResult);
        emit examGoodEvent(text);
        return;
    }
    // Sent before any Reset, since Send reads the course name from the saved data.
    Send("study_expelled", "study_expelled_name");
    switch (reason) {
    case ExpelledReason::Debt: {
        // Decided before a life is taken. With two retakes, the first and second failures show
        // BadResult and leave 1 and then 0 lives; the third finds 0, shows BadResultRetake and
        // resets the course. A course without retakes shows BadResult and resets at once.
        const bool lastChance = course->LastExamRetakes > 0 && data.ExamLives.Value() <= 0.0F;
        const GameData::LocalizedText& result = lastChance ? course->BadResultRetake : course->BadResult;
        const QString text = UI::Text(result);
        if (data.ExamLives.Value() > 0.0F) {
            data.ExamLives.Set(data.ExamLives.Value() - 1.0F);
            data.DaysBeforeExam.Set(static_cast<float>(course->DaysBeforeRetake));
            data.ExamWasVisited.Set(false);
        } else {
            data.Reset();
        }
        Ask(_examBadConfirm, result);
        emit examBadEvent(text);
        break;
    }
    case ExpelledReason::Skips:
        // ShowDeduction opens nothing unless the stage is None, so the reset has to come first.
        data.Reset();
        ShowDeduction();
        break;
    case ExpelledReason::IntermediateWorkFailed: {
        const QString text = UI::Text(course->IntermediateWorkFailed);
        data.Reset();
        Ask(_examBadConfirm, course->IntermediateWorkFailed);
        emit examBadEvent(text);
        break;
    }
    case ExpelledReason::Release:
        break;
    }
}

void Study::Ask(OpenConfirmActionTrigger* dialog, const GameData::LocalizedText& text)
{
    if (dialog == nullptr)
        return;
    // The text goes in before the trigger, so the dialog opens with this result and not an earlier
    // one.
    dialog->ChangeString(QString::fromStdString(text.ToText()));
    dialog->Trigger();
}

void Study::ShowDeduction()
{
    if (!_save || Data().Stage.Value() != StudyStage::None || !_expelled)
        return;
    // The enum key is also the key into expelledDescriptions, so renaming an outcome breaks the
    // lookup. A missing key gives an empty description, and the letter opens without header or
    // text.
    const QString reason
        = QString::fromLatin1(QMetaEnum::fromType<ExpelledReason>().valueToKey(static_cast<int>(_reason)));
    // The letter comes from the school that ends the course: after a release the one just passed, after
    // an expulsion the one the character was expelled from, not the one finished before it.
    const auto found = _studiesDictSO->Studies.find(_endedCourse.value_or(Data().Education.Value()));
    const QString rector
        = found == _studiesDictSO->Studies.end() ? QString() : UI::Text(found->second.Rector);
    _expelled->Open(
        _reason == ExpelledReason::Release, _expelledDescriptions.value(reason).toString(), rector);
}

} // namespace tamzo::Gameplay
