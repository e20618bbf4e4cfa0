#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A place on a district's map.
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
};

} // namespace tamzo::GameData
