/*
 * Feeds a UIProgress through its bound property and through SetProgress, and watches the bar its
 * drawer fills and the caption it writes. Each fill glides for a second of simulated time, so the
 * tests look at it midway and again just after its end.
 */
#include "game/ui/widgets/UIProgress.h"
#include "engine/core/Log.h"
#include "game/ui/widgets/UILine.h"
#include "tests/game/ui/UiTest.h"

using namespace tamzo;
using namespace tamzo::Test;
using UI::UILine;
using UI::UIProgress;

namespace {
class UIProgressTest : public UiTest
{
protected:
    void SetUp() override
    {
        ASSERT_NE(MakeScene(R"(
Item {
    property real amount: 0
    UILine { id: bar; objectName: "bar"; width: 120; height: 8; endRatio: 0 }
    UILineDrawer { id: drawer; ulLine: bar; drawType: UILineDrawer.Line }
    Text { id: caption; objectName: "caption" }
    UIProgress { objectName: "visits"; lineDrawer: drawer; textTmp: caption; colorArray: ["#FF0000", "#00FF00"]; progress: amount }
})"),
            nullptr);
        bar = Find<UILine>("bar");
        progress = Find<UIProgress>("visits");
    }
    UILine* bar = nullptr;
    UIProgress* progress = nullptr;
};
} // namespace

TEST_F(UIProgressTest, GlidesToEachNewFillOverASecondInTheColourItReaches)
{
    // Reaches the widget through the QML binding of progress to amount.
    root->setProperty("amount", 0.5);
    Run(0.5);
    EXPECT_GT(bar->EndRatio(), 0.1);
    EXPECT_LT(bar->EndRatio(), 0.5);
    Run(0.6);
    EXPECT_DOUBLE_EQ(bar->EndRatio(), 0.5);
    // Halfway along the red-to-green ramp.
    EXPECT_TRUE(Near(bar->EndColor(), QColor::fromRgbF(0.5F, 0.5F, 0)));

    // A string_view is shown as it stands, while the QString in the next test names a localized
    // string.
    progress->SetProgress(1.0F, std::string_view("3 / 3"));
    EXPECT_EQ(Find<QObject>("caption")->property("text").toString(), "3 / 3");
    Run(1.1);
    EXPECT_DOUBLE_EQ(bar->EndRatio(), 1.0);
    EXPECT_TRUE(Near(bar->EndColor(), Qt::green));
}

TEST_F(UIProgressTest, ALocalizedCaptionWithoutItsStringSaysSoAndStillFills)
{
    std::vector<std::string> errors;
    // Keeps error lines alone, so that other logging can't upset the exact comparison below.
    auto sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error)
            errors.emplace_back(line);
    });
    progress->SetProgress(0.25F, QStringLiteral("Career/visitsRing"));
    Run(1.1);
    EXPECT_DOUBLE_EQ(bar->EndRatio(), 0.25);
    // The message begins with the widget's objectName.
    EXPECT_EQ(errors, std::vector<std::string> {"visits doesn't have LocalizeStringEvent!"});
}
