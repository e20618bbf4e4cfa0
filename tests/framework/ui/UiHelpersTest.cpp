/*
 * Tests the small interface helpers one by one: the state slider, the swiper, the labels that
 * publish their text, the group that shares a font size, and the image gradient. Most tests build
 * a QML scene, find its objects by name, drive them from C++ and then run some frames before
 * reading what an animation or a layout has settled on. The fixture gathers log lines above Info
 * level for tests that expect a warning.
 */
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/EventableText.h"
#include "framework/ui/EventableTextLabel.h"
#include "framework/ui/ImageGradient.h"
#include "framework/ui/LabelSizeGroup.h"
#include "framework/ui/StateSlider.h"
#include "framework/ui/Swiper.h"
#include "tests/support/QmlTest.h"

#include <QQmlListReference>

using namespace tamzo;

namespace {
class UiHelpersTest : public Test::QmlTest
{
protected:
    std::vector<std::string> Warnings() { return lines; }
    std::vector<std::string> lines;
    // Declared after the vector it writes to, so the vector exists before the first line can
    // arrive and is destroyed after the subscription.
    Engine::Subscription sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
        if (level != Engine::LogLevel::Info)
            lines.emplace_back(line);
    });
};
} // namespace

TEST_F(UiHelpersTest, StateSliderCutsTheBarIntoSegmentsAndClampsAStateOutOfRange)
{
    Make(R"(
import QtQuick
import Doorstep.Framework
Item {
    Rectangle {
        id: bar; x: 0; y: 0; width: 400; height: 40
        Rectangle { id: knob; objectName: "knob"; color: "red" }
    }
    CanvasGroupAnimation {
        id: appear; target: knob
        pattern { behaviour: MovePattern.OneShort; tweenableFloatPosition: [ TweenableFloat { value: 1 } ] }
    }
    StateSlider { objectName: "slider"; stateBackground: bar; stateIndicator: knob; stateAnimator: appear; stateImage: knob; stateColors: ["blue", "green", "white", "black"] }
})");
    auto* slider = Find<UI::StateSlider>("slider");
    auto* knob = Find<QQuickItem>("knob");
    // Four states cut the 400 wide bar into segments of 100. Positions are measured from the bar's
    // centre to each segment's centre: the first is 50 - 200 = -150, and each next one lies 100
    // further.
    slider->Initialize(4);
    EXPECT_EQ(knob->size(), QSizeF(100, 40));
    EXPECT_EQ(slider->StatePositions(), QList<QPointF>({{-150, 0}, {-50, 0}, {50, 0}, {150, 0}}));

    Engine::Log::SetQuiet(true);
    // With four states the last index is 3, so 7 ends at the last position, 150, and leaves a
    // warning behind.
    slider->SetState(7);
    Engine::Log::SetQuiet(false);
    // The indicator's position is read only after these frames, which give the move time to
    // finish.
    Frames(40);
    EXPECT_EQ(Engine::RectTransform(knob).LocalPosition(), QPointF(150, 0));
    EXPECT_EQ(Warnings(), std::vector<std::string>({"State position of slider is 3 out of range!"}));
    // Colours stay unless the slider is told to change them.
    EXPECT_EQ(knob->property("color").value<QColor>(), QColor(Qt::red));
}

TEST_F(UiHelpersTest, ASwipeEndsOnceForEachPageThatMovesAndHidesTheIncomingOne)
{
    Make(R"(
import QtQuick
import Doorstep.Framework
Item {
    width: 400; height: 800
    Item { id: left; x: -400; width: 400; height: 800 }
    Item { id: middle; width: 400; height: 800 }
    Item { id: right; x: 400; width: 400; height: 800 }
    component Slide: TransformChangeableAnimation {
        property Item from
        property Item to
        pattern {
            behaviour: MovePattern.UntilEnd
            moveingPlatformPosition: [ TweenableTransform { transformToGo: from }, TweenableTransform { transformToGo: to; duration: 0.25 } ]
        }
    }
    Item {
        id: current; objectName: "current"; width: 400; height: 800
        SwiperElement {
            objectName: "first"
            transitionRight: Slide { target: current; from: middle; to: left }
            transitionLeft: Slide { target: current; from: right; to: middle }
        }
    }
    Item {
        id: incoming; objectName: "incoming"; width: 400; height: 800
        SwiperElement {
            objectName: "second"
            transitionRight: Slide { target: incoming; from: right; to: middle }
            transitionLeft: Slide { target: incoming; from: middle; to: left }
        }
    }
})");
    // Declared before the swiper, so the owner of both callbacks is still alive when the swiper is
    // destroyed.
    Engine::Lifetime owner;
    int swipes = 0;
    int ends = 0;
    UI::Swiper swiper({Find<UI::SwiperElement>("first"), Find<UI::SwiperElement>("second")},
        Engine::Callback<>(owner, [&] { ++swipes; }), Engine::Callback<>(owner, [&] { ++ends; }));
    auto* incoming = Find<QQuickItem>("incoming");
    // Building the swiper is enough to hide the second element; no swipe has happened yet.
    EXPECT_FALSE(incoming->isVisible());
    // Swiping with true plays transitionRight on both elements: the current one goes from the
    // middle to the left, the incoming one from the right to the middle. The swipe callback has
    // already run when the call returns, while the end callback waits for the animations.
    swiper.Swipe(true);
    EXPECT_EQ(swipes, 1);
    EXPECT_TRUE(incoming->isVisible());
    Frames(30);
    // One end for each of the two moving elements, not one for the swipe as a whole.
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(incoming->isVisible());
    // The element that was shown has moved out by one page width, from 0 to -400.
    EXPECT_EQ(Engine::RectTransform(Find<QQuickItem>("current")).LocalPosition(), QPointF(-400, 0));
}

TEST_F(UiHelpersTest, TextLabelsPublishChangesOrEveryWrite)
{
    Make(R"(
import QtQuick
import Doorstep.Framework
Item {
    EventableTextLabel { objectName: "changes" }
    EventableText { objectName: "writes" }
})");
    QStringList changes;
    QStringList writes;
    // Both connections are kept in variables so that they last through the writes below.
    auto a = Find<UI::EventableTextLabel>("changes")->OnTextChanged.Connect(
        [&](const QString& t) { changes << t; });
    auto b = Find<UI::EventableText>("writes")->OnTextChanged.Connect([&](const QString& t) { writes << t; });
    // The repeated "one" tells the two apart: the label drops a write that changes nothing, the
    // other publishes it again.
    for (const char* text : {"one", "one", "two"}) {
        Find<UI::EventableTextLabel>("changes")->SetText(text);
        Find<UI::EventableText>("writes")->SetText(text);
    }
    EXPECT_EQ(changes, QStringList({"one", "two"}));
    EXPECT_EQ(writes, QStringList({"one", "one", "two"}));
}

TEST_F(UiHelpersTest, AGroupOfLabelsTakesTheSizeOfTheOneThatNeedsTheSmallest)
{
    Make(R"(
import QtQuick
import Doorstep.Framework
Item {
    EventableTextLabel { id: a; objectName: "a"; width: 220; height: 90; wrap: false; text: "Go" }
    EventableTextLabel { id: b; objectName: "b"; width: 220; height: 90; wrap: false; text: "Stay" }
    EventableTextLabel { id: c; objectName: "c"; width: 220; height: 90; wrap: false; text: "Hi" }
    LabelSizeGroup { labels: [a, b, c] }
})");
    auto* a = Find<UI::EventableTextLabel>("a");
    auto* b = Find<UI::EventableTextLabel>("b");
    auto* c = Find<UI::EventableTextLabel>("c");
    b->SetText("Somewhat");
    // The group's new size is read after a frame has passed, not straight after the text is set.
    Frames(1);
    const int fitted = b->Font().pixelSize();
    // A size strictly between these bounds shows that the long text was really fitted, not left at
    // the largest size of 72.
    EXPECT_GT(fitted, 18);
    EXPECT_LT(fitted, 72);
    for (auto* label : {a, b, c}) {
        // "Go" and "Hi" would fit at 72, as the last step shows, so finding them at this size
        // proves that it comes from the longest text.
        EXPECT_EQ(label->Font().pixelSize(), fitted);
        EXPECT_FALSE(label->Fit());
    }
    // The long text gone, every label may grow to the largest size again.
    b->SetText("Hey");
    Frames(1);
    for (auto* label : {a, b, c})
        EXPECT_EQ(label->Font().pixelSize(), 72);
}

TEST_F(UiHelpersTest, ImageGradientBlendsFromTheEndColourAtTheStartOfItsAxis)
{
    ImageGradient gradient;
    struct Case
    {
        float offset;
        double along;
        QColor expected;
    };
    // The distance runs from the end colour at 0 to the start colour at 1, and the offset is taken
    // off it, stopping at 0. With offset 0.5, 0.25 gives 0, black, and 1.0 gives 0.5, which is 127
    // of 255. The half is cut off rather than rounded up, since 127.5 becomes 127.
    const Case cases[] = {
        {0.0F, 1.0, QColor(255, 255, 255)},
        {0.0F, 0.0, QColor(0, 0, 0)},
        {0.0F, 0.5, QColor(127, 127, 127)},
        {0.5F, 0.25, QColor(0, 0, 0)},
        {0.5F, 0.5, QColor(0, 0, 0)},
        {0.5F, 1.0, QColor(127, 127, 127)},
    };
    for (const auto& c : cases) {
        gradient.Offset = c.offset;
        EXPECT_EQ(gradient.ColorAt(c.along), c.expected) << c.offset << " " << c.along;
    }

    // On a rectangle, vertical: the start colour at the top, the end colour from the offset down.
    Make(R"(
import QtQuick
import Doorstep.Framework
Rectangle {
    objectName: "bar"
    ImageGradient { offset: 0.5; startColor: "white"; endColor: "black" }
})");
    // The rectangle hands its gradient over as a script value, which has to be unwrapped to reach
    // the object that holds the stops.
    const QVariant value = Find<QQuickItem>("bar")->property("gradient");
    QObject* applied = value.value<QJSValue>().toQObject();
    ASSERT_NE(applied, nullptr);
    QQmlListReference stops(applied, "stops");
    // Stop positions run downwards, against the gradient's own axis. The top is distance 1, less
    // the offset of 0.5, hence the half blend of 127. Half way down the blend has reached black,
    // and the third stop keeps it black to the bottom.
    ASSERT_EQ(stops.count(), 3);
    EXPECT_EQ(stops.at(0)->property("color").value<QColor>(), QColor(127, 127, 127));
    EXPECT_EQ(stops.at(1)->property("position").toDouble(), 0.5);
    EXPECT_EQ(stops.at(1)->property("color").value<QColor>(), QColor(0, 0, 0));
    EXPECT_EQ(stops.at(2)->property("color").value<QColor>(), QColor(0, 0, 0));
}
