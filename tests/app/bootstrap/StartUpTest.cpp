/*
 * Checks the parts that bring the application up: the scene container's composition, the pause and
 * quit events, the sound and time settings, and the content loaded ahead of time. The container
 * test nests a scene container under a global one, so the game scope finds the managers in its
 * parent. The tests that let time pass or read its scale make their own frame loop and install it
 * with a Scope.
 */
#include "app/bootstrap/ApplicationBehaviour.h"
#include "app/bootstrap/ApplicationEvents.h"
#include "app/bootstrap/GameLifetimeScope.h"
#include "app/bootstrap/StartupLoads.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Paths.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/save/SlotSave.h"
#include "game/model/save/UserData.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"
#include "tests/app/Managers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tamzo;

namespace {
/// The game scope's composition, run by hand under a global container.
class GameScope : public GameBehaviour::GameLifetimeScope
{
public:
    // Makes the inherited Configure callable from a test, which passes in its own container.
    void Compose(Engine::Container& container) { Configure(container); }
};

std::shared_ptr<Save::SlotSave> Game(int slot, int money)
{
    auto save = std::make_shared<Save::SlotSave>();
    save->SetSlot(slot);
    save->Player->Money.Set(money);
    return save;
}
} // namespace

TEST(GameLifetimeScope, OffersTheActiveSlotOrABlankOneOutsideTheListAndAClockThatDiesWithTheScene)
{
    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope current(loop);
    Tests::Managers managers;
    Engine::Container global;
    managers.RegisterIn(global);

    {
        // With no game added and no active index chosen, the scope must supply a blank save
        // itself. The inner block ends this scene before the next one is composed on the same
        // managers.
        Engine::Container scene(&global);
        GameScope scope;
        scope.Compose(scene);
        const auto slot = scene.ResolveShared<Save::SlotSave>();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->Slot(), 0);
        EXPECT_TRUE(managers.saves->Games().empty()) << "the blank slot stays out of the list";
        EXPECT_NE(scene.ResolveShared<Save::UserData>(), nullptr)
            << "a new settings record without a loaded one";
    }

    // The two saves differ in slot and money, so 40 below shows that slot 1 was picked and not the
    // first one added.
    managers.saves->AddGame(Game(2, 70));
    managers.saves->AddGame(Game(1, 40));
    managers.saves->ActiveGameIndex = 1;
    Engine::Container scene(&global);
    auto scope = std::make_unique<GameScope>();
    scope->Compose(scene);
    const auto slot = scene.ResolveShared<Save::SlotSave>();
    EXPECT_EQ(slot, managers.saves->ActiveGame());
    EXPECT_EQ(slot->Player->Money.Value(), 40);
    const auto world = slot->World;
    const auto panels = scene.ResolveShared<Gameplay::PanelsHandler>();
    ASSERT_NE(panels, nullptr);
    scene.ResolveShared<Gameplay::TimeScaleHandler>()->SetTimeScale(1.0F);
    const int before = world->Time().Value();
    loop.Advance(1.0);
    EXPECT_EQ(world->Time().Value(), before + 1) << "one minute a second";
    // Only the scope goes; the container and `world` stay alive, so the minutes can still be read
    // and must not move in three more seconds.
    scope.reset();
    loop.Advance(3.0);
    EXPECT_EQ(world->Time().Value(), before + 1) << "the clock stopped with the scene";
}

TEST(ApplicationEvents, PausesOnceForEachChangeAndQuitsOnceAfterTheScenesSavedThenWaitsForTheCloud)
{
    GameBehaviour::ApplicationEvents events;
    std::vector<std::string> heard;
    Engine::Lifetime listening;
    events.OnApplicationPause.Subscribe(
        listening, [&](bool paused) { heard.emplace_back(paused ? "pause" : "resume"); });
    events.OnApplicationQuit.Subscribe(listening, [&] { heard.emplace_back("quit"); });
    // Takes the place of the wait for the cloud: it records the seconds, cut to a whole number,
    // and returns true at once.
    events.SetQuitWait([&](double seconds) {
        heard.push_back("wait " + std::to_string(static_cast<int>(seconds)));
        return true;
    });

    events.SetPaused(true);
    // Repeats the current state, so nothing is heard; the second Quit and the pause after it are
    // dropped as well, which leaves four entries from six calls.
    events.SetPaused(true);
    events.SetPaused(false);
    events.Quit();
    events.Quit();
    events.SetPaused(true);
    EXPECT_EQ(heard, (std::vector<std::string> {"pause", "resume", "quit", "wait 2"}));
}

TEST(ApplicationBehaviour, DrivesEachKindOfSoundOnItsOwnChannelAndTheEngineTime)
{
    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope current(loop);
    auto audio = std::make_shared<Engine::AudioManager>(Engine::AudioManager::Output::Silent);
    // Set away from 1, so that the 1.0 read after StartIn shows that the start itself sets the
    // master volume.
    audio->SetMasterVolume(0.3F);
    GameBehaviour::ApplicationBehaviour behaviour;
    behaviour._audio.Set(audio);
    ASSERT_TRUE(behaviour.StartIn(nullptr));
    EXPECT_EQ(audio->MasterVolume(), 1.0F);

    using Type = GameBehaviour::ApplicationBehaviour::AudioType;
    // Ambience is mapped to the Voice channel.
    behaviour.SetAudioVolume(Type::Ambience, 0.25F);
    EXPECT_EQ(audio->Volume(Engine::AudioChannel::Voice), 0.25F);
    // Had the unknown kind fallen back to Music, the 0.9 would show there.
    behaviour.SetAudioVolume(static_cast<Type>(7), 0.9F);
    EXPECT_EQ(audio->Volume(Engine::AudioChannel::Music), 1.0F) << "no channel for an unknown kind";

    behaviour.MuteAllVolume(true);
    for (const auto channel :
        {Engine::AudioChannel::Music, Engine::AudioChannel::Sound, Engine::AudioChannel::Voice})
        EXPECT_TRUE(audio->IsMuted(channel));
    behaviour.MuteAllVolume(false);
    for (const auto channel :
        {Engine::AudioChannel::Music, Engine::AudioChannel::Sound, Engine::AudioChannel::Voice})
        EXPECT_FALSE(audio->IsMuted(channel));

    behaviour.SetTimeScale(0.0F);
    EXPECT_EQ(loop.TimeScale(), 0.0F);
    behaviour.SetFPS(90);
    EXPECT_EQ(loop.TargetFrameRate(), 90);
}

TEST(StartupLoads, TakesTheContentBegunEarlierUnlessItsFolderMovedAndReadsItselfWhenNothingWasBegun)
{
    const auto root = Engine::Paths::ContentRoot();
    GameBehaviour::StartupLoads::Begin();
    const auto begun = GameBehaviour::StartupLoads::TakeContent();
    EXPECT_EQ(begun->Root(), root);
    EXPECT_TRUE(begun->Errors().empty());

    // Nothing begun: read on the spot.
    const auto unbegun = GameBehaviour::StartupLoads::TakeContent();
    EXPECT_EQ(unbegun->Root(), root);
    // A different object, since the first take used up the content begun before.
    EXPECT_NE(unbegun, begun);

    // Begun, then the content folder changes before the take: the new folder is read.
    GameBehaviour::StartupLoads::Begin();
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const char* before = std::getenv("DOORSTEP_CONTENT_DIR");
    // Copied before setenv, which may invalidate the pointer that getenv returned; afterwards
    // `before` is only compared with null, to tell an unset variable from an empty one.
    const std::string kept = before != nullptr ? before : "";
    setenv("DOORSTEP_CONTENT_DIR", empty.path().toUtf8().constData(), 1);
    const auto moved = GameBehaviour::StartupLoads::TakeContent();
    // Put back before the checks, so that later tests read the usual folder whatever the checks
    // find.
    if (before != nullptr)
        setenv("DOORSTEP_CONTENT_DIR", kept.c_str(), 1);
    else
        unsetenv("DOORSTEP_CONTENT_DIR");
    EXPECT_EQ(moved->Root(), std::filesystem::path(empty.path().toStdString()));
    EXPECT_FALSE(moved->Errors().empty()) << "an empty folder has none of the content's files";
}
