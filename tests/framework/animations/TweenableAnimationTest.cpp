/*
 * Plays fade and move animations through simulated frames and checks the values reached, the end
 * events and the pattern's state. Most tests build a three-state fade with Fade, which also
 * connects the end counter and finds the faded item. They then start it with Play, PlayFrom or a
 * call on the pattern, advance time with Seconds, and read Opacity and endCount. The later tests
 * load their own QML for shared assets and moves, or use a pattern that belongs to no animation.
 */
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "framework/animations/CanvasGroupAnimation.h"
#include "framework/animations/LocalChangeableAnimation.h"
#include "tests/support/QmlTest.h"

#include "doorstep_qml_plugins.h"

#include <cmath>

using namespace tamzo;
using Animations::MovePattern;

namespace {
class TweenableAnimationTest : public Test::QmlTest
{
protected:
    /// Three fades of an eighth of a second each: to 0.2, 0.6 and 1.
    Animations::CanvasGroupAnimation* Fade(
        const char* behaviour, const char* durations = "0.125, 0.125, 0.125")
    {
        // The pieces go into the QML as text, so three are needed: value() answers an empty string
        // for a missing one, which would leave a duration without a number.
        const QStringList times = QString::fromLatin1(durations).split(u',');
        const QString qml
            = QStringLiteral(R"(
import QtQuick
import Doorstep.Framework
Item {
    Item { id: box; objectName: "box"; opacity: 1 }
    CanvasGroupAnimation {
        objectName: "fade"
        target: box
        pattern {
            behaviour: MovePattern.%1
            tweenableFloatPosition: [
                TweenableFloat { value: 0.2; duration: %2 },
                TweenableFloat { value: 0.6; duration: %3 },
                TweenableFloat { value: 1.0; duration: %4 }
            ]
        }
    }
})")
                  .arg(QString::fromLatin1(behaviour), times.value(0), times.value(1), times.value(2));
        Make(qml.toUtf8());
        auto* fade = Find<Animations::CanvasGroupAnimation>("fade");
        // The subscription is stored in the fixture, because the counting has to go on after this
        // function returns.
        ends = fade->Settings()->OnAnimationEnd.Connect([this] { ++endCount; });
        box = Find<QQuickItem>("box");
        return fade;
    }
    double Opacity() const { return box->opacity(); }
    /// Frames of 1/64 s: times that binary fractions hold exactly, so no move ends a frame late.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 64)), 1.0 / 64); }

    QQuickItem* box = nullptr;
    int endCount = 0;
    Engine::Subscription ends;
};
} // namespace

TEST_F(TweenableAnimationTest, UntilEndStepsThroughEveryStateAndEndsOnce)
{
    auto* fade = Fade("UntilEnd");
    fade->Play();
    Seconds(0.125);
    EXPECT_NEAR(Opacity(), 0.2, 1e-6);
    // Four frames are half of the second fade: 0.2 + (0.6 - 0.2) / 2 = 0.4.
    Seconds(0.0625);
    EXPECT_NEAR(Opacity(), 0.4, 1e-6);
    // Twelve frames: four finish the second fade and eight make the third, so the pass ends after
    // 24 frames in all.
    Seconds(0.1875);
    EXPECT_NEAR(Opacity(), 1.0, 1e-6);
    EXPECT_EQ(endCount, 1);
    // After the last state the index wraps to the first, ready for another Play.
    EXPECT_EQ(fade->Pattern()->CurrentStateId, 0);
    Seconds(1);
    EXPECT_EQ(endCount, 1);
    EXPECT_FALSE(fade->Pattern()->IsMoving());
}

TEST_F(TweenableAnimationTest, LoopEndsEveryPassAndStartsAgain)
{
    auto* fade = Fade("Loop");
    fade->Play();
    // 28 frames: 24 complete the first pass, and four go into the next one.
    Seconds(0.4375);
    EXPECT_EQ(endCount, 1);
    EXPECT_NEAR(Opacity(), 0.6, 1e-6); // half way back to the first state
    // Now at frame 52, four past the end of the second pass at frame 48, so Stop below interrupts
    // a running move.
    Seconds(0.375);
    EXPECT_EQ(endCount, 2);
    fade->Stop();
    Seconds(1);
    EXPECT_EQ(endCount, 2);
}

TEST_F(TweenableAnimationTest, OneShortMakesOneMoveAndNoEnd)
{
    auto* fade = Fade("OneShort");
    fade->PlayFrom(1);
    Seconds(1);
    EXPECT_NEAR(Opacity(), 0.6, 1e-6);
    EXPECT_EQ(endCount, 0);
    EXPECT_EQ(fade->Pattern()->CurrentStateId, 1);
}

TEST_F(TweenableAnimationTest, ReversedPlaysBackToTheFirstStateThenWrapsToTheLast)
{
    auto* fade = Fade("UntilEnd");
    fade->Pattern()->PlayMode = MovePattern::PatternPlayMode::Reversed;
    // Reversed order moves to state 1, then to state 0. Stepping below 0 ends the pass and wraps
    // the index to 2, the last state.
    fade->PlayFrom(1);
    Seconds(0.125);
    EXPECT_NEAR(Opacity(), 0.6, 1e-6);
    Seconds(0.125);
    EXPECT_NEAR(Opacity(), 0.2, 1e-6);
    EXPECT_EQ(endCount, 1);
    EXPECT_EQ(fade->Pattern()->CurrentStateId, 2);

    // Running off at once: the end event and nothing else.
    box->setOpacity(0.5);
    // In reversed order -1 is already past the end, so no state is applied and no frame is needed
    // for the event.
    fade->PlayFrom(-1);
    EXPECT_EQ(endCount, 2);
    EXPECT_EQ(Opacity(), 0.5);
}

TEST_F(TweenableAnimationTest, InstantFirstStateThenTweensOnAndARestartCancelsTheMove)
{
    auto* fade = Fade("UntilEnd");
    // The value is applied inside the call, before any frame runs, and the pattern goes straight
    // on to state 1.
    fade->Pattern()->SetStateInstantly(0);
    EXPECT_NEAR(Opacity(), 0.2, 1e-6);
    Seconds(0.0625);
    EXPECT_NEAR(Opacity(), 0.4, 1e-6);
    // Half of a move from 0.4 to 0.6 gives about 0.5. A restart from 0.2 would give only 0.4 and
    // fail the first check below.
    fade->PlayFrom(1);
    Seconds(0.0625);
    // The new move starts from where the old one stood.
    EXPECT_GT(Opacity(), 0.4);
    EXPECT_LT(Opacity(), 0.6);
    // Rounds to 13 frames; the rest of this move and the last fade need 4 + 8 = 12.
    Seconds(0.2);
    EXPECT_NEAR(Opacity(), 1.0, 1e-6);
    EXPECT_EQ(endCount, 1);
}

TEST_F(TweenableAnimationTest, StateEndCallbackRunsOnceAfterItsMove)
{
    auto* fade = Fade("UntilEnd");
    std::vector<double> seen;
    // UntilEnd carries on through the other states after this one, yet the callback belongs to
    // state 0 alone and sees the opacity its move ended on.
    fade->Pattern()->SetState(0, [&] { seen.push_back(box->opacity()); });
    Seconds(1);
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_NEAR(seen[0], 0.2, 1e-6);
}

TEST_F(TweenableAnimationTest, ScaledTimeStopsTheMoveAndIgnoringTheScaleKeepsItGoing)
{
    // A first duration of zero lets Play apply 0.2 at once, even though scaled time stands still.
    auto* fade = Fade("UntilEnd", "0, 0.125, 0.125");
    loop.SetTimeScale(0.0F);
    fade->Play();
    EXPECT_NEAR(Opacity(), 0.2, 1e-6);
    Seconds(1);
    EXPECT_NEAR(Opacity(), 0.2, 1e-6);
    // Set before the second Play, which goes through the instant state again; the two remaining
    // fades need 16 frames and get 19.
    fade->Settings()->IgnoreTimeScale = true;
    fade->Play();
    Seconds(0.3);
    EXPECT_NEAR(Opacity(), 1.0, 1e-6);
}

TEST_F(TweenableAnimationTest, ALoopOfInstantStatesMakesOnePassAFrame)
{
    // With no durations a whole pass fits inside Play. The loop then waits for the next frame
    // before starting over, otherwise it would never return: one pass in Play and three in frames
    // make four.
    auto* fade = Fade("Loop", "0, 0, 0");
    fade->Play();
    EXPECT_EQ(endCount, 1);
    EXPECT_NEAR(Opacity(), 1.0, 1e-6);
    Frames(3);
    EXPECT_EQ(endCount, 4);
    fade->Stop();
    Frames(3);
    EXPECT_EQ(endCount, 4);
}

TEST_F(TweenableAnimationTest, AnimationsOfOneAssetShareItsStates)
{
    Make(R"(
import QtQuick
import Doorstep.Framework
Item {
    CanvasGroupPatternSO {
        id: asset
        pattern {
            behaviour: MovePattern.OneShort
            tweenableFloatPosition: [ TweenableFloat { value: 0.5 } ]
        }
    }
    Item { id: a; objectName: "a" }
    Item { id: b; objectName: "b" }
    CanvasGroupAnimation { objectName: "first"; target: a; useConfig: true; patternConfig: asset }
    CanvasGroupAnimation { objectName: "second"; target: b; useConfig: true; patternConfig: asset }
})");
    auto* first = Find<Animations::CanvasGroupAnimation>("first");
    auto* second = Find<Animations::CanvasGroupAnimation>("second");
    // Written through the first animation but read by the second, which proves that neither holds
    // a copy of the asset's states.
    first->GetPattern()->TweenableFloatPosition.At(0)->Value = 0.3F;
    // No frames follow, so a state without a given duration has to be applied inside Play.
    second->Play();
    EXPECT_NEAR(Find<QQuickItem>("b")->opacity(), 0.3, 1e-6);
    EXPECT_EQ(second->Pattern()->Behaviour, MovePattern::PatternBehaviour::OneShort);
}

TEST_F(TweenableAnimationTest, MovesAreOffsetsFromWhereTheItemStoodUntilRefreshed)
{
    // The coin's centre is (200, 400), the middle of its parent, so its local position starts at
    // (0, 0).
    Make(R"(
import QtQuick
import Doorstep.Framework
Item {
    width: 400; height: 800
    Item { id: coin; objectName: "coin"; x: 190; y: 390; width: 20; height: 20 }
    LocalChangeableAnimation {
        objectName: "rise"
        target: coin
        pattern {
            behaviour: MovePattern.OneShort
            operation: LocalChangeablePattern.Move
            moveingPlatformPosition: [ TweenableVector { positionToGoLocal: Qt.vector3d(0, 100, 0) } ]
        }
    }
})");
    auto* rise = Find<Animations::LocalChangeableAnimation>("rise");
    auto* coin = Find<QQuickItem>("coin");
    rise->Play();
    EXPECT_EQ(Engine::RectTransform(coin).LocalPosition(), QPointF(0, 100));
    coin->setPosition({40, 390});
    // The centre now stands at local (-150, 0), but the offset is still added to the remembered
    // start (0, 0).
    rise->Play();
    EXPECT_EQ(Engine::RectTransform(coin).LocalPosition(), QPointF(0, 100));
    coin->setPosition({40, 390});
    // Takes the present place as the new start, so the same offset now leads to (-150, 100).
    rise->GetPattern()->RefreshStartPosition();
    rise->Play();
    EXPECT_EQ(Engine::RectTransform(coin).LocalPosition(), QPointF(-150, 100));
}

TEST_F(TweenableAnimationTest, PlayingAPatternThatIsNotSetUpWarnsAndMovesNothing)
{
    std::vector<std::string> lines;
    auto sink
        = Engine::Log::AddSink([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Engine::Log::SetQuiet(true);
    Animations::CanvasGroupPattern loose;
    Animations::TweenableFloat state;
    loose.TweenableFloatPosition.Shared()->append(&state);
    // Index 0 exists, so the warning comes from the missing set-up and not from a bad index.
    loose.SetState(0);
    Engine::Log::SetQuiet(false);
    EXPECT_EQ(
        lines, std::vector<std::string>({"PerformMove was called, but MovePattern wasn't initialized!"}));
}
