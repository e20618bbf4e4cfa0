import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.App

// The menu: the city at morning, the title and the ways in: play, achievements, settings, the
// leaderboard and the savings advert. Its panels choose, make or continue a character.
MenuLifetimeScope {
    id: menu
    anchors.fill: parent

    SceneInstaller { id: installer; name: Scenes.Menu }
    AnalyticSendersInstaller { id: analytics; senders: [face.advert.sender] }
    UILoadingTrigger { id: loading }
    GameReady {
        // The loading screen of the way here gives way to the scene.
        onGameReadyEvent: loading.Trigger(false)
        callGameReady: true
        initializables: [installer, analytics, leaderboard.leaderboard, face.balance, face.advert.reward]
    }
    MusicPlayer { music: AudioLibraryKeys.Homeless; onStart: true; startFade: 2 }
    // Back from a game the menu opens out of the wipe; the first scene of a run shows at once.
    TransitionPlayerTrigger { onStart: true; afterScene: true; transition: CircleTransitionConfigSO { play: TransitionConfigBaseSO.Out; duration: 0.7 } }

    MenuFace {
        id: face
        anchors.fill: parent
        onPlayRequested: slots.open()
        onAchievementsRequested: achievements.open()
        onLeaderboardRequested: leaderboard.leaderboard.Show()
    }
    SlotListPanel { id: slots; anchors.fill: parent; characterSheet: startGame }
    StartGamePanel { id: startGame; anchors.fill: parent; chooseCharacter: slots.chooseCharacter; cards: slots.cards }
    AchievementsPanel { id: achievements; anchors.fill: parent }
    LeaderboardPanel { id: leaderboard; anchors.fill: parent }
}
