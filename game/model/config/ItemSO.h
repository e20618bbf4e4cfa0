#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// One kind of item: its catalogue entry.
class ItemSO
{
    Q_GADGET

public:
    enum class ItemType
    {
        GopUniversal = 0,
        Lavash,
        Knife,
        Umbrella,
        Baggie,
        Windbreaker,
        Sneakers,
        Boots,
        Shoes,
        Cap,
        Hat,
        Sunglasses,
        Jacket,
        ThermalJacket,
        Raincoat,
        Sweatpants,
        Products,
        Parka,
        Jeans,
        Pistol,
        Bag,
        Backpack,
        Pepper,
        Scissors,
        BusinessJacket,
        Vest,
        Socks,
        BusinessShirt,
        TShirt,
        Shorts,
        Trousers,
        LeatherJacket,
        LowSneakers,
        Sweater,
        Sweatshirt,
        Vitamins = 36,
        Painkillers,
        Pills,
        Antibiotics,
        FirstAidKit,
        BigFirstAidKit,
        Bandage,
        StrangeLavash,
        Chips,
        EnergyDrink,
        Seeds,
        Donuts,
        Coffie,
        DidAdorirL1 = 50,
        Alarm,
        GPS,
        Insoles,
        DidAdorirL2,
        DidAdorirL3,
        Noodles,
        Sportswear = 59,
        Bomber,
        Joggers,
        BattaryL1,
        BattaryL2,
        BattaryL3,
        Peel,
        Apple,
        ShavertoolL1,
        ShavertoolL2,
        ShavertoolL3,
        GopniksRing,
        SemyonNotes1,
        SemyonNotes2,
        SemyonNotes3,
        Scaner,
        Passport,
        BumsRing,
        DistrictRing,
        Pillow = 110,
        Blanket,
        Mattress,
        Heater,
        SewingKit = 116,
        ThreadsL1,
        ThreadsL2,
        ThreadsL3,
        AjoloteJuice,
        QuestSweater,
        DarozEriDezuro,
        QuestBrassKnuckles,
        Boot = 136,
        CoolCap,
        HungerAmulet,
        UnhappinessAmulet,
        PovertyAmulet,
        Bottle = 142,
        SleepingSetL1,
        SleepingSetL2,
        SleepingSetL3,
        GM2Module,
        GM3Module,
        GopToolkit,
        Calcozyator,
        GopRadar,
        ShaverModule2,
        ShaverModule3,
        Bichroll,
        ThreeRings,
    };
    Q_ENUM(ItemType)

    enum class CategoryType
    {
        Cloth = 0,
        Accessories,
        Item,
        Weapon,
        Material,
    };
    Q_ENUM(CategoryType)

    enum class RariryType
    {
        Messy = 0,
        Shabby,
        Novelty,
        Prestigious,
        Questable,
        Exclusive,
    };
    Q_ENUM(RariryType)

    enum class ActionType
    {
        NoAction = 0,
        Equip,
        WearToHead,
        WearToBody,
        WearToLeg,
        WearToFeet,
        Use,
    };
    Q_ENUM(ActionType)

    enum class ModificatorType
    {
        SleepBonus = 0,
        RepairRadius,
        RepairValue,
        BottlesMax,
        RainProtecton,
        MoveSpeedIncreased,
        PoisonChanceDecreased,
    };
    Q_ENUM(ModificatorType)

    enum class UnlockableType
    {
        Alarm = 0,
        ItemsAdditionalInfo,
        TrashesFillOnMap,
        ItemsDurabilityInText,
    };
    Q_ENUM(UnlockableType)

    enum class InfoType
    {
        DidAdorirL1 = 0,
        DidAdorirL2,
        DidAdorirL3,
        DevelopedBySemyon = 17,
        Repair = 24,
        SanyasCap = 29,
        HungerAmulet,
        UnhappinessAmulet,
        PovertyAmulet,
    };
    Q_ENUM(InfoType)

    enum class SpecialActionType
    {
        OpenDidAdorir = 0,
        ChargeDidAdorir,
        RenameCharacter,
    };
    Q_ENUM(SpecialActionType)
};

} // namespace tamzo::GameData
