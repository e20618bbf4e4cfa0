import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.Activities

// The phone's home screen: the apps of the model, in a grid.
Item {
    id: page
    property DidAdorirMachine machine
    readonly property var buttons: ({ "Phone": calls, "Chat": chats, "GopBank": bank, "Weather": weather })
    readonly property real cell: Math.min(76, (width - 16) / 2)

    Flow {
        anchors.centerIn: parent
        width: page.cell * 2 + 8
        spacing: 8
        AppButton { id: calls; objectName: "phone.app.Phone"; app: "Phone"; size: page.cell; onPointerClickEvent: page.machine.TransitionToStateInt(3) }
        AppButton { id: chats; objectName: "phone.app.Chat"; app: "Chat"; size: page.cell; onPointerClickEvent: page.machine.TransitionToStateInt(4) }
        AppButton { id: bank; objectName: "phone.app.GopBank"; app: "GopBank"; size: page.cell; onPointerClickEvent: page.machine.TransitionToStateInt(5) }
        AppButton { id: weather; objectName: "phone.app.Weather"; app: "Weather"; size: page.cell; onPointerClickEvent: page.machine.TransitionToStateInt(6) }
    }
}
