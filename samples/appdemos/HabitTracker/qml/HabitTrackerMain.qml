import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0

// Habit Tracker: tick off your habits day by day and watch the last weeks
// grow in the chart. The habits and their days are saved after every change
// and read back at start.
GameWindow {
    id: gameWindow

    readonly property int weeksShown: 8
    // Midnight of today; days are counted back from it.
    property date today: new Date(new Date().setHours(0, 0, 0, 0))
    // Check-ins of all habits per week, oldest first; the last is the week
    // ending today.
    property var weeklyCheckIns: []

    function dayKey(daysBack) {
        var day = new Date(today.getTime())
        day.setDate(day.getDate() - daysBack)
        return Qt.formatDate(day, "yyyy-MM-dd")
    }

    // `days` is a habit's days as stored in the model: keys separated by blanks.
    function isDone(days, daysBack) {
        return days.split(" ").indexOf(dayKey(daysBack)) !== -1
    }

    function toggleDay(habitIndex, daysBack) {
        var days = habitModel.get(habitIndex).days.split(" ").filter(function(day) { return day !== "" })
        var key = dayKey(daysBack)
        var at = days.indexOf(key)
        if (at === -1)
            days.push(key)
        else
            days.splice(at, 1)
        habitModel.setProperty(habitIndex, "days", days.sort().join(" "))
        save()
    }

    // Days in a row up to today (or up to yesterday while today is still open).
    function streak(days) {
        var daysBack = isDone(days, 0) ? 0 : 1
        var count = 0
        while (isDone(days, daysBack + count))
            count++
        return count
    }

    function addHabit() {
        var name = habitField.text.trim()
        if (name === "")
            return
        habitModel.append({ "name": name, "days": "" })
        habitField.text = ""
        save()
    }

    function removeHabit(habitIndex) {
        habitModel.remove(habitIndex)
        save()
    }

    function countWeeks() {
        var weeks = []
        for (var week = weeksShown - 1; week >= 0; --week) {
            var first = dayKey(week * 7 + 6)
            var last = dayKey(week * 7)
            var count = 0
            for (var i = 0; i < habitModel.count; ++i) {
                count += habitModel.get(i).days.split(" ").filter(function(day) {
                    return day !== "" && day >= first && day <= last
                }).length
            }
            weeks.push(count)
        }
        weeklyCheckIns = weeks
    }

    function save() {
        var habits = []
        for (var i = 0; i < habitModel.count; ++i)
            habits.push({ "name": habitModel.get(i).name, "days": habitModel.get(i).days.split(" ").filter(Boolean) })
        storage.setValue("habits", habits)
        countWeeks()
    }

    title: "Habit Tracker"
    width: 640
    height: 640
    color: Theme.backgroundColor

    onTodayChanged: countWeeks()

    // Left open overnight, the boxes and the chart move on to the new day.
    Timer {
        interval: Math.max(1000, new Date(gameWindow.today.getTime()).setDate(gameWindow.today.getDate() + 1) - Date.now())
        running: true
        onTriggered: {
            gameWindow.today = new Date(new Date().setHours(0, 0, 0, 0))
            restart()
        }
    }

    Storage {
        id: storage
        databaseName: "habits"

        Component.onCompleted: {
            var habits = getValue("habits")
            if (!habits) {
                // A first start shows how it works on a few everyday habits.
                habits = [{ "name": "Walk 30 minutes", "days": [] }, { "name": "Read 20 pages", "days": [] },
                          { "name": "Stretch", "days": [] }]
            }
            for (var i = 0; i < habits.length; ++i)
                habitModel.append({ "name": habits[i].name, "days": habits[i].days.join(" ") })
            gameWindow.countWeeks()
        }
    }

    ListModel {
        id: habitModel
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Label {
            text: "Habits"
            color: Theme.tintColor
            font.pixelSize: 28
        }

        RowLayout {
            Layout.fillWidth: true

            TextField {
                id: habitField
                objectName: "habitField"
                Layout.fillWidth: true
                placeholderText: "A new habit, e.g. Drink water"
                onAccepted: gameWindow.addHabit()
            }

            Button {
                text: "Add"
                enabled: habitField.text.trim() !== ""
                onClicked: gameWindow.addHabit()
            }
        }

        // Day letters over the boxes, today on the right.
        RowLayout {
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
            }

            Repeater {
                model: 7

                Label {
                    Layout.preferredWidth: 32
                    horizontalAlignment: Text.AlignHCenter
                    text: {
                        var day = new Date(gameWindow.today.getTime())
                        day.setDate(day.getDate() - (6 - index))
                        return index === 6 ? "Today" : Qt.formatDate(day, "ddd")
                    }
                    color: Theme.secondaryTextColor
                }
            }

            Item {
                Layout.preferredWidth: 96
            }
        }

        ListView {
            id: habitList
            objectName: "habitList"
            Layout.fillWidth: true
            Layout.preferredHeight: 220
            clip: true
            model: habitModel

            delegate: Rectangle {
                id: habitRow
                readonly property int habitIndex: index
                readonly property string days: model.days
                width: habitList.width
                height: 44
                color: index % 2 ? "#f5f5f5" : Theme.backgroundColor

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8

                    Label {
                        Layout.fillWidth: true
                        text: model.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.textColor
                    }

                    Repeater {
                        model: 7

                        Rectangle {
                            readonly property bool done: gameWindow.isDone(habitRow.days, 6 - index)
                            objectName: "day_" + habitRow.habitIndex + "_" + (6 - index)
                            Layout.preferredWidth: 32
                            Layout.preferredHeight: 32
                            radius: 6
                            color: done ? Theme.tintColor : "transparent"
                            border.color: done ? Theme.tintColor : Theme.dividerColor
                            border.width: 2

                            MouseArea {
                                anchors.fill: parent
                                onClicked: gameWindow.toggleDay(habitRow.habitIndex, 6 - index)
                            }
                        }
                    }

                    Label {
                        objectName: "streak_" + habitRow.habitIndex
                        Layout.preferredWidth: 56
                        horizontalAlignment: Text.AlignRight
                        text: {
                            var days = gameWindow.streak(habitRow.days)
                            return days === 1 ? "1 day" : days + " days"
                        }
                        color: Theme.secondaryTextColor
                    }

                    ToolButton {
                        Layout.preferredWidth: 28
                        text: "×"
                        tooltip: "Remove this habit"
                        onClicked: gameWindow.removeHabit(habitRow.habitIndex)
                    }
                }
            }

            Label {
                anchors.centerIn: parent
                visible: habitModel.count === 0
                text: "No habits yet. Type one above and press Enter."
                color: Theme.secondaryTextColor
            }
        }

        Label {
            text: "Check-ins per week"
            color: Theme.textColor
            font.pixelSize: 18
        }

        Canvas {
            id: chart
            objectName: "chart"
            Layout.fillWidth: true
            Layout.fillHeight: true

            property var weeks: gameWindow.weeklyCheckIns

            onWeeksChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()

            onPaint: {
                var context = getContext("2d")
                context.reset()
                var labelHeight = 20
                var count = weeks.length
                if (count === 0)
                    return
                var highest = Math.max(7, Math.max.apply(Math, weeks))
                var slot = width / count
                var barWidth = slot * 0.6
                var chartHeight = height - labelHeight * 2
                context.font = "12px sans-serif"
                context.textAlign = "center"

                context.strokeStyle = Theme.dividerColor
                context.beginPath()
                context.moveTo(0, labelHeight + chartHeight + 0.5)
                context.lineTo(width, labelHeight + chartHeight + 0.5)
                context.stroke()

                for (var week = 0; week < count; ++week) {
                    var barHeight = chartHeight * weeks[week] / highest
                    var x = week * slot + (slot - barWidth) / 2
                    var y = labelHeight + chartHeight - barHeight
                    context.fillStyle = week === count - 1 ? Theme.tintColor : Qt.lighter(Theme.tintColor, 1.5)
                    context.fillRect(x, y, barWidth, barHeight)
                    context.fillStyle = Theme.textColor
                    context.fillText(weeks[week], x + barWidth / 2, y - 6)
                    var weeksBack = count - 1 - week
                    context.fillStyle = Theme.secondaryTextColor
                    context.fillText(weeksBack === 0 ? "this week" : weeksBack + " wk ago", x + barWidth / 2, height - 4)
                }
            }
        }
    }
}
