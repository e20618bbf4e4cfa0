/*
 * Covers the path from a text with game tags to what a label shows. The first tests call the
 * converter directly and compare both of its results, the styled text for Qt and the plain text
 * without markup. The label tests then build small QML scenes over a temporary folder of
 * translations and check the caption, the fitted size and the moment of layout. Language changes
 * and visibility changes are expected to reach a label without a call to it.
 */
#include "engine/scene/Label.h"
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Preferences.h"
#include "engine/scene/RichText.h"
#include "tests/support/QmlTest.h"
#include "tests/support/TempFolder.h"

#include "doorstep_qml_plugins.h"

using namespace tamzo;
using Engine::RichText;

TEST(RichTextTest, UnderstandsTheGameTagsAndShowsEverythingElseAsWritten)
{
    // One input with both expected results: the markup given to Qt, and the text as a reader sees
    // it.
    struct Case
    {
        const char* text;
        const char* styled;
        const char* plain;
    };
    // Colours with alpha are written here with alpha last, while Qt wants it first, so #11223380
    // becomes #80112233. Tags closed in the wrong order are nested properly: in the a, b, c case
    // the underline is closed before the bold ends and opened again for c. The second of two
    // spaces becomes a non-breaking one, since rich text would merge them. A tag that is not
    // known, or a colour that cannot be read, is escaped and stays visible.
    const Case cases[] = {
        {"plain & simple", "plain &amp; simple", "plain & simple"},
        {"Carrying  4 / 8", "Carrying &nbsp;4 / 8", "Carrying  4 / 8"},
        {"<b>bold</b> <u>line</u>", "<b>bold</b> <u>line</u>", "bold line"},
        {"<#F00>red</color>", "<font color=\"#ff0000\">red</font>", "red"},
        {"<#11223380>half", "<font color=\"#80112233\">half</font>", "half"},
        {"<color=green>go", "<font color=\"#ff008000\">go</font>", "go"},
        {"<color=\"#3F7D55\">ok</color>", "<font color=\"#3f7d55\">ok</font>", "ok"},
        {"<b>open <u>both", "<b>open <u>both</u></b>", "open both"},
        {"<b>a<u>b</b>c</u>", "<b>a<u>b</u></b><u>c</u>", "abc"},
        {"stray </b> close", "stray &nbsp;close", "stray  close"},
        {"<i>not ours</i>", "&lt;i&gt;not ours&lt;/i&gt;", "<i>not ours</i>"},
        {"<color=nonsense>x", "&lt;color=nonsense&gt;x", "<color=nonsense>x"},
        {"a < b > c", "a &lt; b &gt; c", "a < b > c"},
        {"<b", "&lt;b", "<b"},
        {"two\nlines", "two<br>lines", "two\nlines"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;", "<script>alert(1)</script>"},
    };
    for (const auto& c : cases) {
        // None of the cases has a sprite, so an empty lookup will do.
        const auto result = RichText::Convert(QString::fromUtf8(c.text), 14, {});
        EXPECT_EQ(result.Styled, QString::fromUtf8(c.styled)) << c.text;
        EXPECT_EQ(result.Plain, QString::fromUtf8(c.plain)) << c.text;
    }
}

TEST(RichTextTest, TypedTextInsideTheGameTagsIsShownAsWritten)
{
    // Literal has to be applied to the typed part before it is joined to the rest, because Convert
    // sees a single string and could not tell the two apart.
    const QString name = RichText::Literal(QStringLiteral("<b>Bob</b>"));
    const auto result
        = RichText::Convert(QStringLiteral("<#F00>Hello, ") + name + QStringLiteral("!</color>"), 14, {});
    EXPECT_EQ(result.Styled, QStringLiteral("<font color=\"#ff0000\">Hello, &lt;b&gt;Bob&lt;/b&gt;!</font>"));
    EXPECT_EQ(result.Plain, QStringLiteral("Hello, <b>Bob</b>!"));
}

TEST(RichTextTest, SpritesBecomePicturesAtTheTextSizeAndMissingOnesAreNamed)
{
    // Answers an address for the one known sprite; an empty result marks a name as missing.
    const auto sprites = [](const QString& name) -> std::optional<QString> {
        if (name == QStringLiteral("coin"))
            return QStringLiteral("file:///art/ui/coin.svg");
        return std::nullopt;
    };
    const auto result
        = RichText::Convert(QStringLiteral("<sprite=coin> 15 <sprite name=\"gem\">"), 16, sprites);
    // Width and height are both 16, the text size passed in. The unknown sprite leaves nothing
    // behind but its name in the missing list.
    EXPECT_EQ(result.Styled,
        QStringLiteral(
            "<img src=\"file:///art/ui/coin.svg\" width=\"16\" height=\"16\" align=\"middle\"> 15 "));
    // Pictures add nothing to the plain text, while the spaces around them stay.
    EXPECT_EQ(result.Plain, QStringLiteral(" 15 "));
    EXPECT_EQ(result.MissingSprites, QStringList({QStringLiteral("gem")}));
}

namespace {
class LabelTest : public Test::QmlTest
{
protected:
    // The files are written before Initialize, so that the translations are there when it runs.
    // The members are already built when this body starts.
    LabelTest()
    {
        folder.Write("en/UI.json", R"({"play": "Play", "price": "Costs {price}"})");
        folder.Write("ru/UI.json", R"({"play": "Играть", "price": "Стоит {price}"})");
        strings.Initialize();
        strings.SelectLocale("en");
    }

    // Declared before the localization system, which is built from its path and has to be
    // destroyed before the folder is.
    Tests::TempFolder folder;
    std::unique_ptr<Engine::Preferences> preferences = Engine::Preferences::InMemory();
    Engine::Preferences::Scope preferencesScope {*preferences};
    Engine::LocalizationSystem strings {folder.Path()};
    Engine::LocalizationSystem::Scope stringsScope {strings};
};
} // namespace

TEST_F(LabelTest, CaptionFollowsTheLanguageAndTypedTextIsNeverMarkup)
{
    // A caption names the file and the key in it, so UI/play is the entry play of UI.json.
    // Arguments fill the places in braces.
    Make(R"(
import QtQuick
import Doorstep.Engine
Item {
    Label { objectName: "play"; caption: "UI/play" }
    Label { objectName: "price"; caption: "UI/price"; arguments: ({ price: "15" }) }
    Label { objectName: "typed"; plain: true; text: "<b>Bob</b>" }
})");
    auto* play = Find<Engine::Label>("play");
    auto* price = Find<Engine::Label>("price");
    EXPECT_EQ(play->DisplayedText(), QStringLiteral("Play"));
    EXPECT_EQ(price->DisplayedText(), QStringLiteral("Costs 15"));
    strings.SelectLocale("ru");
    EXPECT_EQ(play->DisplayedText(), QStringLiteral("Играть"));
    EXPECT_EQ(price->DisplayedText(), QStringLiteral("Стоит 15"));
    EXPECT_EQ(Find<Engine::Label>("typed")->DisplayedText(), QStringLiteral("<b>Bob</b>"));
    // The message is evaluated only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(LabelTest, FitShrinksToTheBoxDownToItsMinimumThenWrapsRatherThanCut)
{
    // The first three labels have a fixed box and differ in how far their text overflows it. The
    // last has no height and does not ask to be fitted.
    Make(R"(
import QtQuick
import Doorstep.Engine
Item {
    Label { objectName: "short"; width: 200; height: 24; wrap: false; fit: true; font.pixelSize: 16; text: "Play" }
    Label { objectName: "long"; width: 200; height: 24; wrap: false; fit: true; font.pixelSize: 16
            text: "Смотреть рекламу за монеты" }
    Label { objectName: "huge"; width: 120; height: 24; wrap: false; fit: true; font.pixelSize: 16
            text: "Посмотреть рекламу за пятьсот монет" }
    Label { objectName: "free"; width: 120; font.pixelSize: 14; text: "A line long enough to wrap twice or more" }
})");
    auto* shortLabel = Find<Engine::Label>("short");
    auto* longLabel = Find<Engine::Label>("long");
    auto* huge = Find<Engine::Label>("huge");
    auto* free = Find<Engine::Label>("free");
    EXPECT_EQ(shortLabel->FittedPixelSize(), 16);
    EXPECT_LT(longLabel->FittedPixelSize(), 16);
    EXPECT_GE(longLabel->FittedPixelSize(), 12);
    EXPECT_EQ(longLabel->LineCount(), 1);
    // Even at the smallest size the text is too wide for 120 pixels, so it wraps although wrap is
    // false.
    EXPECT_EQ(huge->FittedPixelSize(), 12);
    EXPECT_GE(huge->LineCount(), 2);
    EXPECT_GE(free->LineCount(), 2);
    // With no height given, the label grows with its lines.
    EXPECT_GT(free->height(), 30);
}

TEST_F(LabelTest, AHiddenLabelIsLaidOutWhenItShowsAndFollowsWhatChangedMeanwhile)
{
    Make(R"(
import QtQuick
import Doorstep.Engine
Item {
    Label { objectName: "shown"; width: 120; font.pixelSize: 14; text: "A line long enough to wrap twice or more" }
    Item {
        objectName: "sheet"
        visible: false
        Label { objectName: "hidden"; width: 120; font.pixelSize: 14; text: "Short" }
    }
})");
    auto* shown = Find<Engine::Label>("shown");
    auto* hidden = Find<Engine::Label>("hidden");
    EXPECT_EQ(hidden->implicitHeight(), 0.0);
    // The text and the caption are changed in turn while nothing is laid out. With the caption
    // cleared at the end the label has to fall back to its text, the same as the shown label's.
    hidden->SetText(shown->Text());
    hidden->SetCaption(QStringLiteral("UI/play"));
    hidden->SetText(shown->Text());
    hidden->SetCaption(QString());
    EXPECT_EQ(hidden->implicitHeight(), 0.0);
    Find<QQuickItem>("sheet")->setVisible(true);
    // No frame is run in between: the layout must be ready as soon as the parent is shown. Both
    // labels have the same width, font and text by now, so their measures must agree.
    EXPECT_EQ(hidden->implicitWidth(), shown->implicitWidth());
    EXPECT_EQ(hidden->implicitHeight(), shown->implicitHeight());
    EXPECT_EQ(hidden->LineCount(), shown->LineCount());
    EXPECT_GE(hidden->LineCount(), 2);
}
