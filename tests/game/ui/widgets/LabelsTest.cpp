#include "game/ui/widgets/Labels.h"
#include "tests/game/ui/UiTest.h"

#include <QQuickItem>

using namespace tamzo;
using namespace tamzo::Test;

TEST_F(UiTest, AHiddenPictureLoadsWhenItShowsAndAShownOneAtOnce)
{
    ASSERT_NE(MakeScene(R"(
Item {
    Image { objectName: "shown" }
    Item {
        objectName: "sheet"
        visible: false
        Image { objectName: "hidden" }
    }
})"),
        nullptr);
    auto* shown = Find<QQuickItem>("shown");
    auto* hidden = Find<QQuickItem>("hidden");
    auto* sheet = Find<QQuickItem>("sheet");
    const QUrl first = UI::ArtUrl("ui/star.svg");
    const QUrl last = UI::ArtUrl("ui/moon.svg");

    UI::SetSprite(shown, first);
    EXPECT_EQ(shown->property("source").toUrl(), first);

    // Only the last picture asked for while hidden is loaded, once the sheet shows.
    UI::SetSprite(hidden, first);
    UI::SetSprite(hidden, last);
    EXPECT_TRUE(hidden->property("source").toUrl().isEmpty());
    sheet->setVisible(true);
    EXPECT_EQ(hidden->property("source").toUrl(), last);

    // Shown, it changes at once; hidden again, a later picture waits for the next showing.
    UI::SetSprite(hidden, first);
    EXPECT_EQ(hidden->property("source").toUrl(), first);
    sheet->setVisible(false);
    UI::SetSprite(hidden, last);
    EXPECT_EQ(hidden->property("source").toUrl(), first);
    sheet->setVisible(true);
    EXPECT_EQ(hidden->property("source").toUrl(), last);
}
