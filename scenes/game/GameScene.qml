import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities
import Doorstep.App

// The game: the city behind the head-up display and the main screen, the panels over them, the rules
// that move the world and the character, the music and the city's sounds, the pause menu, the saves on
// leaving and the periodic advert. Its components start in the order of `initializables`.
GameLifetimeScope {
    id: game
    anchors.fill: parent
    // Offered to every component of the scene: shops, quests and places to live reach the bag through it.
    components: [bag.inventory, bag.itemInfo]

    // What the pages and panels reach through the scene.
    readonly property alias hud: hud
    readonly property alias place: place
    readonly property alias travel: travel
    readonly property alias map: mapPanel
    readonly property alias skills: skills
    readonly property alias bag: bag
    readonly property alias phone: phone
    readonly property alias streetGames: streetGames
    readonly property alias dial: dial
    readonly property alias effects: effects
    readonly property alias sleepPanel: sleepPanel
    readonly property alias placePanel: placePanel
    readonly property alias effectsPanel: effectsPanel
    readonly property alias pause: pause
    readonly property alias characterLogic: characterLogic
    readonly property alias main: main
    readonly property alias worldLogic: worldLogic
    readonly property alias shops: shops
    readonly property alias crafting: crafting
    readonly property alias home: home
    readonly property alias message: message
    readonly property alias questPanel: questPanel
    readonly property alias jobs: jobs
    readonly property alias study: study
    readonly property alias fitness: fitness
    readonly property alias businessPanel: businessPanel
    readonly property alias businessCentre: businessCentre
    readonly property alias diary: diaryPanel
    readonly property alias events: eventPanel

    SceneInstaller { id: installer; name: Scenes.Game }
    AnalyticSendersInstaller { id: analytics; senders: [analyticsSender] }
    FirebaseAnalyticsSender { id: analyticsSender }
    UILoadingTrigger { id: loading }
    GameReady {
        // The street games start before the pages: a running search quest puts its drops in their bins
        // when the quests board starts, and the games' own start would put the usual ones back.
        // The loading screen of the way here gives way to the scene.
        onGameReadyEvent: loading.Trigger(false)
        initializables: [installer, analytics, hud.uiPlayer, hud.uiLevel, hud.uiStatistics, city.background,
            weatherSystem, worldLogic, characterLogic, effectsPanel.effects, bag.inventory, place, main.categories, main.districts,
            mapPanel.map, streetGames.searching].concat(main.starters, [sleepPanel.provider, sleepPanel.sleep,
                placePanel.provider, main.miniCategories, phone.machine, skills.skills, study.runners, fitness.runners,
                jobs.job, study.study, fitness.center, businessCentre.centre, shops.shop, crafting.craft, home.residence,
                diaryPanel.diary, eventPanel.events, newDay, music, ambience, adEveryNDay])
    }
    TransitionPlayerTrigger { onStart: true; transition: CircleTransitionConfigSO { play: TransitionConfigBaseSO.Out; duration: 0.7 } }
    SaveGameOnExit {}
    AdEveryNDay { id: adEveryNDay; daysWithoudAd: 3 }
    CurrentPlace { id: place }
    ShowMessageTrigger { id: message; characterComment: hud.characterComment }
    // A new name and life story, asked one after the other when an item renames the character.
    OpenConfirmActionTrigger {
        id: askName
        localizedStringCode: "Main/renameName"
        result: ConfirmAction.String
        type: ConfirmAction.YesOrNo
        color: Theme.blue
        inputSettings: ({ placeholder: "Main/renamePlaceholder", characterLimit: 40, type: 0 })
        onInputAnswer: function (text) { rename.UpdateName(text); Qt.callLater(askDestiny.Trigger) }
    }
    OpenConfirmActionTrigger {
        id: askDestiny
        localizedStringCode: "Main/renameDestiny"
        result: ConfirmAction.String
        type: ConfirmAction.YesOrNo
        color: Theme.blue
        inputSettings: ({ placeholder: "Main/renamePlaceholder", characterLimit: 160, type: 0 })
        onInputAnswer: function (text) { rename.UpdateDestiny(text) }
    }
    ChangeNameAndDestintyTrigger { id: rename; nameConfirmAction: askName; destinyConfirmAction: askDestiny }

    SoundPlayer { id: tune; sound: AudioLibraryKeys.Music }
    MusicSystem { id: music; music: tune; delay: Qt.point(30, 90) }
    SoundPlayer { id: cityLoop; sound: AudioLibraryKeys.Ambience }
    SoundPlayer { id: cityNoise; sound: AudioLibraryKeys.AmbienceNoises }
    SoundPlayer { id: cityRare; sound: AudioLibraryKeys.AmbienceRare }
    AmbienceSystem { id: ambience; noiseLooped: cityLoop; noises: cityNoise; rareNoise: cityRare; delay: Qt.point(12, 40); rareNoiseChance: 0.15 }

    // The world: the clock, the weather and the mornings.
    WorldLogic { id: worldLogic; timeTmp: hud.clockLabel; bottlesRange: Qt.point(2, 6) }
    SoundPlayer { id: thunder; sound: AudioLibraryKeys.Thunder }
    SoundPlayer { id: rainLoop; sound: AudioLibraryKeys.Rain }
    WeatherSystem {
        id: weatherSystem
        precipitationConfigs: weather.configs
        panelAnimator: weather.animator
        weatherVignette: weather.vignette
        precipitationParticles: weather.particles
        lightningSoundPlayer: thunder
        ambienceSoundPlayer: rainLoop
    }
    NewDay {
        id: newDay
        newDayAnimator: dayScreen.animator
        dayCountTmp: dayScreen.dayCount
        prestigeImage: dayScreen.tier
        weatherImage: dayScreen.weather
        analyticsSender: analyticsSender
        prestiges: [
            { range: [0, 7], sprite: ContentFiles.Art("daytiers", "tier1"), textColor: Theme.ink },
            { range: [7, 30], sprite: ContentFiles.Art("daytiers", "tier2"), textColor: Theme.green },
            { range: [30, 60], sprite: ContentFiles.Art("daytiers", "tier3"), textColor: Theme.blue },
            { range: [60, 100], sprite: ContentFiles.Art("daytiers", "tier4"), textColor: Theme.violet },
            { range: [100, 100000], sprite: ContentFiles.Art("daytiers", "tier5"), textColor: Theme.rust }
        ]
    }

    // The character: the five attributes' states, and what they show.
    ParticlesEmissionAnimator { id: crumbs; particleSystem: crumbSystem }
    CharacterHealthMachine { id: health; dyingEffect: effects.dying; deathEffect: death.effect; analyticsSender: analyticsSender }
    CharacterSatietyMachine { id: satiety; starveParticles: crumbs }
    CharacterCheerfulnessMachine { id: cheerfulness; fallAsleepEffect: effects.fallAsleep }
    CharacterLogic { id: characterLogic; healthMachine: health; satietyMachine: satiety; cheerfulnessMachine: cheerfulness }

    Rectangle { anchors.fill: parent; color: "#3B3A48" }
    CityBackground { id: city; anchors.left: parent.left; anchors.right: parent.right; height: parent.height * 0.46 }
    Image {
        id: figure
        objectName: "main.character"
        x: 24
        anchors.bottom: main.top
        anchors.bottomMargin: -6
        width: 92
        height: 92
        sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale))
        source: ContentFiles.Art("portraits", "portrait" + Math.max(0, Math.min(3, game.slotNumber)))
    }
    ParticleSystem { id: crumbSystem; anchors.horizontalCenter: figure.horizontalCenter; y: figure.y + 50; width: 40; height: 40; startSize: Qt.size(5, 5); startColor: "#C98B45"; startLifetime: 0.8; startSpeed: 60 }
    MainScreen { id: main; game: game; anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom; height: parent.height * 0.56 }
    Precipitation { id: weather; anchors.fill: parent }
    Hud {
        id: hud
        anchors.fill: parent
        panels: panels
        onPauseRequested: pause.open()
        onEffectsRequested: effectsPanel.effects.Open()
    }

    // The panels, over everything above; the bars rise above them while one that shows them is open.
    Item {
        id: panels
        anchors.fill: parent
        // A walk that one of these panels starts shows above it.
        SleepPanel { id: sleepPanel; uiPlayer: hud.uiPlayer; characterComment: hud.characterComment; movement: travel.movement }
        PlacePanel { id: placePanel; uiPlayer: hud.uiPlayer; characterComment: hud.characterComment }
        EffectsPanel { id: effectsPanel; uiPlayer: hud.uiPlayer; characterComment: hud.characterComment }
        MapPanel { id: mapPanel; movement: travel.movement; taxiEffect: ride.effect; characterComment: hud.characterComment }
        TravelPanel { id: travel }
        SkillsScreen { id: skills; anchors.fill: parent; vignette: effects.vignette }
        BagScreen { id: bag; anchors.fill: parent; uiPlayer: hud.uiPlayer; characterComment: hud.characterComment; phone: phone.machine; weatherSystem: weatherSystem; renameTrigger: rename }
        PhoneScreen { id: phone; anchors.fill: parent; characterComment: hud.characterComment }
        SearchingScreen { id: streetGames; anchors.fill: parent; uiPlayer: hud.uiPlayer }
        JobsPanel { id: jobs; anchors.fill: parent; skillCheck: dial.skillCheck; uiPlayer: hud.uiPlayer; characterComment: hud.characterComment }
        StudyPanel { id: study; anchors.fill: parent; uiPlayer: hud.uiPlayer; characterComment: hud.characterComment }
        FitnessPanel { id: fitness; anchors.fill: parent; uiPlayer: hud.uiPlayer; characterComment: hud.characterComment }
        QuestPanel { id: questPanel; anchors.fill: parent; messageTrigger: message }
        ScrollPanel { id: list; anchors.fill: parent }
        ShopPanel { id: shops; anchors.fill: parent; list: list; itemInfo: bag.itemInfo }
        CraftPanel { id: crafting; anchors.fill: parent; list: list; skillCheck: dial.skillCheck; itemResult: results.itemResult; characterComment: hud.characterComment }
        ResidencePanel { id: home; anchors.fill: parent; skillCheck: dial.skillCheck; inventory: bag.inventory; itemResult: results.itemResult; characterComment: hud.characterComment; sleepOffered: true; onSleepRequested: sleepPanel.sleep.Open() }
        DiaryPanel { id: diaryPanel; anchors.fill: parent; list: list; messageTrigger: message }
        EventPanel { id: eventPanel; anchors.fill: parent }
        ItemResultCard { id: results; anchors.fill: parent }
        BusinessPanel { id: businessPanel; anchors.fill: parent; characterComment: hud.characterComment }
        BusinessCentre { id: businessCentre; anchors.fill: parent }
        NewDayScreen { id: dayScreen; onCloseRequested: newDay.Close() }
        // Above the new day's card: a shift or a class that runs past six still has its dial in reach.
        SkillCheckDial { id: dial; anchors.fill: parent }
    }
    StateEffects { id: effects }
    TaxiRide { id: ride; towards: mapPanel.map.otherDistrictStr }
    DeathScreen { id: death; game: game }
    PausePanel { id: pause; anchors.fill: parent; z: 20 }
}
