import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.App

// The game: the city behind the head-up display, the music and the city's sounds, the pause menu,
// the saves on leaving and the periodic advert. Its components start in the order of `initializables`:
// installers, the head-up display, the rest, and the advert last.
GameLifetimeScope {
    id: game
    anchors.fill: parent

    SceneInstaller { id: installer; name: Scenes.Game }
    AnalyticSendersInstaller { id: analytics; senders: [] }
    UILoadingTrigger { id: loading }
    GameReady {
        // The loading screen of the way here gives way to the scene.
        onGameReadyEvent: loading.Trigger(false)
        initializables: [installer, analytics, hud.uiPlayer, hud.uiLevel, hud.uiStatistics, city.background,
            music, ambience, adEveryNDay]
    }
    TransitionPlayerTrigger { onStart: true; transition: CircleTransitionConfigSO { play: TransitionConfigBaseSO.Out; duration: 0.7 } }
    SaveGameOnExit {}
    AdEveryNDay { id: adEveryNDay; daysWithoudAd: 3 }

    SoundPlayer { id: tune; sound: AudioLibraryKeys.Music }
    MusicSystem { id: music; music: tune; delay: Qt.point(30, 90) }
    SoundPlayer { id: cityLoop; sound: AudioLibraryKeys.Ambience }
    SoundPlayer { id: cityNoise; sound: AudioLibraryKeys.AmbienceNoises }
    SoundPlayer { id: cityRare; sound: AudioLibraryKeys.AmbienceRare }
    AmbienceSystem { id: ambience; noiseLooped: cityLoop; noises: cityNoise; rareNoise: cityRare; delay: Qt.point(12, 40); rareNoiseChance: 0.15 }

    Rectangle { anchors.fill: parent; color: "#3B3A48" }
    CityBackground { id: city; anchors.left: parent.left; anchors.right: parent.right; height: parent.height * 0.5 }
    Precipitation { id: weather; anchors.fill: parent }
    Hud {
        id: hud
        anchors.fill: parent
        onPauseRequested: pause.open()
    }
    PausePanel { id: pause; anchors.fill: parent; z: 20 }
}
