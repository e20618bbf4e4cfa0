/*
 * Tests the gate that holds back a scene's components until the managers have reported. The tests
 * build a gate over a list of recording components, let the latches report and advance the frame
 * loop, then compare the starts with a process-wide list and count the game-ready calls in the
 * captured log. The loop must be advanced because the components start at the end of the frame,
 * not when the last latch reports.
 */
#include "app/bootstrap/GameReady.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/scene/IInitializable.h"
#include "tests/app/Managers.h"

#include <QObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tamzo;

namespace {

// One list for the whole process, so its entries outlive the components that wrote them; SetUp
// must clear it between tests.
std::vector<std::string>& Started()
{
    static std::vector<std::string> started;
    return started;
}

class Starting : public QObject, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)

public:
    explicit Starting(std::string name, bool throws = false)
        : _name(std::move(name))
        , _throws(throws)
    { }
    void Initialize() override
    {
        // Recorded before the throw, so a component that fails is still in the list.
        Started().push_back(_name);
        if (_throws)
            throw std::runtime_error("broken");
    }

private:
    std::string _name;
    bool _throws;
};

class GameReadyTest : public ::testing::Test
{
protected:
    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope scope {loop};
    Tests::Managers managers;
    Engine::Container container;
    // Declared before `sink`, so it is destroyed after it: the sink's callback writes here as long
    // as the subscription lives.
    std::vector<std::string> lines;
    Engine::Subscription sink
        = Engine::Log::AddSink([this](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });

    void SetUp() override
    {
        Started().clear();
        // That the account was told is remembered for the process, so without this reset a later
        // test would count no call.
        GameBehaviour::GameReady::ForgetGameReadyForTests();
        managers.RegisterIn(container);
        Engine::Log::SetQuiet(true);
    }
    void TearDown() override { Engine::Log::SetQuiet(false); }

    std::unique_ptr<GameBehaviour::GameReady> Gate(
        const std::vector<QObject*>& components, bool callGameReady)
    {
        auto gate = std::make_unique<GameBehaviour::GameReady>();
        gate->SetCallGameReady(callGameReady);
        for (auto* component : components)
            gate->AddInitializable(component);
        // EXPECT rather than ASSERT, since ASSERT needs a function that returns void.
        EXPECT_TRUE(gate->StartIn(&container));
        return gate;
    }
    int GameReadyCalls() const
    {
        return static_cast<int>(std::count(lines.begin(), lines.end(), "Dummy: Called Game Ready"));
    }
};

} // namespace

TEST_F(GameReadyTest, WaitsForEveryLatchInTurnWhateverEachReportsThenStartsTheListAtTheEndOfTheFrame)
{
    Starting first("first");
    Starting second("second");
    // Listed in the reverse of their construction, so the expected order can come only from the
    // list.
    auto gate = Gate({&second, &first}, true);
    bool ready = false;
    QObject::connect(gate.get(), &GameBehaviour::GameReady::gameReadyEvent, [&] {
        ready = true;
        EXPECT_TRUE(Started().empty()) << "the event comes before the components start";
    });

    // Every other latch up, but the save manager's not yet: nothing may start.
    managers.analytics->Service->Initialization().SetResult(false, "");
    managers.ads->Service->Initialization.SetResult(false, "");
    managers.localization->Initiazlization.SetResult(false, "");
    managers.account->Initialization().SetResult(false, "");
    loop.Advance(0.1);
    EXPECT_FALSE(ready);

    managers.saves->Initialization.SetResult(true, "");
    EXPECT_FALSE(ready) << "the list waits for the end of the frame";
    // The account is told as soon as the last latch reports, while the components still wait for
    // the frame to end.
    EXPECT_EQ(GameReadyCalls(), 1);
    loop.Advance(0.1);
    EXPECT_TRUE(ready);
    EXPECT_EQ(Started(), (std::vector<std::string> {"second", "first"}));
}

TEST_F(GameReadyTest, TellsTheAccountOncePerProcessAndOnlyWhereTheSceneAsks)
{
    managers.ReportAll(true);
    Starting menu("menu");
    Starting game("game");
    auto quiet = Gate({}, false);
    loop.Advance(0.1);
    EXPECT_EQ(GameReadyCalls(), 0);

    auto first = Gate({&menu}, true);
    loop.Advance(0.1);
    // The first gate is gone, yet the second doesn't tell the account again, though it does start
    // its own component.
    first.reset();
    auto second = Gate({&game}, true);
    loop.Advance(0.1);
    EXPECT_EQ(GameReadyCalls(), 1);
    EXPECT_EQ(Started(), (std::vector<std::string> {"menu", "game"}));
}

TEST_F(GameReadyTest, AGateGoneBeforeTheLatchesReportStartsNothing)
{
    Starting orphan("orphan");
    auto gate = Gate({&orphan}, true);
    gate.reset();
    managers.ReportAll(true);
    loop.Advance(0.1);
    EXPECT_TRUE(Started().empty());
    EXPECT_EQ(GameReadyCalls(), 0);
}

TEST_F(GameReadyTest, AComponentThatFailsToStartStopsTheRestAndIsNamedInTheLog)
{
    managers.ReportAll(true);
    Starting first("first");
    Starting broken("broken", true);
    Starting last("last");
    broken.setObjectName("broken");
    auto gate = Gate({&first, &broken, &last}, false);
    loop.Advance(0.1);
    EXPECT_EQ(Started(), (std::vector<std::string> {"first", "broken"}));
    // The quoted word is the object name set above, the last one the text of the exception.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                  [](const std::string& line) {
                      return line.find("'broken' failed to start: broken") != std::string::npos;
                  }),
        lines.end());
}

#include "GameReadyTest.moc"
