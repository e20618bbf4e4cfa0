/*
 * Builds a QML scene whose action sequences are written as markup and runs them against a real
 * save slot. The fixture offers the slot through TestScope before the scene is made, and the
 * provider passes it to the sequences named in its triggers. The test then starts each sequence by
 * object name and reads the outcome from the slot and from the scene's own counters.
 */
#include "game/model/save/SlotSave.h"
#include "game/simulation/actions/GameTriggersConstructor.h"
#include "game/simulation/actions/triggers/GameTriggersConstructorProvider.h"
#include "tests/game/simulation/TestScope.h"
#include "tests/support/QmlTest.h"

using namespace tamzo;
using A = Gameplay::Attributable::AttributeType;

namespace {
class AuthoredSequenceTest : public Test::QmlTest
{
protected:
    AuthoredSequenceTest()
    {
        tamzo::Test::TestScope::Register();
        tamzo::Test::TestScope::Offer()
            = [this](Engine::Container& container) { container.RegisterInstance(slot); };
        slot->Player->Money.Set(50);
        slot->Player->Attributes.at(A::Satiety)->Set(20.0F);
    }

public:
    // The offer is a static function that captures this fixture, so it must be cleared before the
    // fixture goes away.
    ~AuthoredSequenceTest() override { tamzo::Test::TestScope::Offer() = nullptr; }

protected:
    std::shared_ptr<Save::SlotSave> slot = std::make_shared<Save::SlotSave>();
};
} // namespace

TEST_F(AuthoredSequenceTest, ASceneAuthoredSequenceRunsAgainstTheSlotTheProviderHandsIt)
{
    auto* scene = Make(R"(
import QtQuick
import Doorstep.Game.Simulation
import Doorstep.Test
TestScope {
    property int completed: 0
    property int failed: 0
    GameTriggersConstructorProvider { objectName: "provider"; uiPlayer: null; triggers: [eat, buy] }
    GameTriggersConstructor {
        id: eat
        objectName: "eat"
        sequence: [
            MoneyOperationsConstructable { value: -20 },
            AddAttributesConstructable { attributes: { "Satiety": [15, 15], "Happiness": -4 } },
            TimeSpendConstructable { timeSpend: Qt.point(30, 30) }
        ]
        onCompleteEvent: completed++
        onFailedEvent: failed++
    }
    GameTriggersConstructor {
        id: buy
        objectName: "buy"
        MoneyOperationsConstructable { value: -1000; onFailSequence: eat }
        onFailedEvent: failed++
    }
})");
    ASSERT_NE(scene, nullptr);
    // The sequences act on the slot only through the provider, so this has to come before the
    // first Trigger.
    Find<GameBehaviour::GameTriggersConstructorProvider>("provider")->Initialize();

    Find<Gameplay::GameTriggersConstructor>("eat")->Trigger();
    EXPECT_EQ(scene->property("completed").toInt(), 1);
    EXPECT_EQ(slot->Player->Money.Value(), 30);
    EXPECT_FLOAT_EQ(slot->Player->Attributes.at(A::Satiety)->Value().Value(), 35.0F);
    EXPECT_FLOAT_EQ(slot->Player->Attributes.at(A::Happiness)->Value().Value(), 96.0F);
    // Time is counted in minutes: a fresh slot stands at 6:00, which is 360, and the meal's 30
    // bring it to 390.
    EXPECT_EQ(slot->World->Time().Value(), 6 * 60 + 30);

    // Too poor: the failure sequence (the meal) runs before the purchase reports its failure.
    Find<Gameplay::GameTriggersConstructor>("buy")->Trigger();
    EXPECT_EQ(scene->property("failed").toInt(), 1);
    EXPECT_EQ(scene->property("completed").toInt(), 2);
    // The purchase takes nothing; the second meal costs another 20, so 30 becomes 10.
    EXPECT_EQ(slot->Player->Money.Value(), 10);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}
