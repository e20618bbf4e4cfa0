import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Game.Activities

// The diary in the shared list panel: the unread notes or the read ones, and one note at a time in full.
// The game scene puts `diary` in its start list and opens it with `diary.Open()` (the Diary button).
Item {
    id: screen
    required property ScrollPanel list
    required property ShowMessageTrigger messageTrigger
    readonly property alias diary: diary

    Component { id: noteTemplate; DiaryNote {} }
    ObjectPool { id: notes; prefab: noteTemplate }

    Label {
        id: empty
        objectName: "diary.empty"
        parent: screen.list.diaryZone
        width: parent ? parent.width : 0
        visible: !info.visible && diary.shownCount === 0
        caption: diary.sort === 0 ? "Diary/emptyNew" : "Diary/emptyOld"
        font: Theme.bodyFont
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
    Column {
        id: rows
        objectName: "diary.list"
        parent: screen.list.diaryZone
        width: parent ? parent.width : 0
        spacing: Theme.gap
    }
    // The open note: a band in its colour with its title, then the text on paper.
    Column {
        id: info
        objectName: "diary.note.open"
        parent: screen.list.diaryZone
        width: parent ? parent.width : 0
        spacing: 14
        visible: false
        Rectangle {
            id: band
            width: parent.width
            height: Math.max(64, title.implicitHeight + 28)
            radius: Theme.radius
            Icon { id: page; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; name: "note" }
            Label {
                id: title
                objectName: "diary.note.name"
                anchors.left: page.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                font: Theme.headingFont
                color: Theme.white
            }
        }
        Label {
            id: text
            objectName: "diary.note.text"
            width: parent.width
            font: Theme.bodyFont
            lineHeight: 1.2
            color: Theme.ink
        }
        TextButton {
            objectName: "diary.back"
            width: parent.width
            caption: "Diary/back"
            color: Theme.blue
            onPointerClickEvent: screen.list.controller.Close()
        }
    }

    Diary {
        id: diary
        objectName: "diary.panel"
        type: ScrollPanelController.Diary
        controller: screen.list.controller
        pool: notes
        scrollPanelConfig: "Diary"
        sorts: ({ "New": "Diary/sortNew", "Old": "Diary/sortOld" })
        list: rows
        info: info
        writeImage: band
        writeName: title
        writeDescription: text
        messageTrigger: screen.messageTrigger
        writeUnlocked: "Diary/writeUnlocked"
        writeLost: "Diary/writeLost"
    }
}
