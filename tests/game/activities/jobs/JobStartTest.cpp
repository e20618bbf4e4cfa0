/*
 * Runs the job contract against a small made-up set of texts and two jobs, without a QML scene.
 * The fixture fills in the properties that a scene would set, registers the shared data in a
 * container and then starts the message trigger and the contract from it. The tests open the
 * contract, sign or quit, and read its text, its buttons and the job data in the slot. Time passes
 * only when a test advances the frame loop, which is how the delay before the stamp is observed.
 */
#include "game/activities/jobs/JobStart.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Container.h"
#include "engine/scene/Label.h"
#include "game/model/world/TimeScaleHandler.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"
#include "game/ui/services/AdaptiveMessage.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TextRef.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

using namespace tamzo;
using Tests::Ref;
using FullJobType = GameData::FullJobSO::FullJobType;

namespace {

// Members are built in the order they are declared and destroyed in reverse. The loop, preferences
// and strings with their scopes therefore come before the objects that use them, and the contract
// goes first at the end.
struct Contract : ::testing::Test
{
    Contract()
    {
        // Job texts hold the title and the description, split at the bar. The word for "normal" is
        // "steady", so a test can tell a translated text from its bare key.
        folder.Write("en/Paper.json",
            R"({"janitor": "Yard keeper|Sweep the yards", "loader": "Loader|Carry sacks", "visits": "Visits",
                "difficulty": "Difficulty", "easy": "easy", "normal": "steady", "hard": "hard", "salary": "Pay",
                "money": "c.", "sign": "Sign first", "quit": "Quit", "busy": "One job at a time"})");
        strings.Initialize();
        Engine::Log::SetQuiet(true);
        GameData::FullJobSO janitor;
        janitor.Info = Ref("Paper/janitor");
        janitor.StartSalary = 300;
        // The second number of a level is its salary. Level 0 pays 300, the same as the starting
        // salary, and level 1 pays 420.
        janitor.Levels = {{10, 300}, {20, 420}};
        janitor.Visits = 2;
        janitor.Deadline = 3;
        dict->FullTime.insert_or_assign(FullJobType::Janitor, janitor);
        // A copy that differs in its texts alone, so a mix-up of the two jobs shows in the name
        // and not in the terms.
        GameData::FullJobSO loader = janitor;
        loader.Info = Ref("Paper/loader");
        dict->FullTime.insert_or_assign(FullJobType::Loader, loader);

        contract.setProperty("showMessage", QVariant::fromValue(&message));
        contract.setProperty("writeSprites", QStringList {"signature2"});
        contract.setProperty("visits", "Paper/visits");
        contract.setProperty("difficulty", "Paper/difficulty");
        // The position in this list is the numeric value of the difficulty, so the order matters.
        contract.setProperty("difficultysToEnum", QStringList {"Paper/easy", "Paper/normal", "Paper/hard"});
        contract.setProperty("salary", "Paper/salary");
        contract.setProperty("setWrite", "Paper/sign");
        contract.setProperty("quitJob", "Paper/quit");
        contract.setProperty("money", "Paper/money");
        contract.setProperty("alreadyWorking", "Paper/busy");
        contract.setProperty("animationDelay", 0.5);
        contract.setObjectName("contract");
        container.RegisterInstance(slot);
        container.RegisterInstance(dict);
        container.RegisterInstance(panels);
        popup.setProperty("panel", QVariant::fromValue<QQuickItem*>(&popupPanel));
        popup.setProperty("txtMessage", QVariant::fromValue(&popupText));
        // Registered before the message trigger starts, since starting is when objects take what
        // they need from the container.
        container.RegisterObject(&popup);
        EXPECT_TRUE(message.StartIn(&container));
        EXPECT_TRUE(contract.StartIn(&container));
    }
    // The quiet setting belongs to the whole process, so it is put back for the tests that follow.
    ~Contract() override { Engine::Log::SetQuiet(false); }

    void Wait(double seconds)
    {
        // Runs whole frames of a sixtieth of a second and drops a remainder: 0.6 seconds make 36
        // frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i)
            loop.Advance(1.0 / 60.0);
    }
    Gameplay::JobData& Data() { return *slot->Player->Job; }

    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope loopScope {loop};
    Tests::TempFolder folder;
    std::unique_ptr<Engine::Preferences> preferences = Engine::Preferences::InMemory();
    Engine::Preferences::Scope preferencesScope {*preferences};
    Engine::LocalizationSystem strings {folder.Path()};
    Engine::LocalizationSystem::Scope stringsScope {strings};
    std::shared_ptr<GameData::JobsDictSO> dict = std::make_shared<GameData::JobsDictSO>();
    std::shared_ptr<Save::SlotSave> slot = std::make_shared<Save::SlotSave>();
    Engine::Lifetime lifetime;
    // Needs the slot's world and the lifetime, so both are declared above it.
    std::shared_ptr<Gameplay::PanelsHandler> panels = std::make_shared<Gameplay::PanelsHandler>(
        std::make_shared<Gameplay::TimeScaleHandler>(slot->World, lifetime));
    Engine::Container container;
    // A bare item and a label stand behind the real pop-up, which lets a test read the message
    // from the label.
    QQuickItem popupPanel;
    Engine::Label popupText;
    UI::AdaptiveMessage popup;
    Gameplay::ShowMessageTrigger message;
    Gameplay::JobStart contract;
};

} // namespace

TEST_F(Contract, SigningTakesTheJobAndTheStampFollowsTheSignature)
{
    Data().FullJobLevels.Add(FullJobType::Janitor, std::make_shared<Gameplay::JobData::JobLeveling>());
    contract.Open(FullJobType::Janitor);
    ASSERT_TRUE(contract.IsOpen());
    EXPECT_EQ(contract.JobName().toStdString(), "Yard keeper");
    EXPECT_EQ(contract.JobDescription().toStdString(), "Sweep the yards");
    const std::array<std::string, 3> words {"easy", "steady", "hard"};
    // Taken from the job itself, so the test checks that the value picks the right word and not
    // how the difficulty is worked out.
    const auto difficulty = static_cast<std::size_t>(dict->FullTime.at(FullJobType::Janitor).Difficulty());
    EXPECT_EQ(contract.JobTerms().toStdString(),
        "Visits: 2\nDifficulty: " + words.at(difficulty) + "\nPay: 300 c.");
    EXPECT_TRUE(contract.SignatureInteractable());
    EXPECT_FALSE(contract.ConfirmInteractable());
    EXPECT_EQ(contract.ConfirmText().toStdString(), "Sign first");
    EXPECT_FALSE(contract.Stamped());

    // The job is taken at once, before the stamp appears. Signing again and cancelling are both
    // locked from here on.
    contract.SetSignature();
    EXPECT_TRUE(Data().IsWorking.Value());
    EXPECT_EQ(Data().ActiveJob.Value(), FullJobType::Janitor);
    EXPECT_EQ(contract.Signature().toStdString(), "signature2");
    EXPECT_FALSE(contract.SignatureInteractable());
    EXPECT_FALSE(contract.CancelInteractable());
    EXPECT_FALSE(contract.Stamped()) << "the stamp waits for the signature to settle";
    // The delay is set to 0.5 seconds, so 0.6 is just past it.
    Wait(0.6);
    EXPECT_TRUE(contract.Stamped());

    contract.Close();
    EXPECT_FALSE(contract.IsOpen());
}

TEST_F(Contract, TheHeldJobOffersToQuitAndAnotherCannotBeSignedBesideIt)
{
    auto leveling = std::make_shared<Gameplay::JobData::JobLeveling>();
    leveling->Level.Set(1);
    Data().FullJobLevels.Add(FullJobType::Janitor, leveling);
    Data().FullJobLevels.Add(FullJobType::Loader, std::make_shared<Gameplay::JobData::JobLeveling>());
    Data().SetJob(FullJobType::Janitor);
    // Set above zero so that the reset on quitting can be seen.
    Data().Visits.Set(1);

    contract.Open(FullJobType::Loader);
    // Refused because the janitor's job is held: the pop-up says so, the active job stays, and the
    // signature can still be pressed.
    contract.SetSignature();
    EXPECT_EQ(popupText.Text().toStdString(), "One job at a time");
    EXPECT_EQ(Data().ActiveJob.Value(), FullJobType::Janitor);
    EXPECT_TRUE(contract.SignatureInteractable());
    contract.Close();

    contract.OpenActiveJob();
    EXPECT_EQ(contract.JobName().toStdString(), "Yard keeper");
    EXPECT_NE(contract.JobTerms().indexOf("Pay: 420 c."), -1)
        << "a level above the first pays its own salary";
    // A job already held opens with its stamp in place, without the wait that follows a new
    // signature.
    EXPECT_TRUE(contract.Stamped());
    EXPECT_FALSE(contract.SignatureInteractable());
    EXPECT_TRUE(contract.ConfirmInteractable());
    EXPECT_EQ(contract.ConfirmText().toStdString(), "Quit");
    // Quitting ends the job, sets the visits back to zero and closes the contract by itself.
    contract.QuitJob();
    EXPECT_FALSE(Data().IsWorking.Value());
    EXPECT_EQ(Data().Visits.Value(), 0);
    EXPECT_FALSE(contract.IsOpen());
}
