#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// The keys of the sound and music libraries, declared here because assets name sounds.
class AudioLibraryKeys
{
    Q_GADGET

public:
    enum class AudioLibrarySounds
    {
        Ambience = 0,
        AmbienceNoises,
        BottleTakenBig,
        BottleTakenMedium,
        BottleTakenSmall,
        ButtonPress,
        Buyed,
        CatchCoin,
        ConfirmAction,
        Cooking,
        Drink,
        Eat,
        EventStart,
        DidadorirCall,
        DidadorirTurnOn,
        InventoryClose,
        InventoryOpen,
        ItemUnwear,
        ItemWear,
        LevelUp,
        Punch,
        Repair,
        Scroll,
        StartGame,
        Taxi,
        Thunder,
        Walk,
        AmbienceRare,
        Music,
        Rain,
    };
    Q_ENUM(AudioLibrarySounds)

    enum class AudioLibraryMusic
    {
        Homeless = 0,
    };
    Q_ENUM(AudioLibraryMusic)
};

} // namespace tamzo::GameData

/// The sound library's keys, as every caller names them.
using AudioLibrarySounds = tamzo::GameData::AudioLibraryKeys::AudioLibrarySounds;
/// The music library's keys.
using AudioLibraryMusic = tamzo::GameData::AudioLibraryKeys::AudioLibraryMusic;
