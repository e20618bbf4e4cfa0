/*
 * Switches a drag trigger on and off by direct calls and counts its drop signals, with no scene or
 * pointer input.
 */
#include "game/simulation/actions/triggers/DraggableTrigger.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace tamzo;

TEST(DraggableTriggerTest, ASecondStartEndsTheRunningDragWithOneDrop)
{
    UI::Draggable draggable;
    QQuickItem target;
    Gameplay::DraggableTrigger trigger;
    trigger.Draggable.Set(&draggable);
    trigger.Target = &target;
    int drops = 0;
    QObject::connect(&trigger, &Gameplay::DraggableTrigger::draggableDrop, [&] { ++drops; });

    trigger.Trigger(false);
    EXPECT_EQ(drops, 0) << "nothing to end";
    trigger.Trigger(true);
    EXPECT_TRUE(trigger.IsBeingDragged());
    EXPECT_EQ(draggable.GetState(), UI::Draggable::State::Start);
    // A start during a drag acts as its end: it drops once, and the later false finds nothing to
    // end, leaving the count at 1.
    trigger.Trigger(true);
    EXPECT_FALSE(trigger.IsBeingDragged());
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(draggable.GetState(), UI::Draggable::State::None);
    trigger.Trigger(false);
    EXPECT_EQ(drops, 1);
}
