/*
 * Ties stored callbacks to a Lifetime: once the owner is destroyed or cleared a call does nothing,
 * and a callback may overwrite the slot it runs from.
 */
#include "engine/core/Callback.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tamzo::Engine;

TEST(CallbackTest, RunsWhileItsOwnerLivesAndNeverAfter)
{
    int calls = 0;
    Callback<int> stored;
    {
        Lifetime owner;
        stored = Callback<int>(owner, [&](int n) { calls += n; });
        stored(2);
        EXPECT_TRUE(stored);
    }
    EXPECT_FALSE(stored);
    stored(5);
    EXPECT_EQ(calls, 2);

    // Clearing an owner ends its callbacks as well, even though the owner goes on.
    Lifetime owner;
    Callback<> again(owner, [&] { ++calls; });
    owner.Clear();
    again();
    EXPECT_EQ(calls, 2);
}

TEST(CallbackTest, MayReplaceItselfWhileRunning)
{
    Lifetime owner;
    int first = 0;
    int second = 0;
    Callback<> slot;
    slot = Callback<>(owner, [&] {
        ++first;
        slot = Callback<>(owner, [&] { ++second; });
    });
    // The old function finishes this call; its replacement waits for the next one.
    slot();
    slot();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}
