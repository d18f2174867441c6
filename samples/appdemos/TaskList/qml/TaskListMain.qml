import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0

// Task List: add tasks, tick them off, clear the finished ones. The list is
// saved after every change and read back at start.
GameWindow {
    id: gameWindow

    property int openTasks: 0

    function save() {
        var tasks = []
        for (var i = 0; i < taskModel.count; ++i)
            tasks.push({ "text": taskModel.get(i).text, "done": taskModel.get(i).done })
        storage.setValue("tasks", tasks)
        openTasks = countOpen()
    }

    function addTask() {
        var text = taskField.text.trim()
        if (text === "")
            return
        taskModel.append({ "text": text, "done": false })
        taskField.text = ""
        save()
    }

    function clearDone() {
        for (var i = taskModel.count - 1; i >= 0; --i) {
            if (taskModel.get(i).done)
                taskModel.remove(i)
        }
        save()
    }

    function countOpen() {
        var open = 0
        for (var i = 0; i < taskModel.count; ++i) {
            if (!taskModel.get(i).done)
                open++
        }
        return open
    }

    title: "Task List"
    width: 480
    height: 640
    color: Theme.backgroundColor

    Storage {
        id: storage
        databaseName: "tasks"

        Component.onCompleted: {
            var tasks = getValue("tasks")
            if (!tasks)
                return
            for (var i = 0; i < tasks.length; ++i)
                taskModel.append(tasks[i])
            gameWindow.openTasks = gameWindow.countOpen()
        }
    }

    ListModel {
        id: taskModel
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Label {
            text: "Tasks"
            color: Theme.tintColor
            font.pixelSize: 28
        }

        RowLayout {
            Layout.fillWidth: true

            TextField {
                id: taskField
                objectName: "taskField"
                Layout.fillWidth: true
                placeholderText: "What needs doing?"
                // The game window keeps the focus for its keys; typing starts here.
                Component.onCompleted: forceActiveFocus()
                onAccepted: gameWindow.addTask()
            }

            Button {
                text: "Add"
                enabled: taskField.text.trim() !== ""
                onClicked: gameWindow.addTask()
            }
        }

        ListView {
            id: taskList
            objectName: "taskList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: taskModel

            delegate: Rectangle {
                width: taskList.width
                height: 44
                color: index % 2 ? "#f5f5f5" : Theme.backgroundColor

                CheckBox {
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    checked: model.done
                    text: model.text
                    onClicked: {
                        taskModel.setProperty(index, "done", checked)
                        gameWindow.save()
                    }
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.dividerColor
                }
            }

            Label {
                anchors.centerIn: parent
                visible: taskModel.count === 0
                text: "Nothing to do. Type a task above and press Enter."
                color: Theme.secondaryTextColor
            }
        }

        RowLayout {
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: gameWindow.openTasks + " open of " + taskModel.count
                color: Theme.secondaryTextColor
            }

            Button {
                text: "Clear done"
                enabled: taskModel.count > gameWindow.openTasks
                onClicked: gameWindow.clearDone()
            }
        }
    }
}
