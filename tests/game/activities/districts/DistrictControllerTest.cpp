/*
 * Checks that the controller shows the objects listed under the current district's name and hides
 * the others, once at Initialize and again when the saved district changes.
 */
#include "game/activities/districts/DistrictController.h"
#include "engine/scene/Container.h"
#include "game/model/save/SlotSave.h"

#include <QQuickItem>
#include <QVariantList>

#include <gtest/gtest.h>

#include <memory>

using namespace tamzo;
using District = GameData::DistrictSO::DistrictType;

TEST(DistrictControllerTest, ShowsOnlyTheObjectsOfTheCurrentDistrictFromTheStartAndOnEveryMove)
{
    auto slot = std::make_shared<Save::SlotSave>();
    // Set before the controller starts, so the first checks cover the state it finds rather than a
    // change it hears of.
    slot->Player->Map->District.Set(District::Koltsevaya);
    QQuickItem riverBus;
    QQuickItem riverSign;
    QQuickItem ringTram;

    Gameplay::DistrictController controller;
    controller.SetGameobjectsOnDistricts({
        {"Ridezizoraviv",
            QVariantList {
                QVariant::fromValue<QObject*>(&riverBus), QVariant::fromValue<QObject*>(&riverSign)}},
        {"Koltsevaya", QVariantList {QVariant::fromValue<QObject*>(&ringTram)}},
    });
    Engine::Container container;
    container.RegisterInstance(slot);
    ASSERT_TRUE(controller.StartIn(&container));
    controller.Initialize();

    // Items are visible by default, so a hidden one here proves that Initialize applied the
    // district without waiting for a move.
    EXPECT_FALSE(riverBus.isVisible());
    EXPECT_FALSE(riverSign.isVisible());
    EXPECT_TRUE(ringTram.isVisible());

    slot->Player->Map->District.Set(District::Ridezizoraviv);
    EXPECT_TRUE(riverBus.isVisible());
    EXPECT_TRUE(riverSign.isVisible());
    EXPECT_FALSE(ringTram.isVisible());
}
