/*
 * Pins down how a sequence of steps runs: in order, stopping at the first false, and ending in one
 * complete or failed event unless a step throws or the sequence is destroyed. Scripted steps write
 * their names to a shared log and the fixture records the events, so a test compares both lists.
 * Waiting steps move on only when the test advances the fixture's frame loop. The later tests
 * cover what a sequence computes from its steps without running them: the summary, the income text
 * and the look-ups by type.
 */
#include "game/simulation/actions/GameTriggersConstructor.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace tamzo;
using namespace tamzo::Gameplay;

namespace {

/// A step that writes its name to a log and answers at once, after a delay, or when told to.
class ScriptedStep : public Constructable
{
public:
    enum class Mode
    {
        Now,
        AfterSecond,
        Throw
    };
    // The log is kept by reference, so it must outlive every step and any run still waiting on
    // one.
    ScriptedStep(std::vector<std::string>& log, std::string name, bool answer, Mode mode = Mode::Now)
        : _log(log)
        , _name(std::move(name))
        , _answer(answer)
        , _mode(mode)
    { }

    Engine::Task<bool> Trigger() override
    {
        // The name is written before the mode is looked at, so a step that throws or waits still
        // shows that it was reached.
        _log.push_back(_name);
        if (_mode == Mode::Throw)
            throw std::runtime_error("broken step");
        if (_mode == Mode::AfterSecond)
            co_await Engine::Delay(1.0);
        co_return _answer;
    }
    // Tests fill Summary by hand, which lets them check the adding up without any real game step.
    TriggerSummary GetSummary() override { return Summary; }

    TriggerSummary Summary;

private:
    std::vector<std::string>& _log;
    std::string _name;
    bool _answer;
    Mode _mode;
};

class GameTriggersConstructorTest : public ::testing::Test
{
protected:
    GameTriggersConstructorTest()
    {
        QObject::connect(
            &sequence, &GameTriggersConstructor::completeEvent, [this] { events.push_back("complete"); });
        QObject::connect(
            &sequence, &GameTriggersConstructor::failedEvent, [this] { events.push_back("failed"); });
    }

    std::shared_ptr<ScriptedStep> Step(
        std::string name, bool answer, ScriptedStep::Mode mode = ScriptedStep::Mode::Now)
    {
        return std::make_shared<ScriptedStep>(log, std::move(name), answer, mode);
    }

    Engine::FrameLoop loop;
    // The loop is current for as long as this scope lives; being declared before the sequence,
    // both outlive it.
    Engine::FrameLoop::Scope scope {loop};
    GameTriggersConstructor sequence;
    std::vector<std::string> log;
    std::vector<std::string> events;
};

using Mode = ScriptedStep::Mode;
using Log = std::vector<std::string>;

} // namespace

TEST_F(GameTriggersConstructorTest, InstantStepsCompleteInsideTheCallAndAnEmptySequenceCompletesAtOnce)
{
    // No steps have been set yet, so this is the empty run.
    sequence.Trigger();
    EXPECT_EQ(events, Log {"complete"});

    sequence.SetSequence({Step("a", true), Step("b", true)});
    sequence.Trigger();
    EXPECT_EQ(log, (Log {"a", "b"}));
    EXPECT_EQ(events, (Log {"complete", "complete"}));
}

TEST_F(GameTriggersConstructorTest, TheFirstFalseFiresFailureAndSkipsTheRest)
{
    sequence.SetSequence({Step("pay", true), Step("check", false, Mode::AfterSecond), Step("message", true)});
    sequence.Trigger();
    // Trigger returns while "check" is still waiting: its name is logged, but its answer and the
    // event are yet to come.
    EXPECT_EQ(log, (Log {"pay", "check"}));
    EXPECT_TRUE(events.empty());

    // Slightly more than the step's one-second delay, so that the wait is surely over.
    loop.Advance(1.1);
    EXPECT_EQ(log, (Log {"pay", "check"}));
    EXPECT_EQ(events, Log {"failed"});
}

TEST_F(GameTriggersConstructorTest, AWaitingRunKeepsItsStepsWhenTheListIsReplaced)
{
    sequence.SetSequence({Step("wait", true, Mode::AfterSecond), Step("old tail", true)});
    sequence.Trigger();
    // The run already under way must go on to "old tail"; "new" would only be used by a later
    // Trigger.
    sequence.SetSequence({Step("new", true)});
    loop.Advance(1.1);
    EXPECT_EQ(log, (Log {"wait", "old tail"}));
    EXPECT_EQ(events, Log {"complete"});
}

TEST_F(GameTriggersConstructorTest, AThrowingStepEndsTheRunWithNeitherEvent)
{
    Engine::Log::SetQuiet(true);
    std::vector<std::string> lines;
    // The sink still receives lines in quiet mode, and the check for exactly one line below
    // depends on that.
    auto sink
        = Engine::Log::AddSink([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    sequence.SetSequence({Step("boom", true, Mode::Throw), Step("after", true)});
    sequence.Trigger();
    Engine::Log::SetQuiet(false);
    EXPECT_EQ(log, Log {"boom"});
    // An exception is neither success nor refusal: it ends in a log line, and a listener to the
    // two events hears nothing.
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("broken step"), std::string::npos);
}

TEST_F(GameTriggersConstructorTest, DestroyingTheSequenceAbandonsAWaitingRun)
{
    auto* owned = new GameTriggersConstructor;
    bool completed = false;
    QObject::connect(owned, &GameTriggersConstructor::completeEvent, [&] { completed = true; });
    owned->SetSequence({Step("wait", true, Mode::AfterSecond), Step("never", true)});
    owned->Trigger();
    // The run is suspended inside "wait" here. Advancing by 2 seconds goes past its delay, so a
    // run that had survived would log "never" and complete; the pending count shows that the wait
    // itself is gone too.
    delete owned;
    loop.Advance(2.0);
    EXPECT_EQ(log, Log {"wait"});
    EXPECT_FALSE(completed);
    EXPECT_EQ(loop.PendingCount(), 0U);
}

TEST_F(GameTriggersConstructorTest, SummaryAddsSharedAttributesAndSkipsNonPositiveTimeAndZeroMoney)
{
    using A = Constructable::AttributeType;
    auto first = Step("a", true);
    first->Summary.Attributes = {{A::Satiety, -10.0F}, {A::Health, 2.0F}};
    first->Summary.TimeSpend = 45;
    first->Summary.MoneyValue = -20;
    auto second = Step("b", true);
    second->Summary.Attributes = {{A::Cheerfulness, 4.0F}, {A::Satiety, 3.0F}};
    second->Summary.TimeSpend = -5;
    second->Summary.MoneyValue = 50;
    sequence.SetSequence({first, second});

    const auto summary = sequence.GetSummary();
    ASSERT_EQ(summary.Attributes.size(), 3U);
    auto it = summary.Attributes.begin();
    EXPECT_EQ(it->first, A::Satiety);
    // Satiety occurs in both steps and is summed: -10 + 3 = -7.
    EXPECT_FLOAT_EQ(it->second, -7.0F);
    EXPECT_EQ((++it)->first, A::Health);
    EXPECT_EQ((++it)->first, A::Cheerfulness);
    // The second step's -5 minutes are left out rather than subtracted, so 45 stays 45 and does
    // not become 40.
    EXPECT_EQ(summary.TimeSpend, 45);
    EXPECT_EQ(summary.MoneyValue, 30);
}

TEST_F(GameTriggersConstructorTest, IncomeIsTheSummarysMoneyWithTheCurrencyWordOfTheGamesTables)
{
    Engine::LocalizationSystem strings;
    Engine::LocalizationSystem::Scope stringsScope {strings};
    ASSERT_TRUE(strings.Initialize());
    auto pay = Step("pay", true);
    pay->Summary.MoneyValue = 1500;
    auto fee = Step("fee", true);
    fee->Summary.MoneyValue = -250;
    sequence.SetSequence({pay, fee});

    strings.SelectLocale("en");
    // 1500 - 250 = 1250; the grouping of the digits and the currency word both follow the locale
    // selected at the time of the call.
    EXPECT_EQ(sequence.Income().toStdString(), "1,250 c.");
    strings.SelectLocale("ru");
    EXPECT_EQ(sequence.Income().toStdString(), "1 250 м.");
}

TEST_F(GameTriggersConstructorTest, TypedLookUpsFindRemoveAndIgnoreMissingKinds)
{
    class OtherStep : public ScriptedStep
    {
        using ScriptedStep::ScriptedStep;
    };
    auto plain = Step("plain", true);
    auto other = std::make_shared<OtherStep>(log, "other", true);
    sequence.SetSequence({plain, other, Step("plain 2", true)});

    EXPECT_EQ(sequence.GetConstructable<OtherStep>(), other);
    // Look-ups match derived types as well, so the OtherStep counts among the three.
    EXPECT_EQ(sequence.GetConstructables<ScriptedStep>().size(), 3U);
    // Only the first match goes: "plain" is removed, while "other" and "plain 2" stay although
    // they match as well.
    sequence.RemoveConstructable<ScriptedStep>();
    EXPECT_EQ(sequence.Sequence().front(), other);

    class MissingStep : public ScriptedStep
    {
        using ScriptedStep::ScriptedStep;
    };
    EXPECT_FALSE(sequence.ContainsConstructable<MissingStep>());
    EXPECT_EQ(sequence.GetConstructable<MissingStep>(), nullptr);
    // Removing a kind that is not in the list changes nothing, so two steps remain.
    sequence.RemoveConstructable<MissingStep>();
    EXPECT_EQ(sequence.Sequence().size(), 2U);
}
