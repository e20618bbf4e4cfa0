import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.App

// The savings advert: a rust button that says what watching brings, or, while it rests, a countdown
// to the next one in its place.
Item {
    id: root
    readonly property alias reward: reward
    readonly property alias sender: sender
    implicitHeight: watch.implicitHeight

    AdCurrencyReward {
        id: reward
        adName: AdNames.MenuGetCurrency
        reward: 500
        minutesCooldown: 60
        timerGO: waiting
        watchAdGO: watch
        txtTimer: countdown
        timer: timer
        errorOccurred: "Menu/advertError"
        goodPurchase: "Menu/advertThanks"
        errorCloseAd: "Menu/advertClosed"
        analyticsSender: sender
    }
    TimeTimer {
        id: timer
        formatting.formatHoursOnlyIfNotZero: true
        formatting.formatHours: true
        formatting.formatMinutes: true
        formatting.formatSeconds: true
    }
    FirebaseAnalyticsSender { id: sender }
    LocalizedString { id: rewardText; reference: "Menu/advertReward"; source: reward }

    TextButton {
        id: watch
        objectName: "menu.advert"
        anchors.fill: parent
        color: Theme.rust
        icon: "coin"
        caption: "Menu/watchAdvert"
        subtitleText: rewardText.text
        onPointerClickEvent: reward.PlayRewarded()
    }
    Rectangle {
        id: waiting
        objectName: "menu.advertWaiting"
        anchors.fill: parent
        visible: false
        radius: Theme.radius
        color: Qt.rgba(1, 1, 1, 0.08)
        border.color: Qt.rgba(1, 1, 1, 0.16)
        Row {
            anchors.centerIn: parent
            spacing: 10
            Icon { width: 26; height: 26; anchors.verticalCenter: parent.verticalCenter; name: "clock" }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                caption: "Menu/advertNext"
                font: Theme.bodyFont
                color: Qt.rgba(1, 1, 1, 0.8)
                wrap: false
            }
            Label {
                id: countdown
                objectName: "menu.advertTimer"
                anchors.verticalCenter: parent.verticalCenter
                plain: true
                font: Theme.buttonFont
                color: Theme.white
                wrap: false
            }
        }
    }
}
