/*
 * Runs the phone screen in a simulated slot and checks what it does to the battery, the bank
 * account, the player's cash and the time scale. The fixture builds the scene, finds the machine
 * in it and initialises it before a test starts. Booting and loading take simulated time, so a
 * test that needs the menu switches the phone on and lets that time pass first. Results are read
 * from the slot's model, the popup's text and the amount field, which tests also write to directly
 * to set up a case.
 */
#include "game/activities/phone/DidAdorirMachine.h"
#include "engine/platform/audio/AudioManager.h"
#include "game/activities/phone/DidAdorirLoadingScreenState.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"
#include "tests/game/simulation/SceneFixture.h"
#include "tests/game/simulation/TestScope.h"
#include "tests/support/QmlTest.h"

#include "engine/core/LocalizationSystem.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"

#include <QQuickItem>

#include <vector>

using namespace tamzo;
using Gameplay::DidAdorirMachine;
using State = DidAdorirMachine::DidAdorirState;

namespace {
class DidAdorirMachineTest : public Test::SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // The names looked up below must exist in this scene. A fatal failure in SetUp makes
        // GoogleTest skip the test body, so the tests can use the pointers without checking them
        // again.
        ASSERT_NE(Make(R"(
import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Test
TestScope {
    components: [popup.message]
    PhoneScreen { id: phone; anchors.fill: parent; characterComment: null }
    MessagePopup { id: popup }
})"),
            nullptr);
        phone = Find<DidAdorirMachine>("phone");
        ASSERT_NE(phone, nullptr);
        phone->Initialize();
        message = Find<QQuickItem>("popup.text");
        amount = Find<QQuickItem>("phone.amount");
    }

    /// Opens the phone and waits for it to start: the half second of booting and the loading screen.
    void SwitchOn(int level)
    {
        phone->Open(level);
        Run(0.5 + 3.0);
    }
    [[nodiscard]] QString Message() const { return message->property("text").toString(); }
    void Type(const QString& text) { amount->setProperty("text", text); }
    [[nodiscard]] float Battery() const { return slot->Player->DidAdorir->Battary().Value(); }
    [[nodiscard]] int Account() const { return slot->Player->DidAdorir->Money().Value(); }
    [[nodiscard]] int Cash() const { return slot->Player->Money.Value(); }
    [[nodiscard]] State Page() const { return phone->GetCurrentStateEnumValue(); }

    // Gives the raw localized entry. Some entries hold several variants joined by '|', so tests of
    // those split the entry and look for the popup's message among the parts.
    [[nodiscard]] QString Text(const char* key)
    {
        return QString::fromStdString(strings.GetString("Phone", key));
    }

    DidAdorirMachine* phone = nullptr;
    QQuickItem* message = nullptr;
    QQuickItem* amount = nullptr;
};
} // namespace

TEST_F(DidAdorirMachineTest, TheBatteryDrainsByTheModelWhileThePhoneIsOnOnly)
{
    SwitchOn(0);
    // Read after the start, so that nothing used up while booting counts. Level 0 loses about 0.10
    // in 10 seconds and level 2 needs 30 seconds for the same loss.
    const float start = Battery();
    Run(10.0);
    EXPECT_NEAR(start - Battery(), 0.10F, 0.011F);
    // After SwitchOn the page is the main menu, where Back switches the phone off at once.
    phone->OnBackPressed();
    EXPECT_FALSE(phone->IsActive());
    const float off = Battery();
    Run(10.0);
    EXPECT_FLOAT_EQ(Battery(), off);

    SwitchOn(2);
    const float again = Battery();
    Run(30.0);
    EXPECT_NEAR(again - Battery(), 0.10F, 0.011F);
}

TEST_F(DidAdorirMachineTest, AFlatBatteryKeepsThePhoneOffAndRunningOutSwitchesItOff)
{
    slot->Player->DidAdorir->SetBattary(0.0F);
    phone->Open(0);
    Run(1.0);
    EXPECT_FALSE(phone->IsActive());
    EXPECT_TRUE(Text("uncharged").split(u'|').contains(Message()));
    // A refused opening must leave the game's time scale at 1, as must a phone that goes flat in
    // use.
    EXPECT_FLOAT_EQ(slot->World->TimeScale().Value(), 1.0F);

    slot->Player->DidAdorir->SetBattary(0.05F);
    SwitchOn(0);
    ASSERT_TRUE(phone->IsActive());
    // At about 0.01 a second a charge of 0.05 lasts about five seconds. SwitchOn takes 3.5 seconds
    // at most from it, so the phone is still on above, and 2.5 more use up the rest.
    Run(2.5);
    EXPECT_FALSE(phone->IsActive());
    // The time run is longer than the charge lasts, yet the level stops at exactly zero and does
    // not go negative.
    EXPECT_FLOAT_EQ(Battery(), 0.0F);
    EXPECT_TRUE(Text("uncharged").split(u'|').contains(Message()));
    EXPECT_FLOAT_EQ(slot->World->TimeScale().Value(), 1.0F);
}

TEST_F(DidAdorirMachineTest, BackLeadsFromAnAppToTheMenuAndFromTheMenuOff)
{
    SwitchOn(1);
    EXPECT_EQ(Page(), State::MAIN_MENU);
    EXPECT_TRUE(Find<QQuickItem>("phone.app.Weather")->isVisible());
    EXPECT_FALSE(Find<QQuickItem>("phone.app.Chat")->isVisible());
    phone->TransitionToStateInt(static_cast<int>(State::GOP_BANK));
    phone->OnBackPressed();
    EXPECT_EQ(Page(), State::MAIN_MENU);
    EXPECT_TRUE(phone->IsActive());
    phone->OnBackPressed();
    EXPECT_FALSE(phone->IsActive());
}

TEST_F(DidAdorirMachineTest, ClosingWhileItBootsDoesNothingAndSwitchingOffMidLoadStartsTheLoadingAfresh)
{
    phone->Open(0);
    // Still inside the half second of booting, so Close is ignored. The next 0.4 seconds bring the
    // total to 0.6, just past the boot and into loading.
    Run(0.2);
    phone->Close();
    Run(0.4);
    EXPECT_TRUE(phone->IsActive());
    EXPECT_EQ(Page(), State::LOADING_SCREEN);

    // Off in the middle of loading: the loading stops with it, so the next start runs one loading only.
    phone->OnBackPressed();
    EXPECT_FALSE(phone->IsActive());
    Run(0.1);
    phone->Open(0);
    Run(0.5);
    EXPECT_TRUE(phone->IsActive());
    EXPECT_EQ(Page(), State::LOADING_SCREEN);
    auto* loading = phone->GetState<DidAdorirMachine::LoadingScreenState>(State::LOADING_SCREEN);
    EXPECT_TRUE(loading->IsLoading());
    // Half a second after Open the boot has only just ended, so a fresh loading has little
    // progress. One carried on from the first start would be further along.
    EXPECT_LT(loading->LoadProgress(), 0.31F);
    Run(3.0);
    EXPECT_EQ(Page(), State::MAIN_MENU);
    EXPECT_FALSE(loading->IsLoading());
}

TEST_F(DidAdorirMachineTest, TheBankMovesWhatIsTypedAndRefusesWhatItCannot)
{
    slot->Player->Money.Set(500);
    SwitchOn(0);
    phone->TransitionToStateInt(static_cast<int>(State::GOP_BANK));

    Type("200");
    phone->DidAdorirEnterMoney();
    EXPECT_EQ(Cash(), 300);
    EXPECT_EQ(Account(), 200);
    EXPECT_EQ(Message(), Text("operationSuccessful"));
    EXPECT_TRUE(amount->property("text").toString().isEmpty());

    Type("150");
    phone->DidAdorirWithdrawMoney();
    EXPECT_EQ(Cash(), 450);
    EXPECT_EQ(Account(), 50);

    // Only 50 is in the account, and 451 is one more than the cash, so both moves are refused. A
    // refusal keeps the typed text, while a successful move empties the field.
    Type("60");
    phone->DidAdorirWithdrawMoney();
    EXPECT_EQ(Account(), 50);
    EXPECT_EQ(amount->property("text").toString(), QStringLiteral("60"));
    Type("451");
    phone->DidAdorirEnterMoney();
    EXPECT_EQ(Cash(), 450);

    EXPECT_TRUE(Text("noMoney").split(u'|').contains(Message()));
    // Only a positive whole number in plain digits that fits an int is accepted; 2147483648 is one
    // above the largest int. Both directions answer with the input error, not with the lack of
    // money.
    for (const char* typed : {"", "0", "-5", "abc", "12.5", "1e3", "99999999999", "2147483648"}) {
        Type(QString::fromLatin1(typed));
        phone->DidAdorirEnterMoney();
        phone->DidAdorirWithdrawMoney();
        EXPECT_EQ(Cash(), 450) << typed;
        EXPECT_EQ(Account(), 50) << typed;
        EXPECT_EQ(Message(), Text("moneyEnterError")) << typed;
    }
    // What the account cannot hold on top of its balance is refused whole, not cut.
    slot->Player->DidAdorir->SetMoney(2147483600);
    slot->Player->Money.Set(100);
    Type("100");
    phone->DidAdorirEnterMoney();
    EXPECT_EQ(Cash(), 100);
    EXPECT_EQ(Account(), 2147483600);
}

TEST_F(DidAdorirMachineTest, TheAccountEarnsThreePercentADayOnceInvestingIsUnlocked)
{
    struct Case
    {
        int balance;
        int interest;
    };
    auto& player = *slot->Player;
    player.DidAdorir->SetMoney(1000);
    slot->World->DayNumber.Set(2);
    EXPECT_EQ(Account(), 1000);
    player.Buisness->IsInvestUnlocked.Set(true);
    // Interest is rounded to a whole number with halves going to the even one: 3% of 150 is 4.5
    // and pays 4, 3% of 50 is 1.5 and pays 2, and 3% of 16 is 0.48 and pays nothing.
    for (const Case c : {Case {150, 4}, Case {50, 2}, Case {16, 0}, Case {1000, 30}, Case {0, 0}}) {
        player.DidAdorir->SetMoney(c.balance);
        // The change of day is what pays, so the balance is set first and each case moves on to a
        // new day.
        slot->World->DayNumber.Set(slot->World->DayNumber.Value() + 1);
        EXPECT_EQ(Account(), c.balance + c.interest) << c.balance;
    }
}
