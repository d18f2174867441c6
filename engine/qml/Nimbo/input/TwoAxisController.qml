import QtQuick 2.5
import Nimbo 2.0

// Turns the arrow keys and a fire key into two axes (x right, y up) and named
// input actions. It hears keys while it has the active focus.
ComponentBase {
    id: root

    property real xAxis: 0
    property real yAxis: 0
    property var inputActionsToKeyCode: ({
        "up": Qt.Key_Up,
        "down": Qt.Key_Down,
        "left": Qt.Key_Left,
        "right": Qt.Key_Right,
        "fire": Qt.Key_Return
    })
    property var actions: ({})
    property bool initialized: false

    signal inputActionPressed(string actionName)
    signal inputActionReleased(string actionName)

    function isPressed(actionName) {
        return actions[actionName] === true
    }

    function setInputActionPressedStatus(actionName, isPressed) {
        actions[actionName] = isPressed
        if (isPressed)
            inputActionPressed(actionName)
        else
            inputActionReleased(actionName)
    }

    function __rebuildActions() {
        var table = {}
        for (var name in inputActionsToKeyCode)
            table[name] = false
        actions = table
    }

    function __press(actionName) {
        if (actionName === "left")
            xAxis = -1
        else if (actionName === "right")
            xAxis = 1
        else if (actionName === "up")
            yAxis = 1
        else if (actionName === "down")
            yAxis = -1
        setInputActionPressedStatus(actionName, true)
    }

    function __release(actionName) {
        if (actionName === "left" && xAxis === -1)
            xAxis = 0
        else if (actionName === "right" && xAxis === 1)
            xAxis = 0
        else if (actionName === "up" && yAxis === 1)
            yAxis = 0
        else if (actionName === "down" && yAxis === -1)
            yAxis = 0
        setInputActionPressedStatus(actionName, false)
    }

    function __handle(event, pressed) {
        if (!enabled || event.isAutoRepeat)
            return
        for (var name in inputActionsToKeyCode) {
            if (inputActionsToKeyCode[name] !== event.key)
                continue
            if (pressed)
                __press(name)
            else
                __release(name)
            event.accepted = true
        }
    }

    // A key let go while the controller could not hear it would stay held:
    // losing the focus or being disabled lets go of every held action.
    function __releaseAll() {
        for (var name in actions) {
            if (actions[name] === true)
                __release(name)
        }
    }

    objectName: "TwoAxisController"

    onInputActionsToKeyCodeChanged: {
        if (initialized)
            __rebuildActions()
    }
    onEnabledChanged: {
        if (!enabled)
            __releaseAll()
    }
    onActiveFocusChanged: {
        if (!activeFocus)
            __releaseAll()
    }

    Keys.onPressed: __handle(event, true)
    Keys.onReleased: __handle(event, false)

    Component.onCompleted: {
        __rebuildActions()
        initialized = true
    }
}
