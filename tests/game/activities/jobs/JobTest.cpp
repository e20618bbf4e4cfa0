/*
 * Exercises Gameplay::Job against a fresh slot, a dictionary with one part-time and one full-time
 * job, and a small text table. A test prepares the player's JobData, calls Start to wire and
 * initialize the Job, and then triggers a shift button's constructor or the goToJob sequence,
 * raises the day number or runs a search. Results are read back from the slot, from the Job's
 * display getters and from the messages it emitted, in order. Filling JobData before Start stands
 * for a job already held when the scene begins; filling it afterwards stands for a change during
 * play.
 */
#include "game/activities/jobs/Job.h"
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/scene/Container.h"
#include "game/model/save/SlotSave.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TextRef.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tamzo;
using Tests::Ref;
using FullJobType = GameData::FullJobSO::FullJobType;
using JobType = GameData::JobSO::JobType;

namespace {

struct Jobs : ::testing::Test
{
    Jobs()
    {
        // The table is written before Initialize is called, and its values all differ, so a
        // message names exactly one key. The Job fills in {Salary} and {Level}: 140 and level 1
        // give "Work (140 coins) [1 lvl]".
        folder.Write("en/Work.json",
            R"({"button": "Work {Salary} {Level}", "done": "Done", "failed": "Failed", "fired": "Fired",
                "income": "Paid", "found": "Found", "coins": "coins", "level": "lvl", "search": "Search",
                "school": "Finish school"})");
        strings.Initialize();
        Engine::Log::SetQuiet(true);

        GameData::JobSO flyer;
        flyer.ActionButton = Ref("Work/button");
        flyer.OnWorkMessage = Ref("Work/done");
        flyer.StartSalary = 40;
        flyer.Levels = {{30, 60}, {60, 90}};
        dict->PartTime.insert_or_assign(JobType::Flyer, flyer);

        GameData::FullJobSO janitor;
        janitor.ActionButton = Ref("Work/button");
        janitor.OnWorkMessage = Ref("Work/done");
        janitor.StartSalary = 300;
        janitor.Levels = {{30, 400}};
        // Two visits earn one salary, so one visit is half of the progress, and three days without
        // work cost the job.
        janitor.Visits = 2;
        janitor.Deadline = 3;
        dict->FullTime.insert_or_assign(FullJobType::Janitor, janitor);
    }
    // Quiet mode is a static setting of the log, so it is switched back here even when an
    // assertion ended the test early.
    ~Jobs() override { Engine::Log::SetQuiet(false); }

    // Kept out of the constructor so that a test can set reputation, levels or a held job first. A
    // failing ASSERT_TRUE returns from this method alone; the test body that called it still goes
    // on.
    void Start()
    {
        job = std::make_unique<Gameplay::Job>();
        job->setProperty("goToJob", QVariant::fromValue(&goToJob));
        job->setProperty("fired", "Work/fired");
        job->setProperty("income", "Work/income");
        job->setProperty("onJobFailed", "Work/failed");
        job->setProperty("jobFoundComment", "Work/found");
        job->setProperty("currency", "Work/coins");
        job->setProperty("level", "Work/level");
        job->setProperty("searchJob", "Work/search");
        job->setProperty("finishStudyFirst", QVariantMap {{"None", "Work/school"}});
        QObject::connect(job.get(), &Gameplay::Job::messageEvent,
            [this](const QString& text) { messages.push_back(text.toStdString()); });
        container.RegisterInstance(slot);
        container.RegisterInstance(dict);
        ASSERT_TRUE(job->StartIn(&container));
        job->Initialize();
    }

    Gameplay::JobData& Data() { return *slot->Player->Job; }
    void NextDay() { slot->World->DayNumber.Set(slot->World->DayNumber.Value() + 1); }

    Tests::TempFolder folder;
    std::unique_ptr<Engine::Preferences> preferences = Engine::Preferences::InMemory();
    Engine::Preferences::Scope preferencesScope {*preferences};
    Engine::LocalizationSystem strings {folder.Path()};
    Engine::LocalizationSystem::Scope stringsScope {strings};
    std::shared_ptr<GameData::JobsDictSO> dict = std::make_shared<GameData::JobsDictSO>();
    std::shared_ptr<Save::SlotSave> slot = std::make_shared<Save::SlotSave>();
    Engine::Container container;
    Gameplay::GameTriggersConstructor goToJob;
    std::unique_ptr<Gameplay::Job> job;
    std::vector<std::string> messages;
};

} // namespace

TEST_F(Jobs, APartTimeShiftPaysTheStartSalaryPlusTheReputationBonusAndTheLabelSaysSo)
{
    Data().SetReputation(250);
    Data().PartJobLevels.Add(JobType::Flyer, std::make_shared<Gameplay::JobData::JobLeveling>());
    Start();
    // 250 holds two full hundreds, each worth 50, so the bonus is 100 and a shift pays 40 + 100 =
    // 140.
    ASSERT_EQ(Data().SalaryBonus.Value(), 100);
    const auto& button = *job->PartJobButtons().at(JobType::Flyer);
    EXPECT_EQ(button.Label.toStdString(), "Work (140 coins) [1 lvl]");

    slot->Player->Money.Set(0);
    button.Constructor->Trigger();
    EXPECT_EQ(slot->Player->Money.Value(), 140);
    EXPECT_EQ(messages, std::vector<std::string> {"Done"});
    EXPECT_FLOAT_EQ(button.LevelingFill, 3.0F / 30.0F);

    // 299 still gives one bonus step of 50 per hundred.
    Data().SetReputation(299);
    // 299 holds two full hundreds as well, so the bonus stays at 100. At 300 it becomes 150 and
    // the shift pays 40 + 150 = 190.
    EXPECT_EQ(Data().SalaryBonus.Value(), 100);
    Data().SetReputation(300);
    EXPECT_EQ(job->PartJobButtons().at(JobType::Flyer)->Label.toStdString(), "Work (190 coins) [1 lvl]");
    button.Constructor->Trigger();
    EXPECT_EQ(slot->Player->Money.Value(), 140 + 190);
}

TEST_F(Jobs, AHeldJobNeverWorkedFiresOnTheThirdDayWithGrowingReputationLosses)
{
    Data().SetReputation(100);
    Start();
    Data().FullJobLevels.Add(FullJobType::Janitor, std::make_shared<Gameplay::JobData::JobLeveling>());
    Data().SetJob(FullJobType::Janitor);
    ASSERT_EQ(Data().Deadline.Value(), 3);
    EXPECT_TRUE(job->DeadlineShown());

    std::vector<int> reputations;
    for (int day = 0; day < 3; ++day) {
        NextDay();
        reputations.push_back(Data().Reputation().Value());
    }
    // The first day costs nothing, the second 10 and the third 20, so 100 goes to 100, 90 and 70.
    // The third loss is taken on the same day that ends the job.
    EXPECT_EQ(reputations, (std::vector<int> {100, 90, 70}));
    EXPECT_FALSE(Data().IsWorking.Value());
    EXPECT_EQ(messages, std::vector<std::string> {"Fired"});
    EXPECT_TRUE(goToJob.Sequence().empty());
    EXPECT_TRUE(Data().FullJobLevels.ContainsKey(FullJobType::Janitor));
}

TEST_F(Jobs, ReachingTheVisitTargetPaysTheSalaryAndRestartsTheDeadline)
{
    Data().FullJobLevels.Add(FullJobType::Janitor, std::make_shared<Gameplay::JobData::JobLeveling>());
    Start();
    Data().SetJob(FullJobType::Janitor);
    NextDay();
    slot->Player->Money.Set(10);

    goToJob.Trigger();
    EXPECT_EQ(Data().Visits.Value(), 1);
    EXPECT_FLOAT_EQ(job->WorkProgress(), 0.5F);
    EXPECT_EQ(Data().NoWorkDays.Value(), 0);
    EXPECT_EQ(slot->Player->Money.Value(), 10) << "a visit alone pays nothing";

    goToJob.Trigger();
    // The second visit meets the target of 2: counter and progress return to 0, and the salary is
    // paid once, after the comment of the shift itself.
    EXPECT_EQ(Data().Visits.Value(), 0);
    EXPECT_FLOAT_EQ(job->WorkProgress(), 0.0F);
    EXPECT_EQ(Data().Deadline.Value(), 3);
    EXPECT_EQ(slot->Player->Money.Value(), 10 + 300);
    EXPECT_EQ(messages, (std::vector<std::string> {"Done", "Done", "Paid"}));
}

TEST_F(Jobs, ASceneStartKeepsTheDaysLeftOfTheHeldJobAndHooksItsCommentsOnce)
{
    Data().FullJobLevels.Add(FullJobType::Janitor, std::make_shared<Gameplay::JobData::JobLeveling>());
    // The job is signed before a Job object exists, as in a slot that was saved while working. The
    // single day set below must survive Start, or each new scene would hand the player the full
    // three days again.
    Data().SetJob(FullJobType::Janitor);
    Data().Deadline.Set(1);
    Start();
    EXPECT_EQ(Data().Deadline.Value(), 1);
    // Progress counts the days already used: (3 - 1) / 3.
    EXPECT_FLOAT_EQ(job->DeadlineProgress(), 2.0F / 3.0F);

    // Quitting and signing again rebuilds the go-to-work steps; the shift still comments once.
    Data().IsWorking.Set(false);
    Data().SetJob(FullJobType::Janitor);
    EXPECT_EQ(Data().Deadline.Value(), 3);
    goToJob.Trigger();
    EXPECT_EQ(messages, std::vector<std::string> {"Done"});
}

TEST_F(Jobs, ASearchTakesWhatIsLeftAndThenAsksForMoreStudy)
{
    Start();
    Data().FullJobLevels.Add(FullJobType::Janitor, std::make_shared<Gameplay::JobData::JobLeveling>());
    ASSERT_EQ(job->JobsAvaibleCount(), 1);
    // Janitor is held, so Flyer is the one job left to find. It is removed before each search, and
    // whatever the seed, the draw has to land on it and not on the held job.
    for (std::uint64_t seed = 1; seed < 4; ++seed) {
        Engine::Random::Shared().Seed(seed);
        Data().PartJobLevels.Remove(JobType::Flyer);
        job->AddRandomJob();
        EXPECT_TRUE(Data().PartJobLevels.ContainsKey(JobType::Flyer)) << "seed " << seed;
    }
    EXPECT_TRUE(slot->Player->Writes.ContainsKey(GameData::WriteSO::WriteType::HowToEarnMoney));
    EXPECT_EQ(job->JobsAvaibleCount(), 0);
    EXPECT_FALSE(job->SearchInteractable());
    EXPECT_EQ(job->SearchText().toStdString(), "Finish school");
    EXPECT_EQ(messages.front(), "Found");
    EXPECT_EQ(job->PartJobButtons().size(), 1U);
}
