/*
 * Plays one-shot screen effects and records their middle and end callbacks in a journal, so that
 * both the moment and the order can be checked. The effect's own properties name neither the fade
 * nor the caption; both are listed in the surrounding lifetime scope's components. The sequences
 * consist of two half-second fades, which puts the middle at 0.5 and the end at 1 second.
 */
#include "game/ui/effects/UIOneShotEffect.h"
#include "game/ui/effects/FadeTransition.h"
#include "tests/game/ui/UiTest.h"

#include <QStringList>

using namespace tamzo;
using namespace tamzo::Test;
using Effect = UI::UIOneShotEffect::OneShotEffect;

namespace {
class UIOneShotEffectTest : public UiTest
{
protected:
    void SetUp() override
    {
        ASSERT_NE(MakeScene(R"(
import Doorstep
LifetimeScope {
    components: [fade, caption.centerText]
    CenterCaption { id: caption }
    Rectangle { id: veil; visible: false; color: "transparent" }
    FadeTransition { id: fade; objectName: "fade"; gameObject: veil; image: veil }
    FadeTransitionConfigSO { id: darken; duration: 0.5; color: "black" }
    FadeTransitionConfigSO { id: lighten; duration: 0.5; color: "transparent" }
    UIOneShotEffect {
        objectName: "oneShot"
        blinkGreen: [darken, lighten]; blinkYellow: [darken, lighten]; blinkRed: [darken, lighten]
        fallAsleep: [darken, lighten]; fastSleep: [darken, lighten]
        itemBuyedString: "HUD/itemBought"
    }
})"),
            nullptr);
        oneShot = Find<UI::UIOneShotEffect>("oneShot");
    }
    // The lambda keeps the pointer and not a copy of the text, so pass string literals or text
    // that outlives the callback.
    Engine::Callback<> Note(const char* what)
    {
        return {owner, [this, what] { journal << QString::fromLatin1(what); }};
    }
    UI::UIOneShotEffect* oneShot = nullptr;
    QStringList journal;
    Engine::Lifetime owner;
};
} // namespace

TEST_F(UIOneShotEffectTest, RunsTheMiddleBetweenItsStepsAndTheEndAfterThem)
{
    oneShot->Play(Effect::FallAsleep, Note("end"), Note("middle"));
    Run(0.3);
    EXPECT_TRUE(journal.isEmpty());
    Run(0.3);
    EXPECT_EQ(journal, QStringList({"middle"}));
    // At 1.2 seconds in total, past the end of the second fade.
    Run(0.6);
    EXPECT_EQ(journal, QStringList({"middle", "end"}));
}

TEST_F(UIOneShotEffectTest, ATakenOverFlashStillFinishesOnceAndInOrder)
{
    oneShot->Play(Effect::FastSleep, Note("sleep end"), Note("sleep middle"));
    Run(0.2);
    oneShot->Play(Effect::BlinkRed, Note("red end"), Note("red middle"));
    // Being replaced at 0.2 seconds, before its middle, makes the old effect run both outstanding
    // callbacks at once, middle first. A caller waiting for the end is therefore not left hanging.
    EXPECT_EQ(journal, QStringList({"sleep middle", "sleep end"}));
    Run(0.6);
    // Taken over after its middle: only its end is left to run.
    oneShot->Play(Effect::Warning, Note("warning end"));
    Run(2.0);
    EXPECT_EQ(journal, QStringList({"sleep middle", "sleep end", "red middle", "red end", "warning end"}));
}

TEST_F(UIOneShotEffectTest, APurchaseAndAWarningPopACaptionWithTheirBlink)
{
    oneShot->Play(Effect::Purchased);
    auto* word = Find<QObject>("centerText.text");
    ASSERT_NE(word, nullptr);
    EXPECT_TRUE(Find<QQuickItem>("centerText.text")->isVisible());
    oneShot->Play(Effect::Warning);
    // The warning replaces the purchase text still on display.
    EXPECT_EQ(word->property("text").toString(), "!");
    EXPECT_TRUE(Find<UI::FadeTransition>("fade")->IsPlaying());
}

TEST_F(UIOneShotEffectTest, AnUnknownEffectDoesNothing)
{
    oneShot->Play(static_cast<Effect>(4), Note("end"), Note("middle"));
    Run(2.0);
    // Neither callback runs for a value without an effect, so a caller cannot count on the end
    // arriving in that case.
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_FALSE(Find<UI::FadeTransition>("fade")->IsPlaying());
}
