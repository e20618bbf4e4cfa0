import QtQuick
import QtQuick.Layouts
import Doorstep
import Doorstep.Engine
import Doorstep.App

// The account: who is signed in, and the buttons to sign in, out, or delete what the cloud keeps.
// In a game the buttons give way to a note: the account is changed from the menu.
Rectangle {
    id: card
    property var settings
    readonly property alias account: account
    readonly property alias signIn: signIn
    readonly property alias signOut: signOut
    readonly property alias deleteAccount: deleteAccount
    implicitHeight: column.implicitHeight + 2 * Theme.padding
    radius: Theme.radius
    color: Theme.well
    border.color: Theme.wellEdge

    UIAccount {
        id: account
        accountImage: picture
        accountSpriteDefault: ContentFiles.Art("ui", "account")
        enterStatusEvent: status
        accountUsernameDefault: "Settings/usernameDefault"
        accountStatusTrue: "Settings/statusTrue"
        accountStatusFalse: "Settings/statusFalse"
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.gap
        RowLayout {
            spacing: 12
            Image {
                id: picture
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                sourceSize: Qt.size(Math.ceil(44 * Theme.pixelScale), Math.ceil(44 * Theme.pixelScale))
                fillMode: Image.PreserveAspectFit
            }
            Label {
                id: status
                objectName: "settings.accountStatus"
                Layout.fillWidth: true
                font: Theme.bodyFont
                color: Theme.ink
            }
        }
        TextButton { id: signIn; objectName: "settings.signIn"; Layout.fillWidth: true; color: Theme.green; caption: "Settings/signIn"; onPointerClickEvent: card.settings.LoginAccount() }
        TextButton { id: signOut; objectName: "settings.signOut"; Layout.fillWidth: true; color: Theme.blue; caption: "Settings/signOut"; onPointerClickEvent: card.settings.ExitAccount(true) }
        TextButton { id: deleteAccount; objectName: "settings.deleteAccount"; Layout.fillWidth: true; color: Theme.red; caption: "Settings/deleteAccount"; onPointerClickEvent: card.settings.AskDeleteAccount() }
        Label {
            objectName: "settings.accountNote"
            visible: !card.settings.accountOffered
            Layout.fillWidth: true
            caption: "Settings/accountInMenu"
            font: Theme.smallFont
            color: Theme.muted
        }
    }
}
