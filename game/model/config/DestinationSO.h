#pragma once

#include "engine/core/Color.h"
#include "game/model/config/FloatPair.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/Picture.h"

#include <QtCore/QObject>

#include <memory>

namespace tamzo::Gameplay {
class IDestination;
} // namespace tamzo::Gameplay

namespace tamzo::GameData {

/// A place on the map of a district.
class DestinationSO
{
    Q_GADGET

public:
    enum class DestinationType
    {
        VadorarezadeShop = 0,
        ZadizoraMarket,
        College,
        Pharmacy,
        School,
        PoliceStation,
        FitnessCenter,
        Canteen,
        University,
        TroechkaShop,
        TrashCan01,
        TrashCan02,
        TrashCan03,
        Taxi,
        Shelter,
        Hotel,
        MinimarketBald,
        BuisnessCenter,
        AbandonedHospital,
        AbandonedSchool,
        Park,
        ClubMagicCity,
        FastFoodGopdokalc,
        KonHouse,
        Cheburechnaya,
        Entrance,
    };
    Q_ENUM(DestinationType)

    enum class DestinationClass
    {
        Standart = 0,
        Durability,
        Home,
        Hotel,
    };
    Q_ENUM(DestinationClass)

    /// The bound, either way, of the sleep bonus of a place.
    static constexpr float SLEEP_MULTIPLIER_RANGE = 2.0F;

    LocalizedText Name;
    Engine::Color Color;
    Picture Sprite;
    /// Where the place's picture sits on the map.
    FloatPair Position;
    /// Where the route to the place ends, from the middle of its picture on the map.
    FloatPair PointPosition;
    /// The place shows a fill level.
    bool HasFillAmount = false;
    bool UnlockedByDefault = true;
    DestinationClass ClassType = DestinationClass::Standart;
    /// The sleep bonus of sleeping here, within plus or minus `SLEEP_MULTIPLIER_RANGE`.
    float SleepMultiplierProcentage = 0.0F;

    /// A new record of what the place remembers between visits: a trash can's fill, a home, a hotel room;
    /// none for a place that remembers nothing.
    [[nodiscard]] std::shared_ptr<Gameplay::IDestination> GetClass() const;

    template <typename V> void Fields(V& v)
    {
        v("Name", Name);
        v("Color", Color);
        v("Sprite", Sprite);
        v("Position", Position);
        v("PointPosition", PointPosition);
        v("HasFillAmount", HasFillAmount);
        v("UnlockedByDefault", UnlockedByDefault);
        v("ClassType", ClassType);
        v("SleepMultiplierProcentage", SleepMultiplierProcentage);
    }
};

} // namespace tamzo::GameData
