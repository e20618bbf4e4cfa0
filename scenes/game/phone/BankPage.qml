import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.Activities

// GopBank: the account's balance, the amount to move and the two ways to move it.
Item {
    id: page
    property DidAdorirMachine machine
    readonly property alias balanceLabel: balance
    readonly property alias amountField: amount

    Column {
        x: 8
        y: 4
        width: parent.width - 16
        spacing: 5
        // On the smallest screen the balance speaks for itself.
        Label { visible: page.height >= 180; caption: "Phone/balance"; font: Theme.captionFont; color: Theme.muted; wrap: false }
        Label {
            id: balance
            objectName: "phone.balance"
            width: parent.width
            font: Theme.headingFont
            color: Theme.ink
            wrap: false
            fit: true
        }
        TextField {
            id: amount
            objectName: "phone.amount"
            width: parent.width
            height: Theme.targetMinimum
            placeholder: "Phone/amount"
            maximumLength: 10
            input.inputMethodHints: Qt.ImhDigitsOnly
        }
        Row {
            width: parent.width
            spacing: 6
            TextButton {
                objectName: "phone.deposit"
                width: (parent.width - 6) / 2
                height: Theme.targetMinimum
                caption: "Phone/deposit"
                color: Theme.green
                onPointerClickEvent: page.machine.DidAdorirEnterMoney()
            }
            TextButton {
                objectName: "phone.withdraw"
                width: (parent.width - 6) / 2
                height: Theme.targetMinimum
                caption: "Phone/withdraw"
                color: Theme.blue
                onPointerClickEvent: page.machine.DidAdorirWithdrawMoney()
            }
        }
    }
}
