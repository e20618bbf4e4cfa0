/*
 * Plays school courses day by day, from enrolment through visits and preparation to an exam, an
 * expulsion or a failed work. The study listens to the day number of the save slot, so a test
 * presses action triggers and then moves to the next day, which judges the day that has passed.
 * The machine supplies buttons and progress captions, the start panel handles enrolment, and the
 * expelled panel shows the closing letter. Tests arrange the slot and the courses first and then
 * call Start, which wires the components together. Results arrive as signal texts collected in one
 * list.
 */
#include "game/activities/study/Study.h"
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Container.h"
#include "game/activities/study/Expelled.h"
#include "game/activities/study/StudyMachine.h"
#include "game/activities/study/StudyStart.h"
#include "game/model/world/TimeScaleHandler.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TextRef.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tamzo;
using Tests::Ref;
using Education = GameData::StudySO::EducationType;
using Stage = Gameplay::StudyData::StudyStage;
using Action = GameData::StudySO::StudyAction;
using Ring = Gameplay::StudyMachine::ProgressType;

namespace {

// Builds a short course whose numbers are easy to follow by hand. Each visit and each missed day
// counts 0.25, so four of either fill their ring. Preparing adds 0.4, so the third time passes the
// full mark.
GameData::StudySO Course(std::string_view name)
{
    // The name becomes part of the text keys: School gives Course/School, Course/SchoolEnroll and
    // Course/SchoolOver, which have to be present in the strings file that the fixture writes.
    const std::string prefix = "Course/" + std::string(name);
    GameData::StudySO course;
    course.Name = Ref(prefix);
    course.Enroll = Ref(prefix + "Enroll");
    course.StudyOver = Ref(prefix + "Over");
    course.GoodResult = Ref("Course/good");
    course.BadResult = Ref("Course/bad");
    course.BadResultRetake = Ref("Course/badRetake");
    course.IntermediateWorkFailed = Ref("Course/workFailed");
    course.Rector = Ref("Course/rector");
    course.SkipsProgress = 0.25F;
    course.DaysBeforeLastExam = 2;
    course.DaysBeforeRetake = 1;
    GameData::StudySO::Action visit;
    visit.Progress = 0.25F;
    visit.String = Ref("Course/visit");
    visit.ProgressString = Ref("Course/visits");
    course.Actons.insert_or_assign(Action::GoToStudy, visit);
    GameData::StudySO::Action prepare;
    prepare.Progress = 0.4F;
    prepare.String = Ref("Course/prepare");
    prepare.ProgressString = Ref("Course/prepared");
    course.Actons.insert_or_assign(Action::PrepareForLastExam, prepare);
    // Work and exam reuse the preparation settings; among these actions only a visit has its own
    // numbers and texts.
    course.Actons.insert_or_assign(Action::PrepareForIntermediateWork, prepare);
    course.Actons.insert_or_assign(Action::GoToExam, prepare);
    return course;
}

// Holds everything a study needs without loading a scene. Start is left to the tests, because the
// slot and the courses have to be arranged before the components read them.
struct Courses : ::testing::Test
{
    Courses()
    {
        // Written before the strings are initialized, since they are read from this folder. In the
        // two expulsion texts a bar separates the header from the description, so "Expelled|Too
        // many skips" fills two fields.
        folder.Write("en/Course.json",
            R"({"School": "School", "SchoolEnroll": "Enrol at school", "SchoolOver": "School done",
                "College": "College", "CollegeEnroll": "Enrol at college", "CollegeOver": "College done",
                "University": "University", "UniversityEnroll": "Enrol at university",
                "UniversityOver": "University done", "good": "Passed", "bad": "Failed", "head": "The headmistress",
                "badRetake": "Failed again", "workFailed": "Work failed", "rector": "The rector",
                "visit": "Go", "visits": "Visits", "prepare": "Prepare", "prepared": "Ready", "skips": "Skips",
                "tomorrow": "Tomorrow", "days": "d", "start": "Enrol", "needCollege": "Finish college first",
                "skipped": "Expelled|Too many skips", "released": "Congratulations|You made it"})");
        strings.Initialize();
        // Quiet is a setting shared by the whole process, so the destructor turns it off again for
        // the tests that follow.
        Engine::Log::SetQuiet(true);
        for (const auto& [level, name] : {std::pair {Education::School, "School"},
                 std::pair {Education::College, "College"}, std::pair {Education::University, "University"}})
            dict->Studies.insert_or_assign(level, Course(name));
        dict->Studies.insert_or_assign(Education::None, Course("None"));
        // University is the one level with a requirement, and the enrolment test uses it to be
        // refused.
        dict->Studies.at(Education::University)
            .Requirements.push_back({Education::College, Ref("Course/needCollege")});
    }
    ~Courses() override { Engine::Log::SetQuiet(false); }

    void Start()
    {
        // The components find the slot, the courses and the panels through the container, so these
        // are registered before any StartIn call.
        container.RegisterInstance(slot);
        container.RegisterInstance(dict);
        container.RegisterInstance(panels);
        // The keys are the names of the study actions. Each value is a trigger that a test can
        // fire in place of a button press.
        machine.setProperty("actionButtons",
            QVariantMap {{"GoToStudy", QVariant::fromValue<QObject*>(&visit)},
                {"PrepareForLastExam", QVariant::fromValue<QObject*>(&prepare)},
                {"GoToExam", QVariant::fromValue<QObject*>(&exam)}});
        machine.setProperty("studyWillBeTomorrow", "Course/tomorrow");
        machine.setProperty("skips", "Course/skips");
        machine.setProperty("daysAbbreviation", "Course/days");
        expelled.setProperty("signaturesArray", QStringList {"signature1.svg"});
        study.setProperty("machine", QVariant::fromValue(&machine));
        study.setProperty("expelled", QVariant::fromValue(&expelled));
        study.setProperty("expelledDescriptions",
            QVariantMap {{"Skips", "Course/skipped"}, {"Release", "Course/released"}});
        start.setProperty("writesToUnlock", QVariantMap {});
        start.setProperty("startStudy", "Course/start");
        // Good and bad results go into the same list, so one comparison checks their texts, their
        // number and their order.
        QObject::connect(&study, &Gameplay::Study::examGoodEvent,
            [this](const QString& text) { dialogs.push_back(text.toStdString()); });
        QObject::connect(&study, &Gameplay::Study::examBadEvent,
            [this](const QString& text) { dialogs.push_back(text.toStdString()); });
        // The machine and the panels start before the study that uses them, and the study is
        // initialized last, when all its parts are ready.
        ASSERT_TRUE(machine.StartIn(&container));
        ASSERT_TRUE(expelled.StartIn(&container));
        ASSERT_TRUE(start.StartIn(&container));
        ASSERT_TRUE(study.StartIn(&container));
        study.Initialize();
    }

    // Goes through the slot on each call, so it follows along when a test puts another slot in its
    // place.
    Gameplay::StudyData& Data() { return *slot->Player->Study; }
    // The study reacts while the day is being set, so its new state can be checked right after
    // this call.
    void NextDay() { slot->World->DayNumber.Set(slot->World->DayNumber.Value() + 1); }
    std::string Caption(Ring ring) { return machine.Progress(ring).Caption.toStdString(); }

    // The order of the members matters. The strings need the folder's path, each scope needs the
    // object it refers to, and the panels need the slot's world and the lifetime. Destruction runs
    // backwards, so the study components go before the container and the slot they work with.
    Tests::TempFolder folder;
    std::unique_ptr<Engine::Preferences> preferences = Engine::Preferences::InMemory();
    Engine::Preferences::Scope preferencesScope {*preferences};
    Engine::LocalizationSystem strings {folder.Path()};
    Engine::LocalizationSystem::Scope stringsScope {strings};
    std::shared_ptr<GameData::StudiesDictSO> dict = std::make_shared<GameData::StudiesDictSO>();
    std::shared_ptr<Save::SlotSave> slot = std::make_shared<Save::SlotSave>();
    Engine::Lifetime lifetime;
    std::shared_ptr<Gameplay::PanelsHandler> panels = std::make_shared<Gameplay::PanelsHandler>(
        std::make_shared<Gameplay::TimeScaleHandler>(slot->World, lifetime));
    Engine::Container container;
    Gameplay::GameTriggersConstructor visit;
    Gameplay::GameTriggersConstructor prepare;
    Gameplay::GameTriggersConstructor exam;
    Gameplay::StudyMachine machine;
    Gameplay::Expelled expelled;
    Gameplay::StudyStart start;
    Gameplay::Study study;
    std::vector<std::string> dialogs;
};

} // namespace

TEST_F(Courses, EnrolmentButtonsFollowTheEducationAndARequirementRefusesTheCourse)
{
    // Set before Start, so the buttons are first drawn for a player who has finished school.
    Data().Education.Set(Education::School);
    Start();
    // A finished level keeps its button, but it cannot be pressed and its label says the course is
    // over.
    EXPECT_FALSE(machine.EnrollButton(Education::School).Interactable);
    EXPECT_EQ(machine.EnrollButton(Education::School).Label.toStdString(), "School done");
    EXPECT_TRUE(machine.EnrollButton(Education::College).Interactable);
    EXPECT_EQ(machine.EnrollButton(Education::College).Label.toStdString(), "Enrol at college");

    // University asks for College and the player has only School, so the start button is dead and
    // its text becomes the requirement's message. College asks for nothing and gets the usual
    // text.
    start.Open(Education::University);
    EXPECT_FALSE(start.StartInteractable());
    EXPECT_EQ(start.StartText().toStdString(), "Finish college first");
    start.Open(Education::College);
    EXPECT_TRUE(start.StartInteractable());
    EXPECT_EQ(start.StartText().toStdString(), "Enrol");
}

TEST_F(Courses, AVisitedCourseReachesItsExamAndAPreparedExamRaisesTheEducation)
{
    // A leftover count from earlier, there to prove that enrolling sets it back to zero.
    Data().Days = 7;
    Start();
    // No level is chosen here. A player without any education is enrolled at school, the first
    // one.
    start.Enroll();
    EXPECT_EQ(Data().Days, 0) << "a new course counts its days from the start";
    EXPECT_EQ(Data().LearningEducation(), Education::School);
    EXPECT_TRUE(machine.Progress(Ring::General).Visible);
    // The day before the first class shows its buttons named and waiting.
    EXPECT_FALSE(machine.ActionButton(Action::GoToStudy).Interactable);
    EXPECT_EQ(machine.ActionButton(Action::GoToStudy).Label.toStdString(), "Go");
    EXPECT_EQ(machine.ActionButton(Action::PrepareForLastExam).Label.toStdString(), "Prepare");
    // The first change of day ends the waiting and begins the lessons; it counts as neither a
    // visit nor a skip.
    NextDay();
    ASSERT_EQ(Data().Stage.Value(), Stage::Study);

    // Four visits of 0.25 make a full ring, and the day change after the fourth moves the course
    // to its exam.
    for (int day = 0; day < 4; ++day) {
        ASSERT_TRUE(machine.ActionButton(Action::GoToStudy).Interactable) << "day " << day;
        visit.Trigger();
        // One visit a day: the button stays dead until the next day.
        EXPECT_FALSE(machine.ActionButton(Action::GoToStudy).Interactable);
        if (day == 1) {
            // Two visits have filled 0.5 of the ring, and the caption turns that into steps of
            // 0.25: 2 out of 4.
            EXPECT_EQ(Caption(Ring::Visits), "Visits: 2 / 4");
        }
        NextDay();
    }
    ASSERT_EQ(Data().Stage.Value(), Stage::LastExam);
    EXPECT_EQ(Data().Skips.Value(), 0.0F);

    // Three times 0.4 would be 1.2, so the value has to be held at 1.
    for (int i = 0; i < 3; ++i)
        prepare.Trigger();
    EXPECT_FLOAT_EQ(Data().ExamPreparation.Value(), 1.0F) << "preparation stops at full";
    EXPECT_FALSE(machine.ActionButton(Action::PrepareForLastExam).Interactable);
    EXPECT_FALSE(machine.ActionButton(Action::GoToExam).Interactable);
    // DaysBeforeLastExam is 2, so the exam button wakes up on the second day. The third change of
    // day closes the exam and brings the result, though the button itself is not pressed in this
    // test.
    NextDay();
    NextDay();
    EXPECT_TRUE(machine.ActionButton(Action::GoToExam).Interactable) << "exam day";
    NextDay();
    EXPECT_EQ(Data().Education.Value(), Education::School);
    // A passed exam raises the education and also frees the player from the course.
    EXPECT_EQ(Data().Stage.Value(), Stage::None);
    EXPECT_EQ(dialogs, std::vector<std::string> {"Passed"});
    EXPECT_EQ(study.EducationName().toStdString(), "School");
}

TEST_F(Courses, TheFourthMissedDayExpelsWithALetterToSign)
{
    // Other courses are signed by the common rector. A different name for this one shows whose
    // course the letter was taken from.
    dict->Studies.at(Education::School).Rector = Ref("Course/head");
    Start();
    start.Enroll();
    NextDay();
    // Each of these days passes without a visit and adds 0.25 to the skips, so three make 0.75,
    // shown as 3 out of 4.
    for (int day = 0; day < 3; ++day)
        NextDay();
    EXPECT_EQ(Data().Days, 3);
    EXPECT_EQ(Caption(Ring::Skips), "Skips: 3 / 4");
    EXPECT_FALSE(expelled.IsOpen());
    // The fourth missed day brings the skips to the full mark, which ends the course and opens the
    // letter at once.
    NextDay();
    EXPECT_EQ(Data().Stage.Value(), Stage::None);
    EXPECT_EQ(Data().Days, 3) << "the day that ends the course is not counted";
    ASSERT_TRUE(expelled.IsOpen());
    EXPECT_FALSE(expelled.IsPositive());
    EXPECT_EQ(expelled.Header().toStdString(), "Expelled");
    EXPECT_EQ(expelled.Description().toStdString(), "Too many skips");
    EXPECT_EQ(expelled.Rector().toStdString(), "The headmistress") << "signed by the school that expels";
    EXPECT_TRUE(expelled.SignatureInteractable());
    expelled.SetSignature();
    // The fixture gives a single signature, so there is just one that can be picked.
    EXPECT_EQ(expelled.Signature().toStdString(), "signature1.svg");
}

TEST_F(Courses, AFailedExamWithARetakeLeftIsTakenAgainThenEndsTheCourse)
{
    dict->Studies.at(Education::School).LastExamRetakes = 1;
    Start();
    start.Enroll();
    NextDay();
    // Stands in for four days of visits. The visit flag is needed too, or the coming day change
    // would treat this day as missed.
    Data().Visits.Set(1.0F);
    Data().WasVisited.Set(true);
    NextDay();
    ASSERT_EQ(Data().Stage.Value(), Stage::LastExam);
    // Preparing starts from zero and only adds, so a negative value lies below anything a player
    // could reach and makes the exam fail.
    Data().ExamPreparation.Set(-1.0F);
    // Two days of waiting and then the exam day itself, three changes in all.
    for (int day = 0; day < 3; ++day)
        NextDay();
    EXPECT_EQ(dialogs, std::vector<std::string> {"Failed"});
    // A retake was left, so the course stays at its exam stage and waits DaysBeforeRetake, here
    // one day.
    EXPECT_EQ(Data().Stage.Value(), Stage::LastExam);
    EXPECT_EQ(Data().DaysBeforeExam.Value(), 1.0F);
    // One day of waiting and one for the exam. No retake is left after that, so the text is the
    // one for a failed retake, and the course ends without raising the education.
    NextDay();
    NextDay();
    EXPECT_EQ(dialogs, (std::vector<std::string> {"Failed", "Failed again"}));
    EXPECT_EQ(Data().Stage.Value(), Stage::None);
    EXPECT_EQ(Data().Education.Value(), Education::None);
}

TEST_F(Courses, AnUnpreparedIntermediateWorkSlowsTheVisitsDownToNothingOrEndsTheCourse)
{
    // Both outcomes are played with the same days, so the setting is the one thing that can cause
    // the difference at the end.
    for (const auto onFail : {GameData::StudySO::OnIntermediateWorkFailed::SlowProgress,
             GameData::StudySO::OnIntermediateWorkFailed::Deduction}) {
        // Adds the outcome's number to any failure message, which tells the two rounds apart.
        SCOPED_TRACE(static_cast<int>(onFail));
        // Each round needs a fresh slot, or the second would go on from the study state that the
        // first left behind. Data and NextDay follow the new slot by themselves.
        slot = std::make_shared<Save::SlotSave>();
        auto& course = dict->Studies.at(Education::School);
        course.IntermediateWorkDays = {3};
        course.DaysBeforeIntermediateWork = 2;
        course.OnIntermediateWorkFail = onFail;
        dialogs.clear();
        // The components are local to the round because they have to be started on its own slot.
        // The fixture's own ones are never started in this test.
        Gameplay::StudyMachine localMachine;
        Gameplay::Study localStudy;
        // No buttons are wired, since the visits are written into the slot directly.
        localMachine.setProperty("actionButtons", QVariantMap {});
        localMachine.setProperty("studyWillBeTomorrow", "Course/tomorrow");
        localMachine.setProperty("skips", "Course/skips");
        localMachine.setProperty("daysAbbreviation", "Course/days");
        localStudy.setProperty("machine", QVariant::fromValue(&localMachine));
        localStudy.setProperty("expelledDescriptions", QVariantMap {});
        QObject::connect(&localStudy, &Gameplay::Study::examBadEvent,
            [this](const QString& text) { dialogs.push_back(text.toStdString()); });
        Engine::Container scope;
        scope.RegisterInstance(slot);
        scope.RegisterInstance(dict);
        ASSERT_TRUE(localMachine.StartIn(&scope));
        ASSERT_TRUE(localStudy.StartIn(&scope));
        localStudy.Initialize();

        // There is no start panel in this round, so the stage that enrolment leads to is set by
        // hand.
        Data().Stage.Set(Stage::DayBeforeStudy);
        NextDay();
        for (int day = 0; day < 3; ++day) {
            // Set to the same 0.25 each day and not added up, so the course stays far from its
            // exam and the intermediate work on day 3 comes first. The visit flag keeps the days
            // from counting as skips.
            Data().Visits.Set(0.25F);
            Data().WasVisited.Set(true);
            NextDay();
        }
        ASSERT_EQ(Data().Stage.Value(), Stage::IntermediateWork);
        // The stage lasts through the two days of DaysBeforeIntermediateWork; the third change of
        // day gives the verdict. Nothing was prepared, so the work fails.
        NextDay();
        NextDay();
        EXPECT_EQ(Data().Stage.Value(), Stage::IntermediateWork);
        NextDay();
        if (onFail == GameData::StudySO::OnIntermediateWorkFailed::SlowProgress) {
            EXPECT_EQ(Data().Stage.Value(), Stage::Study);
            // The 0.25 gained from visits is taken away, yet the course goes on and no failure
            // text is sent.
            EXPECT_EQ(Data().Visits.Value(), 0.0F);
            EXPECT_TRUE(dialogs.empty());
        } else {
            // With deduction the same failure ends the course, and its text is reported.
            EXPECT_EQ(Data().Stage.Value(), Stage::None);
            EXPECT_EQ(dialogs, std::vector<std::string> {"Work failed"});
        }
    }
}

TEST_F(Courses, AGameStartedAgainMidCourseGoesOnFromTheSavedDay)
{
    Start();
    start.Enroll();
    NextDay();
    visit.Trigger();
    NextDay();
    visit.Trigger();
    NextDay();
    NextDay(); // missed
    ASSERT_EQ(Data().Stage.Value(), Stage::Study);
    // Two visited days and one missed one: half of the visits and a quarter of the skips are what
    // the save has to carry over.
    ASSERT_FLOAT_EQ(Data().Skips.Value(), 0.25F);

    // Saved and started again: new components over the slot read back from its stored form.
    const auto saved = std::static_pointer_cast<Save::SlotSave>(slot->FromDTO(slot->ToDTO()));
    // A second container, so the new components find the restored slot and not the one still held
    // by the first set.
    Engine::Container again;
    again.RegisterInstance(saved);
    again.RegisterInstance(dict);
    again.RegisterInstance(panels);
    Gameplay::GameTriggersConstructor visitAgain;
    Gameplay::StudyMachine machineAgain;
    Gameplay::Study studyAgain;
    machineAgain.setProperty(
        "actionButtons", QVariantMap {{"GoToStudy", QVariant::fromValue<QObject*>(&visitAgain)}});
    // The texts are copied from the first machine, so the captions of both runs can be compared
    // word for word.
    for (const char* name : {"studyWillBeTomorrow", "skips", "daysAbbreviation"})
        machineAgain.setProperty(name, machine.property(name));
    studyAgain.setProperty("machine", QVariant::fromValue(&machineAgain));
    studyAgain.setProperty("expelledDescriptions", study.property("expelledDescriptions"));
    ASSERT_TRUE(machineAgain.StartIn(&again));
    ASSERT_TRUE(studyAgain.StartIn(&again));
    // Has to pick up the stored stage. Beginning the course anew would lose the days and the
    // progress checked below.
    studyAgain.Initialize();

    // The restored data is read directly, because Data and NextDay still work on the first slot.
    // For the same reason the loop below moves the day by hand.
    auto& data = *saved->Player->Study;
    EXPECT_EQ(data.Stage.Value(), Stage::Study);
    EXPECT_EQ(data.Days, 3);
    EXPECT_EQ(machineAgain.Progress(Ring::Visits).Caption.toStdString(), "Visits: 2 / 4");
    EXPECT_EQ(machineAgain.Progress(Ring::Skips).Caption.toStdString(), "Skips: 1 / 4");
    ASSERT_TRUE(machineAgain.ActionButton(Action::GoToStudy).Interactable);
    // Two more visits join the two from the save. If the earlier ones had been lost, the course
    // would still be in its lessons here.
    for (int day = 0; day < 2; ++day) {
        visitAgain.Trigger();
        saved->World->DayNumber.Set(saved->World->DayNumber.Value() + 1);
    }
    EXPECT_EQ(data.Stage.Value(), Stage::LastExam) << "four visits over both runs reach the exam";
}
