import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0
import "forecast.js" as Forecast

// XMLHttpRequest on a local file: the example asks for forecast.json beside
// this file exactly as it would ask a web service, parses the JSON answer
// and fills a list with it. Pointing `source` at an http address is all a
// real app would change.
GameWindow {
    id: gameWindow

    property url source: Qt.resolvedUrl("forecast.json")
    property string place: ""
    property string loadError: ""
    property int requests: 0

    function reload() {
        requests += 1
        Forecast.load(String(source), function(forecast, problem) {
            loadError = problem
            days.clear()
            if (!forecast)
                return
            place = String(forecast.place || "")
            for (var i = 0; i < forecast.days.length; ++i) {
                var day = forecast.days[i]
                days.append({ "day": String(day.day), "sky": String(day.sky), "high": Number(day.high), "low": Number(day.low) })
            }
        })
    }

    function symbol(sky) {
        return sky === "sunny" ? "\u2600" : sky === "rain" ? "\u2614" : "\u2601"
    }

    title: "Request a Local File"
    width: 480
    height: 640
    color: Theme.backgroundColor

    Component.onCompleted: reload()

    ListModel {
        id: days
        objectName: "days"
    }

    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 72
        color: Theme.tintColor
        Column {
            anchors.centerIn: parent
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: gameWindow.place; color: "#ffffff"; font.pixelSize: 22 }
            Label { anchors.horizontalCenter: parent.horizontalCenter; color: "#ffffff"; opacity: 0.8
                    text: "GET forecast.json, request " + gameWindow.requests }
        }
    }

    ListView {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top }
        clip: true
        model: days
        delegate: Item {
            width: ListView.view.width
            height: 60
            Label { anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    text: day; color: Theme.textColor; font.pixelSize: Theme.fontPixelSize }
            Label { anchors.centerIn: parent; text: gameWindow.symbol(sky); color: Theme.tintColor; font.pixelSize: 28 }
            Label { anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    text: high + "\u00b0 / " + low + "\u00b0"; color: Theme.secondaryTextColor; font.pixelSize: Theme.fontPixelSize }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.dividerColor }
        }
    }

    ColumnLayout {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        Label {
            objectName: "error"
            Layout.fillWidth: true
            visible: gameWindow.loadError !== ""
            wrapMode: Text.WordWrap
            text: gameWindow.loadError
            color: "#e63946"
        }
        Button { objectName: "reloadButton"; Layout.fillWidth: true; text: "Request it again"; onClicked: gameWindow.reload() }
    }
}
