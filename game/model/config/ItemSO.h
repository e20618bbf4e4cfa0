/*
 * Describes a kind of item as plain data plus a few answers derived from it. Fields passes the
 * settings by name and reference to a visitor, which can read or fill them, and the nested records
 * offer the same method. The derived methods store nothing, so they follow whatever the fields
 * hold at the time of the call. Wear rests on IsDestroyable, which combines three fields;
 * MaxDurability and Lifetime both start from it. Price alone decides CanBeSold and SellPrice.
 */
#pragma once

#include "game/model/config/AttributeKeys.h"
#include "game/model/config/AudioLibraryKeys.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/Picture.h"
#include "game/model/config/PlayerEffectSO.h"
#include "game/model/config/ReputationSO.h"

#include <QtCore/QObject>

#include <string>
#include <vector>

namespace tamzo::GameData {

/// One kind of item: its catalogue entry, what wearing, carrying or using it does, and what it costs.
class ItemSO
{
    Q_GADGET

public:
    // The explicit numbers leave gaps, such as 35 between Sweatshirt (34) and Vitamins (36). A
    // name inserted mid-run shifts those after it up to the next explicit number, and Enums can
    // look a value up by number, so a shift changes what a written number means.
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
        // The numbering jumps from 2 to 17, so these values don't work as indexes into a packed
        // list; Enums::Values walks just the declared ones.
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

    /// The least price an item must fetch for item information to offer selling it.
    static constexpr int MINIMUM_SELL_PRICE = 100;

    /// A passive modifier: its value, and whether several of it add up.
    struct Modificator
    {
        float Value = 0.0F;
        // Unrelated to ItemSO::IsStackable, which asks whether several items fit in one stack.
        bool IsStackable = false;

        template <typename V> void Fields(V& v)
        {
            v("Value", Value);
            v("IsStackable", IsStackable);
        }
    };

    /// What using the item does.
    struct OnItemUse
    {
        struct Effect
        {
            // The kind of effect is the key in EffectsToAdd, so this record holds only length and
            // strength. Level starts at 0 here, but at 1 in EffectContainer.
            int Duration = 0;
            int Level = 0;

            template <typename V> void Fields(V& v)
            {
                v("Duration", Duration);
                v("Level", Level);
            }
        };

        struct SpecialAction
        {
            using SpecialActionType = ItemSO::SpecialActionType;

            // The default is a real action, so an item without special actions is marked by an
            // empty SpecialActions list.
            SpecialActionType Type = SpecialActionType::OpenDidAdorir;
            float Value = 0.0F;

            template <typename V> void Fields(V& v)
            {
                v("Type", Type);
                v("Value", Value);
            }
        };

        // Keys are unique, so an effect can't be listed twice with different levels.
        Dictionary<PlayerEffectSO::EffectType, Effect> EffectsToAdd;
        Dictionary<PlayerEffectSO::EffectType, int> EffectsToRemove;
        // A list, not a table: the same action may appear more than once, and order is kept.
        std::vector<SpecialAction> SpecialActions;
        // Sound starts at Ambience rather than at an empty value, so this flag carries whether a
        // sound is wanted at all.
        bool ShouldPlaySound = false;
        AudioLibrarySounds Sound = AudioLibrarySounds::Ambience;
        bool HasComments = false;
        bool SplitComment = false;
        LocalizedText Comments;
        /// Durability lost per use, 0 to 1.
        float MinusDurability = 0.0F;

        template <typename V> void Fields(V& v)
        {
            v("EffectsToAdd", EffectsToAdd);
            v("EffectsToRemove", EffectsToRemove);
            v("SpecialActions", SpecialActions);
            v("ShouldPlaySound", ShouldPlaySound);
            v("Sound", Sound);
            v("HasComments", HasComments);
            v("SplitComment", SplitComment);
            v("Comments", Comments);
            v("MinusDurability", MinusDurability);
        }
    };

    /// Name and description as parts split by "|"; the first part is the name.
    LocalizedText Info;
    Picture Sprite;
    /// Rotation of the picture, 0 to 360 degrees.
    float Rotation = 0.0F;
    float Scale = 1.0F;
    bool CanTrash = true;
    /// Shop price; at 0 or below the item cannot be sold.
    int Price = 0;
    /// Stack size; above 1 the item stacks.
    int MaxCount = 1;
    // Not enough for wear over time, which also needs _isDestroyable and a positive
    // DestroyPerMinute. An item can have durability that doesn't fall by the minute and still lose
    // some through OnUse.MinusDurability.
    bool HasDurability = false;
    // Share of full durability, counted as 1, lost per minute: at 0.25 the item lasts 4 minutes.
    float DestroyPerMinute = 0.0F;
    RariryType Rariry = RariryType::Messy;
    CategoryType Category = CategoryType::Cloth;
    ActionType Action = ActionType::NoAction;
    std::vector<InfoType> AdditionalInfo;
    std::vector<UnlockableType> Unlockables;
    /// Per-minute rates while equipped or worn; one-time changes when used.
    Dictionary<AttributeKeys::AttributeType, float> Attributes;
    /// Reputation bonus while equipped; one-time change when used.
    Dictionary<ReputationSO::ReputationType, float> Reputation;
    Dictionary<ModificatorType, Modificator> Modificators;
    OnItemUse OnUse;
    bool ShouldPlaySoundOnUnequip = false;
    AudioLibrarySounds OnUnequipSound = AudioLibrarySounds::Ambience;

    /// The item wears out while worn.
    [[nodiscard]] bool IsDestroyable() const
    {
        // The rate is tested here because MaxDurability divides by it; a zero or negative rate
        // never reaches that division.
        return HasDurability && _isDestroyable && DestroyPerMinute > 0.0F;
    }
    [[nodiscard]] bool IsStackable() const { return MaxCount > 1; }
    // A price of 1 passes, although SellPrice rounds its half, 0.5, down to 0.
    [[nodiscard]] bool CanBeSold() const { return Price > 0; }
    /// Half the price, rounded to the nearest integer with halves to the even neighbour.
    [[nodiscard]] int SellPrice() const;
    /// Minutes of wear from full to broken; 0 for what does not wear out.
    [[nodiscard]] int MaxDurability() const;
    /// A designer's summary of how long the item lasts.
    [[nodiscard]] std::string Lifetime() const;

    // The names are string literals, so renaming a member leaves the name that visitors see
    // unchanged. A new member stays invisible to them until it is listed here.
    template <typename V> void Fields(V& v)
    {
        v("Info", Info);
        v("Sprite", Sprite);
        v("Rotation", Rotation);
        v("Scale", Scale);
        v("CanTrash", CanTrash);
        v("Price", Price);
        v("MaxCount", MaxCount);
        v("HasDurability", HasDurability);
        v("_isDestroyable", _isDestroyable);
        v("DestroyPerMinute", DestroyPerMinute);
        v("Rariry", Rariry);
        v("Category", Category);
        v("Action", Action);
        v("AdditionalInfo", AdditionalInfo);
        v("Unlockables", Unlockables);
        v("Attributes", Attributes);
        v("Reputation", Reputation);
        v("Modificators", Modificators);
        v("OnUse", OnUse);
        v("ShouldPlaySoundOnUnequip", ShouldPlaySoundOnUnequip);
        v("OnUnequipSound", OnUnequipSound);
    }

private:
    // Outside code reaches this only through IsDestroyable, or through Fields, which hands
    // visitors a reference under this name, underscore included.
    bool _isDestroyable = false;
};

} // namespace tamzo::GameData
