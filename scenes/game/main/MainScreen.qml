import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Game.Activities

// The main screen below the city: the quick buttons, the district's category pages that a swipe or a
// tab of the bottom bar turns, and the bar itself. The pages of categories that the district does not
// offer wait out of sight; the controllers below lay them out for the district the character is in.
Item {
    id: main
    // The game scene, whose panels the pages and buttons open.
    required property Item game
    readonly property alias categories: categories
    readonly property alias districts: districts
    readonly property alias miniCategories: miniCategories
    // What the pages start with the scene: their sequences, then their own components.
    readonly property var starters: [street.provider, health.provider, food.provider, mood.provider,
        study.provider, job.provider, reputation.provider, business.provider].concat(street.starters, health.starters,
        food.starters, mood.starters, study.starters, job.starters, reputation.starters, business.starters)

    Rectangle {
        id: band
        anchors.fill: parent
        color: Theme.ink
        radius: Theme.radiusLarge
    }
    Row {
        id: quick
        objectName: "main.quick"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 4
        spacing: 4
        QuickButton { objectName: "main.bag"; caption: "Bag/title"; icon: "Backpack"; iconKind: "items"; onPointerClickEvent: main.game.bag.inventory.Open() }
        QuickButton { objectName: "main.map"; caption: "Main/map"; icon: "map"; onPointerClickEvent: main.game.map.map.Open(0) }
        QuickButton { objectName: "main.craft"; caption: "Main/craft"; icon: "craft"; iconKind: "trade"; onPointerClickEvent: main.game.crafting.craft.Open() }
        QuickButton { objectName: "main.diary"; caption: "Main/diary"; icon: "diary"; onPointerClickEvent: main.game.diary.diary.Open() }
        QuickButton { objectName: "main.skills"; caption: "Main/skills"; icon: "star"; onPointerClickEvent: main.game.skills.skills.Open() }
        QuickButton { objectName: "main.sleep"; caption: "Main/sleep"; icon: "moon"; onPointerClickEvent: main.game.sleepPanel.sleep.Open() }
    }

    Flickable {
        id: pager
        objectName: "main.pages"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: quick.bottom
        anchors.bottom: bar.top
        anchors.topMargin: 4
        anchors.bottomMargin: 6
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: pages.width
        contentHeight: height
        Row {
            id: pages
            // Until the row has placed them, every page stands at the start and none is drawn.
            property bool placed: false
            height: pager.height
            onPositioningComplete: placed = true
            StreetPage { id: street; game: main.game; view: pager; placed: pages.placed; width: pager.width; height: pages.height }
            HealthPage { id: health; game: main.game; view: pager; placed: pages.placed; width: pager.width; height: pages.height }
            FoodPage { id: food; game: main.game; view: pager; placed: pages.placed; width: pager.width; height: pages.height }
            MoodPage { id: mood; game: main.game; view: pager; placed: pages.placed; width: pager.width; height: pages.height }
            StudyPage { id: study; game: main.game; view: pager; placed: pages.placed; width: pager.width; height: pages.height }
            JobPage { id: job; game: main.game; view: pager; placed: pages.placed; width: pager.width; height: pages.height }
            ReputationPage { id: reputation; game: main.game; view: pager; placed: pages.placed; width: pager.width; height: pages.height }
            BusinessPage { id: business; game: main.game; view: pager; placed: pages.placed; width: pager.width; height: pages.height }
        }
    }
    ScrollSnap { id: snap; flickable: pager; content: pages }

    Row {
        id: bar
        objectName: "main.bar"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 6
        spacing: 0
        CategoryTab { id: streetTab; category: "Homelessing"; current: snap.currentItem === street }
        CategoryTab { id: healthTab; category: "Health"; current: snap.currentItem === health }
        CategoryTab { id: foodTab; category: "Food"; current: snap.currentItem === food }
        CategoryTab { id: moodTab; category: "Mood"; current: snap.currentItem === mood }
        CategoryTab { id: studyTab; category: "Study"; current: snap.currentItem === study }
        CategoryTab { id: jobTab; category: "Job"; current: snap.currentItem === job }
        CategoryTab { id: reputationTab; category: "Reputation"; current: snap.currentItem === reputation }
        CategoryTab { id: businessTab; category: "Business"; current: snap.currentItem === business }
        Item { id: barEnd; width: 1; height: 1 }
    }
    Item { id: away; visible: false }

    CategorysController {
        id: categories
        scrollSnap: snap
        unactiveContainer: away
        mainContainer: pages
        downUIContainer: bar
        downUIDesign: barEnd
        categorys: ({
            "Homelessing": { "main": street, "button": streetTab.button },
            "Health": { "main": health, "button": healthTab.button },
            "Food": { "main": food, "button": foodTab.button },
            "Mood": { "main": mood, "button": moodTab.button },
            "Study": { "main": study, "button": studyTab.button },
            "Job": { "main": job, "button": jobTab.button },
            "Reputation": { "main": reputation, "button": reputationTab.button },
            "Business": { "main": business, "button": businessTab.button }
        })
    }
    // The rows of places that only one district has.
    DistrictController {
        id: districts
        gameobjectsOnDistricts: ({
            "Ridezizoraviv": [].concat(street.ridezizoraviv, health.ridezizoraviv, food.ridezizoraviv, mood.ridezizoraviv,
                study.ridezizoraviv, job.ridezizoraviv, reputation.ridezizoraviv, business.ridezizoraviv),
            "Koltsevaya": [].concat(street.koltsevaya, health.koltsevaya, food.koltsevaya, mood.koltsevaya,
                study.koltsevaya, job.koltsevaya, reputation.koltsevaya, business.koltsevaya)
        })
    }
    // The rows that lead to the places to eat and unwind: the one where the character stands gives way to
    // that place's panel.
    MiniCategoryController {
        id: miniCategories
        categoryOnDestination: ({
            "Canteen": { "category": "Canteen", "button": food.canteen },
            "Cheburechnaya": { "category": "Cheburechnaya", "button": food.cheburechnaya },
            "FastFoodGopdokalc": { "category": "FastFood", "button": food.fastFood },
            "Park": { "category": "WalkWithFriends", "button": mood.park },
            "ClubMagicCity": { "category": "ClubMagicCity", "button": mood.club }
        })
        category: main.game.placePanel.category
    }
}
