import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0
import "expenses.js" as Expenses

// A ListModel filled from SQLite: the expenses live in a table of a
// LocalStorage database; the list shows them by category, with a total, and
// is filled again from the table after every change, so what you see is
// what is stored.
GameWindow {
    id: gameWindow

    property real total: 0

    function reload() {
        total = Expenses.load(expenses)
    }

    function addExpense() {
        if (Expenses.add(categoryBox.currentText, itemField.text, Number(amountField.text.replace(",", ".")))) {
            itemField.text = ""
            amountField.text = ""
            reload()
        }
    }

    title: "SQLite Model"
    width: 480
    height: 640
    color: Theme.backgroundColor

    Component.onCompleted: reload()

    ListModel {
        id: expenses
        objectName: "expenses"
    }

    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: Theme.tintColor
        Label {
            objectName: "total"
            anchors.centerIn: parent
            text: expenses.count + " expenses, " + gameWindow.total.toFixed(2) + " in all"
            color: "#ffffff"
            font.pixelSize: 20
        }
    }

    ListView {
        id: list
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: form.top }
        clip: true
        model: expenses

        section.property: "category"
        section.delegate: Rectangle {
            width: list.width
            height: 32
            color: Theme.dividerColor
            Label { anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    text: section; font.bold: true; color: Theme.textColor }
        }

        delegate: Item {
            width: list.width
            height: 52
            Label { anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    text: item; color: Theme.textColor; font.pixelSize: Theme.fontPixelSize }
            Label { anchors { right: removeMark.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    text: amount.toFixed(2); color: Theme.secondaryTextColor; font.pixelSize: Theme.fontPixelSize }
            Label {
                id: removeMark
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                text: "\u00d7"
                color: Theme.secondaryTextColor
                font.pixelSize: 24
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -10
                    onClicked: {
                        Expenses.remove(rowId)
                        gameWindow.reload()
                    }
                }
            }
        }
    }

    RowLayout {
        id: form
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        spacing: 8

        ComboBox {
            id: categoryBox
            model: Expenses.categories
        }
        TextField {
            id: itemField
            objectName: "itemField"
            Layout.fillWidth: true
            placeholderText: "What"
            onAccepted: gameWindow.addExpense()
        }
        TextField {
            id: amountField
            objectName: "amountField"
            Layout.preferredWidth: 72
            placeholderText: "0.00"
            validator: DoubleValidator { bottom: 0; decimals: 2; notation: DoubleValidator.StandardNotation }
            onAccepted: gameWindow.addExpense()
        }
        Button {
            objectName: "addButton"
            text: "Add"
            onClicked: gameWindow.addExpense()
        }
    }
}
