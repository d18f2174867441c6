import QtQuick 2.5
import QtQuick.Window 2.2
import QtTest 1.1
import Nimbo 2.0

// The two-axis key controller and the on-screen joystick.
TestCase {
    id: testCase
    name: "Controllers"
    when: windowShown

    Window {
        id: window
        visible: true
        width: 300; height: 300

        TwoAxisController { id: controller; focus: true }
        JoystickControllerHUD { id: joystick; x: 100; y: 100 }
    }

    SignalSpy { id: pressedSpy; target: controller; signalName: "inputActionPressed" }
    SignalSpy { id: releasedSpy; target: controller; signalName: "inputActionReleased" }

    function init() {
        controller.enabled = true
        controller.inputActionsToKeyCode = { "up": Qt.Key_Up, "down": Qt.Key_Down, "left": Qt.Key_Left,
                                             "right": Qt.Key_Right, "fire": Qt.Key_Return }
        window.requestActivate()
        controller.forceActiveFocus()
        tryVerify(function() { return controller.activeFocus })
        pressedSpy.clear()
        releasedSpy.clear()
    }

    function test_keyOrder_data() {
        return [
            { tag: "right, left, release left, release right",
              steps: [["press", Qt.Key_Right], ["press", Qt.Key_Left], ["release", Qt.Key_Left], ["release", Qt.Key_Right]],
              x: [1, -1, 0, 0], y: [0, 0, 0, 0] },
            { tag: "left, right, release left",
              steps: [["press", Qt.Key_Left], ["press", Qt.Key_Right], ["release", Qt.Key_Left], ["release", Qt.Key_Right]],
              x: [-1, 1, 1, 0], y: [0, 0, 0, 0] },
            { tag: "up and down",
              steps: [["press", Qt.Key_Up], ["press", Qt.Key_Down], ["release", Qt.Key_Up], ["release", Qt.Key_Down]],
              x: [0, 0, 0, 0], y: [1, -1, -1, 0] },
            { tag: "fire moves no axis",
              steps: [["press", Qt.Key_Return], ["release", Qt.Key_Return]],
              x: [0, 0], y: [0, 0] }
        ]
    }

    function test_keyOrder(data) {
        for (var i = 0; i < data.steps.length; ++i) {
            if (data.steps[i][0] === "press")
                keyPress(data.steps[i][1])
            else
                keyRelease(data.steps[i][1])
            compare(controller.xAxis, data.x[i], "x after step " + i)
            compare(controller.yAxis, data.y[i], "y after step " + i)
        }
        compare(pressedSpy.count, data.steps.length / 2)
        compare(releasedSpy.count, data.steps.length / 2)
    }

    function test_autoRepeatChangesNothing() {
        keyPress(Qt.Key_Right)
        compare(pressedSpy.count, 1)
        // Qt Quick Test cannot send an automatic repeat; the controller's
        // own handler is given one as the window would.
        var repeat = { key: Qt.Key_Right, isAutoRepeat: true, accepted: false }
        controller.__handle(repeat, false)
        controller.__handle(repeat, true)
        compare(controller.xAxis, 1)
        compare(pressedSpy.count, 1)
        compare(releasedSpy.count, 0)
        verify(!repeat.accepted)
        keyRelease(Qt.Key_Right)
    }

    function test_remappedActions() {
        controller.inputActionsToKeyCode = { "left": Qt.Key_A, "jump": Qt.Key_Space }
        verify(!controller.isPressed("jump"))
        keyPress(Qt.Key_A)
        compare(controller.xAxis, -1)
        keyPress(Qt.Key_Left)
        compare(pressedSpy.count, 1, "the old key is no longer an action")
        keyPress(Qt.Key_Space)
        compare(pressedSpy.signalArguments[1][0], "jump")
        verify(controller.isPressed("jump"))
        keyRelease(Qt.Key_Space)
        keyRelease(Qt.Key_A)
        compare(controller.xAxis, 0)
        // On-screen buttons feed the same actions.
        controller.setInputActionPressedStatus("jump", true)
        verify(controller.isPressed("jump"))
        compare(pressedSpy.count, 3)
    }

    function test_heldKeysAreReleasedWhenTheControllerCannotHear() {
        keyPress(Qt.Key_Right)
        keyPress(Qt.Key_Up)
        controller.enabled = false
        compare(controller.xAxis, 0)
        compare(controller.yAxis, 0)
        compare(releasedSpy.count, 2)
        verify(!controller.isPressed("right"))
        keyRelease(Qt.Key_Right)
        compare(releasedSpy.count, 2, "a key let go later is not released twice")

        controller.enabled = true
        controller.forceActiveFocus()
        keyPress(Qt.Key_Left)
        compare(controller.xAxis, -1)
        joystick.forceActiveFocus()
        compare(controller.xAxis, 0, "losing the focus lets go of held keys")
        keyRelease(Qt.Key_Left)
    }

    function test_joystick_data() {
        // Positions in the control's coordinates; its centre is (50, 50).
        return [
            { tag: "centre", at: [50, 50], x: 0, y: 0, thumb: [0, 0] },
            { tag: "half right", at: [75, 50], x: 0.5, y: 0, thumb: [25, 0] },
            { tag: "twice the radius right", at: [150, 50], x: 1, y: 0, thumb: [25, 0] },
            { tag: "above the centre", at: [50, 30], x: 0, y: 0.4, thumb: [0, -20] },
            { tag: "far down left", at: [-50, 150], x: -Math.SQRT1_2, y: -Math.SQRT1_2,
              thumb: [-25 * Math.SQRT1_2, 25 * Math.SQRT1_2] }
        ]
    }

    function test_joystick(data) {
        mousePress(joystick, 50, 50)
        verify(joystick.pressed)
        mouseMove(joystick, data.at[0], data.at[1])
        fuzzyCompare(joystick.controllerXPosition, data.x, 1e-6)
        fuzzyCompare(joystick.controllerYPosition, data.y, 1e-6)
        var thumb = joystick.children[0]
        fuzzyCompare(thumb.x, data.thumb[0], 1e-6)
        fuzzyCompare(thumb.y, data.thumb[1], 1e-6)
        mouseRelease(joystick, data.at[0], data.at[1])
        verify(!joystick.pressed)
        compare(joystick.controllerXPosition, 0)
        compare(joystick.controllerYPosition, 0)
        compare(thumb.x, 0)
    }
}
