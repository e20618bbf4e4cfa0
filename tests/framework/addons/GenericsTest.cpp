/*
 * Covers generic helpers: a queue that hands over one item and waits for Continue before the next,
 * a holder of a single shared instance, and an asset base that keeps its identifier. The queue
 * test writes handled items and the empty callback into one list, so their relative order is
 * checked too.
 */
#include "framework/addons/QueueProcessor.h"
#include "framework/addons/SerializableAsset.h"
#include "framework/addons/Singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tamzo::Addons;

TEST(QueueProcessor, HandsItemsOverOneAtATime)
{
    std::vector<std::string> log;
    // The handler needs the queue it is being passed to, so it reaches it through a pointer that
    // is filled in before the first Play.
    QueueProcessor<std::string>* self = nullptr;
    QueueProcessor<std::string> queue(
        [&](const std::string& item) {
            log.push_back(item);
            if (item == "instant")
                self->Continue(); // a handler may finish inside its call
        },
        [&] { log.emplace_back("empty"); });
    self = &queue;
    queue.Play("a");
    queue.Play("b");
    queue.Play("c");
    EXPECT_EQ(log, std::vector<std::string> {"a"});
    queue.Continue();
    queue.Continue();
    EXPECT_EQ(log, (std::vector<std::string> {"a", "b", "c"}));
    // The two earlier calls started b and c; this one finishes c, and only now does the empty
    // callback run.
    queue.Continue();
    EXPECT_FALSE(queue.IsBusy());
    // The handler finishes this item inside its own call, so both new entries are in the log
    // before Play returns.
    queue.Play("instant");
    EXPECT_EQ(log, (std::vector<std::string> {"a", "b", "c", "empty", "instant", "empty"}));
    queue.Play("d");
    EXPECT_EQ(log.back(), "d") << "idle again, so the next item starts at once";
}

TEST(QueueProcessor, NeedsAHandler)
{
    // Caught by hand because the exception must also name the missing argument.
    try {
        QueueProcessor<int> queue(nullptr);
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "onItemDequeued");
    }
}

namespace {
struct Counter
{
    int value = 0;
};
struct Asset : SerializableAsset
{
    Asset()
        : SerializableAsset("9f1c")
    { }
};
} // namespace

TEST(Singleton, GivesOneInstanceAndAssetsKeepTheirIdentifier)
{
    Singleton<Counter>::Instance().value = 5;
    // Compares addresses, since equal values alone would not show that both calls give the same
    // object.
    EXPECT_EQ(&Singleton<Counter>::Instance(), &Singleton<Counter>::Instance());
    EXPECT_EQ(Singleton<Counter>::Instance().value, 5);
    EXPECT_EQ(Asset().Guid(), "9f1c");
}
