import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.App

// The settings: volumes, frame rate, language and the account. It lives in the global scene, so the
// menu and the pause menu open the same panel.
Item {
    id: root
    readonly property alias settings: settings

    Settings {
        id: settings
        objectName: "settings"
        panelController: sheet.animator
        soundPlayer: click
        localeButtons: ({ en: english, ru: russian })
        musicSlider: musicRow.row
        soundsSlider: soundsRow.row
        ambienceSlider: ambienceRow.row
        fpsSlider: fpsRow.row
        loginSuccessful: "Settings/loginSuccessful"
        loginError: "Settings/loginError"
        accountExit: "Settings/accountExit"
        accountDeleted: "Settings/accountDeleted"
        uiAccount: account.account
        signInAccount: account.signIn
        signOutAccount: account.signOut
        deleteAccount: account.deleteAccount
    }
    SoundPlayer { id: click; sound: AudioLibraryKeys.ButtonPress }

    Sheet {
        id: sheet
        anchors.fill: parent
        name: "settings.panel"
        // Opened from the pause menu too, while the game's time stands still.
        ignoreTimeScale: true
        color: Theme.violet
        caption: "Settings/title"
        onCloseRequested: settings.Close()

        ColumnLayout {
            width: parent.width
            spacing: 4
            SettingsSlider { id: musicRow; objectName: "settings.music"; Layout.fillWidth: true; settings: settings; reference: "Settings/music"; onMoved: (value) => settings.SetMusicVolume(value) }
            SettingsSlider { id: soundsRow; objectName: "settings.sounds"; Layout.fillWidth: true; settings: settings; reference: "Settings/sounds"; onMoved: (value) => settings.SetSoundsVolume(value) }
            SettingsSlider { id: ambienceRow; objectName: "settings.ambience"; Layout.fillWidth: true; settings: settings; reference: "Settings/ambience"; onMoved: (value) => settings.SetAmbienceVolume(value) }
            SettingsSlider { id: fpsRow; objectName: "settings.fps"; Layout.fillWidth: true; settings: settings; onMoved: (value) => settings.SetFPS(value) }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 8
                caption: "Settings/language"
                font: Theme.headingFont
                color: Theme.ink
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                LanguageButton {
                    id: english
                    objectName: "settings.en"
                    Layout.fillWidth: true
                    text: "English"
                    selected: settings.selectedLocaleCode === "en"
                    onPointerClickEvent: settings.CallChangeLocale("en")
                }
                LanguageButton {
                    id: russian
                    objectName: "settings.ru"
                    Layout.fillWidth: true
                    text: "Русский"
                    selected: settings.selectedLocaleCode === "ru"
                    onPointerClickEvent: settings.CallChangeLocale("ru")
                }
            }
            AccountCard {
                id: account
                Layout.fillWidth: true
                Layout.topMargin: 10
                settings: settings
            }
        }
    }
}
