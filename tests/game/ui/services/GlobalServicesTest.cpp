/*
 * Runs the confirm dialog, the panel animator, the pop-up message, the loading bar and the loading
 * screen on plain QML items. Their fades have two legs of 0.125 s, first to 0 and then to 1, so a
 * test lets 0.25 s pass before it expects a panel to be fully open or gone. A check with no time
 * before it asks for an immediate change. Answers are collected in one list, which lets the tests
 * compare their order as well as their content.
 */
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Preferences.h"
#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/LifetimeScope.h"
#include "game/ui/services/AdaptiveMessage.h"
#include "game/ui/services/ConfirmAction.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/services/ProgressiveLoading.h"
#include "game/ui/services/UILoading.h"
#include "tests/support/QmlTest.h"
#include "tests/support/TempFolder.h"

#include <cmath>

using namespace tamzo;

namespace {
/// The services wired to plain items, each panel fading in and out over a tenth of a second.
constexpr const char* Scene = R"(
import QtQuick
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
Item {
    component Fade: CanvasGroupAnimation {
        pattern {
            behaviour: MovePattern.UntilEnd
            tweenableFloatPosition: [ TweenableFloat { value: 0; duration: 0.125 }, TweenableFloat { value: 1; duration: 0.125 } ]
        }
    }
    Item {
        id: dialog; objectName: "dialog"; visible: false
        Rectangle { id: head; objectName: "head" }
        Label { id: header; objectName: "header" }
        Label { id: content; objectName: "content" }
        Item { id: input; objectName: "input"; property string text; property string placeholderText; property int maximumLength }
        ButtonEventTrigger { id: yes; objectName: "yes" }
        ButtonEventTrigger { id: no; objectName: "no" }
        ButtonEventTrigger { id: ok; objectName: "ok" }
    }
    Fade { id: dialogFade; target: dialog }
    PanelAnimator { id: dialogPanel; objectName: "dialogPanel"; panel: dialog; mainAnimation: dialogFade }
    SoundPlayer { id: sound; sound: AudioLibraryKeys.ConfirmAction }
    Item { id: popup; objectName: "popup"; visible: false; Label { id: line; objectName: "line" } }
    Fade { id: popupFade; target: popup }
    AdaptiveMessage { id: message; objectName: "message"; panel: popup; txtMessage: line; animations: [popupFade] }
    ConfirmAction {
        objectName: "confirm"; panelController: dialogPanel; panelHeadImage: head; soundPlayer: sound
        header: header; content: content; answerYes: yes; answerNo: no; answerOk: ok; inputTmp: input
        adaptiveMessage: message; inputError: "UI/inputTooShort"
    }
    Item { id: bar; objectName: "bar"; visible: false }
    Fade { id: barFade; target: bar }
    PanelAnimator { id: barPanel; panel: bar; mainAnimation: barFade }
    FilledImage { id: fill; objectName: "fill" }
    ProgressiveLoading { objectName: "loading"; animator: barPanel; fill: fill }
    Item { id: screen; objectName: "screen"; visible: false }
    Fade { id: screenFade; target: screen }
    PanelAnimator { id: screenPanel; panel: screen; mainAnimation: screenFade }
    UILoading { objectName: "screenLoading"; animator: screenPanel; panel: screen }
    Item {
        id: hidden; objectName: "hiddenParent"; visible: false
        Item { id: inner; objectName: "inner" }
    }
    Fade { id: innerFade; target: inner }
    PanelAnimator { objectName: "innerPanel"; panel: inner; mainAnimation: innerFade }
})";

class GlobalServicesTest : public Test::QmlTest
{
protected:
    void SetUp() override
    {
        strings.Write("en/UI.json", R"({"inputTooShort": "Too short"})");
        localization.Initialize();
        // The audio manager is registered and the container made the root before the scene is
        // built, so scene objects can find it from the start.
        root.RegisterInstance(audio);
        Engine::LifetimeScope::SetRoot(&root);
        Make(Scene);
        confirm = Find<UI::ConfirmAction>("confirm");
        dialog = Find<QQuickItem>("dialog");
        input = Find<QQuickItem>("input");
    }
    // The root container is a member of the fixture. Clearing the pointer here, before the members
    // are destroyed, keeps the next test from reaching a container that is gone.
    void TearDown() override { Engine::LifetimeScope::SetRoot(nullptr); }

    /// Frames of 1/64 s.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 64)), 1.0 / 64); }
    QString Popup() { return Find<Engine::Label>("line")->Text(); }

    // Members are destroyed in reverse order, so each Scope below ends before the preferences or
    // localisation it refers to, and the folder outlasts the localisation that was given its path.
    Tests::TempFolder strings;
    std::unique_ptr<Engine::Preferences> preferences = Engine::Preferences::InMemory();
    Engine::Preferences::Scope preferencesScope {*preferences};
    Engine::LocalizationSystem localization {strings.Path()};
    Engine::LocalizationSystem::Scope localizationScope {localization};
    std::shared_ptr<Engine::AudioManager> audio
        = std::make_shared<Engine::AudioManager>(Engine::AudioManager::Output::Silent);
    Engine::Container root;
    Engine::Lifetime owner;
    UI::ConfirmAction* confirm = nullptr;
    QQuickItem* dialog = nullptr;
    QQuickItem* input = nullptr;
    QStringList answers;
};
} // namespace

TEST_F(GlobalServicesTest, ATextAnswerMustBeLongEnoughAndNoCancelsWhateverWasTyped)
{
    ASSERT_NE(confirm, nullptr);
    // The settings are moved into Open and cannot be used twice, so each question builds its own.
    // The text and the yes or no arrive through two separate callbacks.
    const auto ask = [&] {
        UI::ConfirmAction::InputFieldSettings settings;
        settings.Placeholder = "Name";
        settings.CharacterLimit = 12;
        settings.OnAnswer
            = Engine::Callback<QString>(owner, [&](const QString& text) { answers << "text " + text; });
        confirm->Open("Who?", std::move(settings), UI::ConfirmAction::Type::YesOrNo, Qt::red,
            Engine::Callback<bool>(owner, [&](bool yes) { answers << (yes ? "yes" : "no"); }));
        // Sixteen frames of 1/64 s, enough for both legs of the fade.
        Seconds(0.25);
    };
    ask();
    EXPECT_TRUE(input->isVisible());
    EXPECT_EQ(input->property("maximumLength").toInt(), 12);
    EXPECT_EQ(Find<QQuickItem>("head")->property("color").value<QColor>(), QColor(Qt::red));

    // No minimum length is set above, so the default decides: two letters are refused and three
    // are accepted.
    input->setProperty("text", "Al");
    confirm->GiveAnswer(true);
    // A refused answer calls neither callback and leaves the question open, so the next try needs
    // no new Open.
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(Popup(), "Too short");
    EXPECT_TRUE(dialog->isVisible());

    input->setProperty("text", "Ali");
    confirm->GiveAnswer(true);
    // The text is delivered before the yes, so an asker has the name by the time it hears the
    // answer.
    EXPECT_EQ(answers, QStringList({"text Ali", "yes"}));
    Seconds(0.25);
    EXPECT_FALSE(dialog->isVisible());

    // No, with a name typed or with nothing at all: the dialog closes and no text is delivered.
    for (const char* typed : {"Boris", ""}) {
        answers.clear();
        ask();
        input->setProperty("text", typed);
        // With an empty field this would fail the length check that Yes has to pass; No does not
        // go through it.
        confirm->GiveAnswer(false);
        EXPECT_EQ(answers, QStringList({"no"})) << typed;
        Seconds(0.25);
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(GlobalServicesTest, AButtonQuestionAfterATextOneHidesTheFieldAndForgetsTheOldTextAnswer)
{
    UI::ConfirmAction::InputFieldSettings settings;
    settings.OnAnswer
        = Engine::Callback<QString>(owner, [&](const QString& text) { answers << "text " + text; });
    confirm->Open("Who?", std::move(settings), UI::ConfirmAction::Type::YesOrNo, Qt::red, {});
    Seconds(0.25);
    // Opened over the first question, which was never answered. The field and the buttons must be
    // right at once, so no time passes before the checks.
    confirm->Open("Sure?", "Really sure?", UI::ConfirmAction::Type::Ok, Qt::blue,
        Engine::Callback<bool>(owner, [&](bool yes) { answers << (yes ? "ok" : "not ok"); }));
    EXPECT_FALSE(input->isVisible());
    EXPECT_FALSE(Find<QQuickItem>("yes")->isVisible());
    EXPECT_TRUE(Find<QQuickItem>("ok")->isVisible());
    EXPECT_EQ(Find<Engine::Label>("content")->Text(), "Really sure?");
    // Three letters are long enough to be accepted, so if the old text callback were still held it
    // would add "text Ali" to the answers.
    input->setProperty("text", "Ali");
    confirm->GiveAnswer(true);
    EXPECT_EQ(answers, QStringList({"ok"}));
}

TEST_F(GlobalServicesTest, AnAnswerWhoseAskerIsGoneReachesNobody)
{
    {
        // Ends with this block while the dialog is still open, which cuts off the callback before
        // the answer is given.
        Engine::Lifetime asker;
        confirm->Open("Share?", "The last pasty.", UI::ConfirmAction::Type::YesOrNo, Qt::red,
            Engine::Callback<bool>(asker, [&](bool) { answers << "late"; }));
    }
    confirm->GiveAnswer(true);
    EXPECT_TRUE(answers.isEmpty());
    // The dialog still closes as usual, even though nobody hears the answer.
    Seconds(0.25);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(GlobalServicesTest, OpeningKeepsItsCallbackAndAClosedParentPutsThePanelAwayUntold)
{
    auto* panel = Find<Animations::PanelAnimator>("dialogPanel");
    int opened = 0;
    panel->Open(Engine::Callback<>(owner, [&] { ++opened; }));
    Seconds(0.25);
    EXPECT_EQ(opened, 1);
    EXPECT_NEAR(dialog->opacity(), 1.0, 1e-6);
    panel->Close();
    EXPECT_FALSE(dialog->isEnabled()); // a closing panel takes no touch
    Seconds(0.25);
    EXPECT_FALSE(dialog->isVisible());
    // No callback is passed this time, yet the count goes up: the panel keeps the one from the
    // first Open.
    panel->Open();
    Seconds(0.25);
    EXPECT_EQ(opened, 2);

    auto* inner = Find<Animations::PanelAnimator>("innerPanel");
    int closed = 0;
    // The parent is hidden, so there is no fade to wait for and Close must take effect at once.
    inner->Open();
    inner->Close(Engine::Callback<>(owner, [&] { ++closed; }));
    EXPECT_FALSE(Find<QQuickItem>("inner")->isVisible());
    // Under a hidden parent an item reads as invisible whatever its own state. Only with the
    // parent shown does the next check prove that the panel itself was put away.
    Find<QQuickItem>("hiddenParent")->setVisible(true);
    EXPECT_FALSE(Find<QQuickItem>("inner")->isVisible());
    // Closing under a hidden parent does not run the callback, but the panel keeps it: the plain
    // Close further down, with the parent visible, is what raises the count to 1.
    EXPECT_EQ(closed, 0);
    inner->Open();
    Seconds(0.25);
    inner->Close();
    Seconds(0.25);
    EXPECT_EQ(closed, 1);
}

TEST_F(GlobalServicesTest, ASecondMessageReplacesTheFirstAndStartsAgain)
{
    auto* message = Find<UI::AdaptiveMessage>("message");
    auto* popup = Find<QQuickItem>("popup");
    message->Show("First");
    // Stops halfway through the first leg, so the second message arrives while the first is still
    // fading.
    Seconds(0.0625);
    message->Show("Second");
    EXPECT_EQ(Popup(), "Second");
    EXPECT_TRUE(popup->isVisible());
    // Back to the first state, then through the sequence again.
    Seconds(0.125);
    // Had the sequence carried on from the first message, it would be 0.0625 s ahead here and
    // already on its way up to 1.
    EXPECT_NEAR(popup->opacity(), 0.0, 1e-6);
    Seconds(0.125);
    EXPECT_NEAR(popup->opacity(), 1.0, 1e-6);
}

TEST_F(GlobalServicesTest, ATimeLimitFillsInScaledTimeAndOnlyTheLatestOneEnds)
{
    auto* loading = Find<UI::ProgressiveLoading>("loading");
    auto* fill = Find<Engine::FilledImage>("fill");
    auto* bar = Find<QQuickItem>("bar");
    QStringList ends;
    loading->SetTimeout(10.0F, Engine::Callback<>(owner, [&] { ends << "first"; }));
    Seconds(5);
    EXPECT_NEAR(fill->FillAmount(), 0.5, 1e-3);
    // Frames go on but scaled time stands still, so the fill must stay at 5 / 10 = 0.5.
    loop.SetTimeScale(0.0F);
    Seconds(5);
    EXPECT_NEAR(fill->FillAmount(), 0.5, 1e-3);
    loop.SetTimeScale(1.0F);

    // The first limit still has five seconds to go and is replaced, callback included.
    loading->SetTimeout(2.0F, Engine::Callback<>(owner, [&] { ends << "second"; }));
    // Two seconds for the limit and a quarter more for the bar to fade out.
    Seconds(2.25);
    EXPECT_EQ(ends, QStringList({"second"}));
    EXPECT_NEAR(fill->FillAmount(), 1.0, 1e-6);
    EXPECT_FALSE(bar->isVisible());
    // Well past the five seconds the first limit had left, so a timer still running for it would
    // add "first" to the list.
    Seconds(10);
    EXPECT_EQ(ends, QStringList({"second"}));

    // After a time limit, progress counts only once loading is started again.
    loading->SetProgress(0.5F);
    Seconds(0.25);
    EXPECT_NEAR(fill->FillAmount(), 1.0, 1e-6);
    // The very same progress call was ignored a moment ago; this one makes the bar accept progress
    // again after the time limit.
    loading->SetProgressive();
    loading->SetProgress(0.5F);
    Seconds(0.125);
    EXPECT_NEAR(fill->FillAmount(), 0.5, 1e-6);
    Seconds(0.25);
    // The bar is out of sight although the fill stands at half, so it does not take a full bar to
    // hide it.
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(GlobalServicesTest, TheLoadingScreenGoesAtOnceWhenAskedTo)
{
    auto* loading = Find<UI::UILoading>("screenLoading");
    auto* screen = Find<QQuickItem>("screen");
    loading->SetLoading(true, false);
    // The second argument decides how the change is made: with false the screen is given time to
    // fade in, while with true below it must be gone before a single frame has run.
    Seconds(0.25);
    EXPECT_TRUE(screen->isVisible());
    loading->SetLoading(false, true);
    EXPECT_FALSE(screen->isVisible());
}
