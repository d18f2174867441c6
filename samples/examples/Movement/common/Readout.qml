import QtQuick 2.15

// A panel of labelled values: `rows` is a list of [label, value] pairs.
Rectangle {
    id: root

    property var rows: []

    width: 260
    height: column.height + 20
    radius: 6
    color: "#cc263238"

    Column {
        id: column
        x: 12
        y: 10
        spacing: 4

        Repeater {
            model: root.rows.length
            Row {
                spacing: 8
                Text {
                    width: 150
                    color: "#90a4ae"
                    font.pixelSize: 14
                    text: root.rows[index][0]
                }
                Text {
                    color: "#eceff1"
                    font.pixelSize: 14
                    font.bold: true
                    text: root.rows[index][1]
                }
            }
        }
    }
}
