/*
 * Runs the diary panel over a real list panel and a message popup, and checks how notes are
 * listed, read, announced and removed. The notes live in the save slot: adding or removing one
 * there makes the diary create or drop its button, and clicking a button opens the note and marks
 * it as read. Each test calls Start itself, so it can first fill the slot like a saved game. The
 * list controller's sort switch and close button act on the diary through the panel they share.
 */
#include "game/activities/story/Diary.h"
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/platform/audio/AudioManager.h"
#include "framework/localization/LocalizationManager.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"
#include "game/ui/widgets/UITextButton.h"
#include "tests/game/simulation/SceneFixture.h"
#include "tests/game/simulation/TestScope.h"
#include "tests/support/QmlTest.h"

#include <QQuickItem>

using namespace tamzo;
using Gameplay::Diary;
using WriteType = GameData::WriteSO::WriteType;
using SortType = Gameplay::WriteData::SortType;

namespace {
class DiaryTest : public Test::SceneFixture
{
protected:
    /// Makes the diary over the list panel and starts it, as the game scene does.
    void Start()
    {
        // The diary is tied to the list and the message trigger by id, so all of them have to be
        // in one QML document.
        ASSERT_NE(Make(R"(
import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.Simulation
import Doorstep.Test
TestScope {
    components: [popup.message]
    ShowMessageTrigger { id: message; characterComment: null }
    ScrollPanel { id: list; anchors.fill: parent }
    DiaryPanel { id: diary; anchors.fill: parent; list: list; messageTrigger: message }
    MessagePopup { id: popup }
})"),
            nullptr);
        // A QML warning counts as a failure, since a broken binding would otherwise load quietly
        // and show up later as a puzzling expectation.
        for (const auto& warning : warnings)
            ADD_FAILURE() << warning;
        diary = Find<Diary>("diary.panel");
        controller = Find<Gameplay::ScrollPanelController>("list.panel");
        ASSERT_NE(diary, nullptr);
        diary->Initialize();
        Frames(2);
    }

    [[nodiscard]] bool Shown(WriteType type) const
    {
        // A note without a button counts as not shown, so this can be asked about any type.
        auto* button = diary->WriteButton(type);
        return button != nullptr && button->EventTrigger->isVisible();
    }
    // Unlike Shown, this needs the note to have a button already.
    void Click(WriteType type) const { emit diary->WriteButton(type)->EventTrigger->pointerClickEvent(); }
    // The note has to be in the slot. The reference leads to the stored note, so a check sees what
    // the diary has changed.
    [[nodiscard]] Gameplay::WriteData& Note(WriteType type) const { return *slot->Player->Writes.At(type); }
    [[nodiscard]] std::vector<WriteType> Defaults() const
    {
        // Read from the content and not written out here, so the tests stay valid when the set of
        // starting notes changes.
        std::vector<WriteType> defaults;
        for (const auto& [type, write] : content->Get<GameData::WritesDictSO>().Writes) {
            if (write.UnlockedByDefault)
                defaults.push_back(type);
        }
        return defaults;
    }

    Diary* diary = nullptr;
    Gameplay::ScrollPanelController* controller = nullptr;
};
} // namespace

TEST_F(DiaryTest, AFreshGameGetsItsFirstNotesUnreadAndQuietlyAndReadingOneMovesItToTheRead)
{
    Start();
    const auto defaults = Defaults();
    // One note is read below and another has to stay unread, or the unread list would have nothing
    // left to show.
    ASSERT_GE(defaults.size(), 2U);
    EXPECT_EQ(slot->Player->Writes.Count(), defaults.size());
    // The starting notes are added during Initialize without the message that a note gained later
    // brings.
    EXPECT_EQ(Message(), QString());
    // Notes not yet found have no button.
    EXPECT_EQ(diary->WriteButton(WriteType::ProjectAbyss), nullptr);

    diary->Open();
    Frames(20);
    EXPECT_EQ(diary->Sort(), SortType::New);
    EXPECT_EQ(
        Find<QQuickItem>("list.sort")->property("displayedText").toString(), QStringLiteral("Unread notes"));
    for (const auto type : defaults)
        EXPECT_TRUE(Shown(type));

    const auto first = defaults.front();
    Click(first);
    EXPECT_TRUE(diary->IsWriteOpen());
    EXPECT_FALSE(Find<QQuickItem>("diary.list")->isVisible());
    EXPECT_EQ(Find<QQuickItem>("diary.note.name")->property("displayedText").toString().toStdString(),
        Localization::LocalizationManager::GetString(
            content->Get<GameData::WritesDictSO>().Writes.at(first).Name.ToText()));
    EXPECT_TRUE(
        Find<QQuickItem>("diary.note.text")->property("text").toString().startsWith("<color=#4F4F4F>"));
    // Opening the note is what marks it as read; nothing else has to be pressed.
    EXPECT_EQ(Note(first).Sort, SortType::Old);
    // Still some unread: the read note leaves the list on show.
    EXPECT_EQ(diary->Sort(), SortType::New);
    // The button is hidden because its note now belongs to the other list, while the diary stays
    // on the unread one.
    EXPECT_FALSE(Shown(first));

    // The close button closes the note, then the panel.
    controller->Close();
    EXPECT_FALSE(diary->IsWriteOpen());
    EXPECT_TRUE(Find<QQuickItem>("diary.list")->isVisible());
    EXPECT_TRUE(controller->IsOpen());
    controller->Close();
    EXPECT_FALSE(controller->IsOpen());
    EXPECT_EQ(panels->Count(), 0U);
}

TEST_F(DiaryTest, WithEverythingReadTheDiaryOpensOnTheReadAndTheSwitchGoesRound)
{
    Start();
    // Changed directly in the slot after Start, so the diary has to look at the notes again when
    // it opens.
    for (const auto& [type, note] : slot->Player->Writes)
        note->Sort = SortType::Old;
    diary->Open();
    // With no unread note left, opening picks the read list by itself.
    EXPECT_EQ(diary->Sort(), SortType::Old);
    EXPECT_GT(diary->ShownCount(), 0);
    controller->SwitchSort();
    EXPECT_EQ(diary->Sort(), SortType::New);
    // Switching can still reach the unread list when it is empty, and the panel then shows its
    // empty sign. There are two lists, so a second switch returns to the read notes.
    EXPECT_EQ(diary->ShownCount(), 0);
    EXPECT_TRUE(Find<QQuickItem>("diary.empty")->isVisible());
    controller->SwitchSort();
    EXPECT_EQ(diary->Sort(), SortType::Old);
    EXPECT_EQ(
        Find<QQuickItem>("list.sort")->property("displayedText").toString(), QStringLiteral("Read notes"));
}

TEST_F(DiaryTest, ANoteGainedOrLostIsAnnouncedAndAReusedButtonOpensOnlyItsNewNote)
{
    // A saved game: one note found and already read, no default note missing.
    for (const auto type : std::vector {WriteType::HowToEarnMoney, WriteType::Effects}) {
        auto note = std::make_shared<Gameplay::WriteData>();
        note->Sort = SortType::Old;
        slot->Player->Writes.Add(type, note);
    }
    Start();
    // Notes already in the slot get their buttons at the start, and as with a fresh game no
    // message is shown for them.
    EXPECT_NE(diary->WriteButton(WriteType::HowToEarnMoney), nullptr);
    EXPECT_EQ(Message(), QString());

    // From here on the diary is running, so a note added to the slot is announced at once.
    slot->Player->Writes.Add(WriteType::School, std::make_shared<Gameplay::WriteData>());
    EXPECT_EQ(Message(), QStringLiteral("A new note in the diary"));
    ASSERT_NE(diary->WriteButton(WriteType::School), nullptr);

    // Kept from before the removal, so that the button given to the next note can be compared with
    // it.
    auto* reused = diary->WriteButton(WriteType::Effects);
    slot->Player->Writes.Remove(WriteType::Effects);
    EXPECT_EQ(Message(), QStringLiteral("A note is gone from the diary"));
    EXPECT_EQ(diary->WriteButton(WriteType::Effects), nullptr);

    slot->Player->Writes.Add(WriteType::ReportFive, std::make_shared<Gameplay::WriteData>());
    // The freed button is handed to the new note. The click below therefore has to reach
    // ReportFive alone; a connection left over from Effects would answer it as well.
    ASSERT_EQ(diary->WriteButton(WriteType::ReportFive), reused);
    diary->Open();
    Click(WriteType::ReportFive);
    EXPECT_EQ(Note(WriteType::ReportFive).Sort, SortType::Old);
    EXPECT_EQ(Find<QQuickItem>("diary.note.name")->property("displayedText").toString(),
        QStringLiteral("Report Five"));
    // Opening the reused button neither brings the removed note back nor, as the next line shows,
    // marks another note as read.
    EXPECT_FALSE(slot->Player->Writes.ContainsKey(WriteType::Effects));
    EXPECT_EQ(Note(WriteType::School).Sort, SortType::New);
}
