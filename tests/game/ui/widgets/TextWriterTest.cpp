/*
 * Runs a TextWriter and a SlicedFillAnimator through simulated time and reads the label's text and
 * the bar's fill after each step. The first letter appears within Write itself, and later ones
 * follow as Run advances the time.
 */
#include "game/ui/widgets/TextWriter.h"
#include "engine/scene/FilledImage.h"
#include "game/ui/widgets/SlicedFillAnimator.h"
#include "tests/game/ui/UiTest.h"

using namespace tamzo;
using namespace tamzo::Test;

namespace {
class TextWriterTest : public UiTest
{
protected:
    void SetUp() override
    {
        ASSERT_NE(MakeScene(R"(
Item {
    Text { id: label; objectName: "label" }
    TextWriter { objectName: "writer"; textTmp: label; writeSpeed: 0.1 }
    FilledImage { id: bar; objectName: "bar"; fillAmount: 0 }
    SlicedFillAnimator { objectName: "fill"; image: bar }
})"),
            nullptr);
        writer = Find<UI::TextWriter>("writer");
        QObject::connect(writer, &UI::TextWriter::endEvent, [this] { ++ended; });
    }
    QString Shown() const { return Find<QObject>("label")->property("text").toString(); }
    UI::TextWriter* writer = nullptr;
    // Counts on across all the writes of one test.
    int ended = 0;
};
} // namespace

TEST_F(TextWriterTest, TagsAppearWholeWithTheLetterAfterThem)
{
    writer->Write("<b>hi</b>");
    EXPECT_EQ(Shown(), "<b>h");
    // Slightly more than one 0.1 s step, so a single step is taken. The closing tag has no letter
    // after it and takes a step of its own.
    Run(0.12);
    EXPECT_EQ(Shown(), "<b>hi");
    Run(0.12);
    EXPECT_EQ(Shown(), "<b>hi</b>");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(writer->IsWriting());

    // A '<' with no '>' after it is typed like any other character.
    writer->Write("a<b");
    Run(0.35);
    EXPECT_EQ(Shown(), "a<b");
}

TEST_F(TextWriterTest, ForceCompleteShowsAllAfterTheCurrentWaitAndStopKeepsWhatWasWritten)
{
    writer->Write("<b>hi</b>");
    writer->ForceComplete();
    EXPECT_EQ(Shown(), "<b>h");
    Run(0.12);
    EXPECT_EQ(Shown(), "<b>hi</b>");
    EXPECT_EQ(ended, 1);

    writer->Write("hello");
    // "h" shows at once and "e" at 0.1 s; Stop comes before the step at 0.2 s.
    Run(0.15);
    writer->Stop();
    Run(1.0);
    EXPECT_EQ(Shown(), "he");
    EXPECT_EQ(ended, 1);
}

TEST_F(TextWriterTest, SlicedFillEasesToItsAmountOverASecond)
{
    auto* bar = Find<Engine::FilledImage>("bar");
    Find<UI::SlicedFillAnimator>("fill")->SetAmount(0.8F);
    Run(0.5);
    // Past 0.4, half the target, at half the time: the easing runs ahead of a straight line.
    EXPECT_GT(bar->FillAmount(), 0.4);
    EXPECT_LT(bar->FillAmount(), 0.8);
    Run(0.6);
    EXPECT_NEAR(bar->FillAmount(), 0.8, 1e-6);
}
