/*
 * Checks the order and the moment in which reactive values, subjects and containers notify their
 * listeners. Subscriptions are bound to a Lifetime and stop when it is cleared or destroyed, even
 * in the middle of a notification. Most tests write what they hear into a list and compare it with
 * the exact sequence expected.
 */
#include "engine/core/Reactive.h"
#include "engine/core/ReactiveCollection.h"
#include "engine/core/ReactiveDictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tamzo::Engine;

namespace {
// GetLifetime lets Subscribe take the object and a member function without a separate owner; the
// subscription then ends with the object.
struct Listener
{
    Lifetime lifetime;
    Lifetime& GetLifetime() { return lifetime; }
    std::vector<int> heard;
    void Hear(const int& value) { heard.push_back(value); }
};
} // namespace

TEST(ReactiveProperty, ReplaysCurrentValueThenOnlyChangesInSubscriptionOrder)
{
    ReactiveProperty<int> day(1);
    std::vector<std::string> order;
    Lifetime owner;
    day.Subscribe(owner, [&](int v) { order.push_back("a" + std::to_string(v)); });
    // Skip(1) uses up the replay of the current value, so this listener first hears 2.
    day.Skip(1).Subscribe(owner, [&](int v) { order.push_back("b" + std::to_string(v)); });
    // Setting an equal value tells nobody, while SetAndForceNotify below repeats 2 to both.
    day.Set(1);
    day.Set(2);
    day.SetAndForceNotify(2);
    EXPECT_EQ(order, (std::vector<std::string> {"a1", "a2", "b2", "a2", "b2"}));
}

TEST(ReactiveProperty, MemberFunctionListenerEndsWithItsOwner)
{
    ReactiveProperty<int> value(5);
    auto listener = std::make_unique<Listener>();
    value.Subscribe(listener.get(), &Listener::Hear);
    value.Set(6);
    EXPECT_EQ(listener->heard, (std::vector<int> {5, 6}));
    listener.reset();
    // The listener is gone from the count at once, without waiting for the next notification.
    EXPECT_EQ(value.ListenerCount(), 0U);
    value.Set(7); // nobody left to hear it
}

TEST(Subject, ListenersMayUnsubscribeSubscribeAndDestroyTheSenderWhileNotified)
{
    auto subject = std::make_unique<Subject<int>>();
    Lifetime first;
    Lifetime second;
    Lifetime late;
    std::vector<std::string> heard;
    subject->Subscribe(first, [&](int v) {
        heard.push_back("first" + std::to_string(v));
        second.Clear(); // removes a listener that has not run yet
        // A listener added during a notification does not hear the event in progress, so "late1"
        // never appears.
        subject->Subscribe(late, [&](int w) { heard.push_back("late" + std::to_string(w)); });
    });
    subject->Subscribe(second, [&](int) { heard.emplace_back("second"); });
    subject->OnNext(1);
    EXPECT_EQ(heard, (std::vector<std::string> {"first1"}));

    Lifetime destroyer;
    subject->Subscribe(destroyer, [&](int) { subject.reset(); });
    subject->OnNext(2); // destroys itself midway; must not crash
    EXPECT_EQ(subject, nullptr);
    // Event 2 runs first, then the late listener added during event 1, then the destroyer, which
    // makes "late2" the last entry.
    EXPECT_EQ(heard.back(), "late2");
}

TEST(Subject, SkipDropsOnlyTheFirstEvents)
{
    Subject<int> minutes;
    Lifetime owner;
    std::vector<int> heard;
    // A Subject has no current value to replay, so here Skip(1) drops the first real event.
    minutes.Skip(1).Subscribe(owner, [&](int v) { heard.push_back(v); });
    minutes.OnNext(1);
    minutes.OnNext(2);
    minutes.OnNext(3);
    EXPECT_EQ(heard, (std::vector<int> {2, 3}));
}

TEST(ReactiveCollection, ReportsAddRemoveReplaceWithIndices)
{
    ReactiveCollection<std::string> list;
    Lifetime owner;
    std::vector<std::string> events;
    list.Added.Subscribe(
        owner, [&](const auto& e) { events.push_back("+" + std::to_string(e.Index) + e.Value); });
    list.Removed.Subscribe(
        owner, [&](const auto& e) { events.push_back("-" + std::to_string(e.Index) + e.Value); });
    list.Replaced.Subscribe(owner, [&](const auto& e) { events.push_back("=" + e.OldValue + e.NewValue); });
    list.Add("a");
    list.Add("b");
    list.Replace(0, "c");
    EXPECT_TRUE(list.Remove("b"));
    EXPECT_FALSE(list.Remove("zzz"));
    // "b" is still at index 1 when removed, and the failed removal of "zzz" reports nothing.
    EXPECT_EQ(events, (std::vector<std::string> {"+0a", "+1b", "=ac", "-1b"}));
    EXPECT_EQ(list.Items(), (std::vector<std::string> {"c"}));
}

TEST(ReactiveDictionary, KeepsInsertionOrderAcrossRemoval)
{
    ReactiveDictionary<int, float> table;
    table.Set(3, 1.0F);
    table.Set(1, 2.0F);
    table.Set(2, 3.0F);
    table.Remove(1);
    // Setting an existing key changes its value in place, so 3 stays ahead of 2.
    table.Set(3, 4.0F);
    std::vector<int> keys;
    for (const auto& [key, value] : table)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int> {3, 2}));
    EXPECT_FLOAT_EQ(table.At(3), 4.0F);
    // Unlike Set, Add refuses a key that is already there.
    EXPECT_FALSE(table.Add(2, 9.0F));
}
