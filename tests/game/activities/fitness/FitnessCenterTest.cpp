/*
 * Runs a fitness centre on a fresh save slot, with its texts, one ticket and one activity given as
 * properties. No clock is running: the tests send elapsed minutes straight to the world's event,
 * and the centre counts ticket and rest time down from these reports. The first report after a
 * start counts nothing, so a test that depends on exact minutes sends one before it measures.
 * Money, characteristics and remaining minutes are read from the slot, which the last test also
 * saves and restores.
 */
#include "game/activities/fitness/FitnessCenter.h"
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Container.h"
#include "game/model/world/TimeScaleHandler.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace tamzo;
using Activity = Gameplay::CharacteristicData::ActivityType;
using Characteristic = Gameplay::CharacteristicData::CharacteristicType;

namespace {
struct Fitness : ::testing::Test
{
    Fitness()
    {
        // The file must exist before Initialize reads the folder, and the strings must be loaded
        // before the centre starts and builds its captions.
        folder.Write("en/Gym.json",
            R"({"bike": "Bike", "coins": "c", "reload": "Rest", "d": "d", "h": "h", "m": "m",
                "ticket": "Ticket {Level}: {Days}, {Price}", "left": "Valid {TimeLeft}"})");
        strings.Initialize();
        // This setting reaches beyond the fixture, so the destructor turns it back for the tests
        // that follow.
        Engine::Log::SetQuiet(true);
        // The ticket's time is in minutes: 1440 is one day, which the caption shows as 1 d.
        centre.setProperty("ticketsInfo", QVariantList {QVariantMap {{"price", 100}, {"time", 1440}}});
        centre.setProperty("activitiesInfo",
            QVariantMap {{"ExerciseBike",
                QVariantMap {{"string", "Gym/bike"}, {"price", 50}, {"value", 0.02}, {"reloadMinutes", 90},
                    {"timeRange", QVariantList {0, 0}}}}});
        centre.setProperty("currency", "Gym/coins");
        centre.setProperty("reload", "Gym/reload");
        centre.setProperty("days", "Gym/d");
        centre.setProperty("hours", "Gym/h");
        centre.setProperty("minutes", "Gym/m");
        centre.setProperty("subscription", "Gym/ticket");
        centre.setProperty("fitnessCenterEvent", "Gym/left");
        container.RegisterInstance(slot);
        container.RegisterInstance(panels);
        container.RegisterObject(&effects);
        EXPECT_TRUE(centre.StartIn(&container));
        centre.Initialize();
    }
    ~Fitness() override { Engine::Log::SetQuiet(false); }

    void Elapse(int minutes) { slot->World->OnTimeElapsed.OnNext(minutes); }

    // The order of these members matters: each scope follows the object it installs, and the
    // centre comes last, so it is destroyed before the strings, slot and container it was started
    // with.
    Tests::TempFolder folder;
    std::unique_ptr<Engine::Preferences> preferences = Engine::Preferences::InMemory();
    Engine::Preferences::Scope preferencesScope {*preferences};
    Engine::LocalizationSystem strings {folder.Path()};
    Engine::LocalizationSystem::Scope stringsScope {strings};
    std::shared_ptr<Save::SlotSave> slot = std::make_shared<Save::SlotSave>();
    Engine::Lifetime lifetime;
    std::shared_ptr<Gameplay::PanelsHandler> panels = std::make_shared<Gameplay::PanelsHandler>(
        std::make_shared<Gameplay::TimeScaleHandler>(slot->World, lifetime));
    Engine::Container container;
    UI::UIOneShotEffect effects;
    Gameplay::FitnessCenter centre;
};
} // namespace

TEST_F(Fitness, ATicketOpensTheActivitiesUntilItsMinutesRunOut)
{
    slot->Player->Money.Set(150);
    Elapse(30);
    ASSERT_TRUE(centre.TicketsShown());
    ASSERT_TRUE(centre.OnTicketClicked(0));
    centre.BuyTicket();
    EXPECT_EQ(slot->Player->Money.Value(), 50);
    EXPECT_FALSE(centre.TicketsShown());
    EXPECT_FALSE(centre.OnTicketClicked(0)) << "50 does not buy another";
    Elapse(1000);
    EXPECT_FALSE(centre.TicketsShown());
    // 1440 - 1000 leaves 440 minutes, less than this report brings. The remainder stops at 0
    // instead of going negative, and the tickets return.
    Elapse(1000);
    EXPECT_TRUE(centre.TicketsShown());
    EXPECT_EQ(slot->Player->Characteristics->FitnessCenterHours.Value(), 0);
}

TEST_F(Fitness, TrainingPaysRaisesTheCharacteristicAndRestsUntilTheReloadRunsDown)
{
    Elapse(5); // the first report after the scene starts counts nothing
    const auto& bike = centre.Button(Activity::ExerciseBike);
    EXPECT_EQ(bike.Text.toStdString(), "Bike (50c) (+2%)");
    slot->Player->Money.Set(60);
    bike.Constructor->Trigger();
    EXPECT_EQ(slot->Player->Money.Value(), 10);
    // The gain of 0.02 counts as 2 points. Checking the sum leaves open which of the three
    // characteristics rises.
    EXPECT_EQ(centre.Endurance() + centre.Power() + centre.Agility(), 2);
    EXPECT_FALSE(centre.Button(Activity::ExerciseBike).Interactable);
    EXPECT_NE(centre.Button(Activity::ExerciseBike).Text.indexOf("Rest"), -1);
    Elapse(60);
    // The rest lasts 90 minutes: the first 60 leave 30, and the second 60 go past the end, so the
    // stored time must stop at 0.
    Elapse(60);
    EXPECT_TRUE(centre.Button(Activity::ExerciseBike).Interactable);
    EXPECT_EQ(slot->Player->Characteristics->ActivityReloadTime.At(Activity::ExerciseBike), 0);
}

TEST_F(Fitness, ATicketSaysWhatItBuysAndARestartedCentreCountsOnFromTheSavedMinutes)
{
    EXPECT_EQ(
        centre.Tickets().value(0).toMap().value("caption").toString().toStdString(), "Ticket I: 1 d, 100 c");
    slot->Player->Money.Set(100);
    ASSERT_TRUE(centre.OnTicketClicked(0));
    centre.BuyTicket();
    Elapse(1); // counts nothing: the first report after the start
    Elapse(90);
    // 1440 - 90 = 1350 minutes, which is 22 hours and 30 minutes.
    EXPECT_EQ(centre.Status().toStdString(), "Valid (22:30 h)");

    // The game is saved and started again: the minutes left come back, and the new centre's first report
    // counts nothing either.
    const auto saved = std::static_pointer_cast<Save::SlotSave>(slot->FromDTO(slot->ToDTO()));
    Engine::Container again;
    again.RegisterInstance(saved);
    again.RegisterInstance(panels);
    again.RegisterObject(&effects);
    Gameplay::FitnessCenter restarted;
    // Copies the first centre's configuration by property name, so the two differ only in the slot
    // they run on.
    for (const char* name : {"ticketsInfo", "activitiesInfo", "currency", "reload", "days", "hours",
             "minutes", "subscription", "fitnessCenterEvent"})
        restarted.setProperty(name, centre.property(name));
    ASSERT_TRUE(restarted.StartIn(&again));
    restarted.Initialize();
    EXPECT_FALSE(restarted.TicketsShown());
    // Sent to the restored world directly, because Elapse reports to the fixture's slot, which the
    // new centre does not use.
    saved->World->OnTimeElapsed.OnNext(30);
    // The stored value is in minutes, whatever its name says: 1350 are left, and the 30 just
    // reported are not taken off.
    EXPECT_EQ(saved->Player->Characteristics->FitnessCenterHours.Value(), 1440 - 90);
    saved->World->OnTimeElapsed.OnNext(1440 - 90);
    EXPECT_TRUE(restarted.TicketsShown());
}
