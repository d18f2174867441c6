import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.XmlListModel 2.0
import Nimbo 2.0
import NimboApps 1.0

// A ListView over an XmlListModel that reads books.xml beside this file: one
// query picks the books, one role per field, and the view groups them into
// sections by genre. The delegate draws each book with its star rating.
GameWindow {
    id: gameWindow

    title: "XML Model and Sections"
    width: 480
    height: 640
    color: Theme.backgroundColor

    XmlListModel {
        id: books
        objectName: "books"
        source: Qt.resolvedUrl("books.xml")
        query: "/library/book"

        XmlRole { name: "title"; query: "title/string()" }
        XmlRole { name: "author"; query: "author/string()" }
        XmlRole { name: "year"; query: "year/number()" }
        XmlRole { name: "rating"; query: "rating/number()" }
        XmlRole { name: "genre"; query: "@genre/string()" }

        onStatusChanged: {
            if (status === XmlListModel.Error)
                console.warn("XML Model and Sections: could not read books.xml:", errorString())
        }
    }

    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: Theme.tintColor
        Label {
            anchors.centerIn: parent
            text: books.status === XmlListModel.Ready ? books.count + " books" : "Reading books.xml\u2026"
            color: "#ffffff"
            font.pixelSize: 20
        }
    }

    ListView {
        id: list
        objectName: "bookList"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        clip: true
        model: books

        section.property: "genre"
        section.criteria: ViewSection.FullString
        section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
        section.delegate: Rectangle {
            width: list.width
            height: 36
            color: Theme.dividerColor
            Label {
                anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                text: section
                color: Theme.textColor
                font.bold: true
            }
        }

        delegate: Item {
            width: list.width
            height: 68

            Column {
                anchors { left: parent.left; leftMargin: 16; right: stars.left; verticalCenter: parent.verticalCenter }
                Label { width: parent.width; elide: Text.ElideRight; text: title
                        color: Theme.textColor; font.pixelSize: Theme.fontPixelSize }
                Label { text: author + ", " + year; color: Theme.secondaryTextColor }
            }
            Row {
                id: stars
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                Repeater {
                    model: 5
                    Label { text: "\u2605"; font.pixelSize: 18; color: index < rating ? Theme.tintColor : Theme.dividerColor }
                }
            }
            Rectangle { anchors.bottom: parent.bottom; x: 16; width: parent.width - 16; height: 1; color: Theme.dividerColor }
        }
    }
}
