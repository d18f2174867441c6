import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0
import "recipes.js" as Recipes
import "devices.js" as Devices

// Recipe Box: a cookbook that fits the screen it is on. Every size is in
// density-independent units (dp, sp), and the layout follows the screen's
// diagonal: one pane on a phone, list and recipe side by side on a tablet,
// three panes on a desktop. Choose a phone or tablet in the Resolution menu
// and the window shows the app as that device would, at its density. The
// look (dark or light, tint, text size) is kept between starts.
GameWindow {
    id: gameWindow

    // The device whose size the window has, or null for this screen.
    readonly property var device: Devices.deviceOfSize(gameWindow.gameWindow.resolutionMenuItems, width, height)
    readonly property real shownDpi: device ? device.dpi : screenDpi / devicePixelRatio
    readonly property string formFactor: !tablet ? "phone" : diameterInInches < 11 ? "tablet" : "desktop"
    // The recipe shown; on a phone -1 shows the list instead.
    property int selectedIndex: 0
    property bool showingRecipe: false
    property bool dark: false
    property int tintIndex: 0
    // The user's text size, 1 for the normal size.
    property real textSize: 1
    // A desktop screen is looked at from farther away than a phone: its
    // units are those of the desktop's 96 dots per inch, not the phone's 160.
    readonly property real viewingScale: device ? 1 : 160 / 96

    readonly property var recipe: Recipes.recipes[selectedIndex]

    function openRecipe(index) {
        selectedIndex = index
        showingRecipe = true
    }

    function setAppearance(darkMode, tint, textSize) {
        dark = darkMode
        tintIndex = tint
        gameWindow.textSize = textSize
        applyTheme()
        storage.setValue("appearance", { "dark": dark, "tint": tintIndex, "textSize": textSize })
    }

    function applyTheme() {
        Theme.tintColor = appearancePanel.tints[tintIndex]
        Theme.backgroundColor = dark ? "#16181d" : "#ffffff"
        Theme.textColor = dark ? "#ececec" : "#171717"
        Theme.secondaryTextColor = dark ? "#a0a4ab" : "#757575"
        Theme.dividerColor = dark ? "#2c3038" : "#dddddd"
    }

    title: "Recipe Box"
    width: 1200
    height: 760
    color: Theme.backgroundColor
    // A device's window shows as many pixels per unit as the device would.
    uiScale: shownDpi * devicePixelRatio / screenDpi
    dpScale: viewingScale
    spScale: viewingScale * textSize

    Storage {
        id: storage
        databaseName: "recipebox"

        Component.onCompleted: {
            var kept = getValue("appearance")
            if (kept) {
                gameWindow.dark = kept.dark === true
                gameWindow.tintIndex = Math.max(0, Math.min(appearancePanel.tints.length - 1, kept.tint | 0))
                gameWindow.textSize = Math.max(0.8, Math.min(1.4, Number(kept.textSize) || 1))
            }
            gameWindow.applyTheme()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "header"
            Layout.fillWidth: true
            Layout.preferredHeight: gameWindow.dp(56)
            color: Theme.tintColor

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: gameWindow.dp(12)
                anchors.rightMargin: gameWindow.dp(12)
                spacing: gameWindow.dp(8)

                Label {
                    objectName: "backButton"
                    visible: gameWindow.formFactor === "phone" && gameWindow.showingRecipe
                    text: "‹"
                    color: "#ffffff"
                    font.pixelSize: gameWindow.sp(34)

                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -gameWindow.dp(8)
                        onClicked: gameWindow.showingRecipe = false
                    }
                }

                Label {
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: gameWindow.formFactor === "phone" && gameWindow.showingRecipe ? gameWindow.recipe.title : "Recipe Box"
                    color: "#ffffff"
                    font.pixelSize: gameWindow.sp(20)
                }

                Label {
                    objectName: "appearanceButton"
                    text: "Aa"
                    color: "#ffffff"
                    font.pixelSize: gameWindow.sp(18)

                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -gameWindow.dp(8)
                        onClicked: appearancePanel.visible = !appearancePanel.visible
                    }
                }
            }
        }

        // What the window stands for, and what a unit is on it.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: screenLine.implicitHeight + gameWindow.dp(8)
            color: Theme.dividerColor

            Label {
                id: screenLine
                objectName: "screenLine"
                anchors.fill: parent
                anchors.leftMargin: gameWindow.dp(12)
                anchors.rightMargin: gameWindow.dp(12)
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: Theme.textColor
                font.pixelSize: gameWindow.sp(12)
                text: (gameWindow.device ? gameWindow.device.name : "This screen") + " · "
                      + gameWindow.width + " × " + gameWindow.height + " px at " + Math.round(gameWindow.shownDpi) + " dpi · "
                      + gameWindow.diameterInInches.toFixed(1) + " in · " + gameWindow.formFactor + " layout · 1 dp = "
                      + gameWindow.dp(1).toFixed(2) + " px"
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            ListView {
                id: recipeList
                objectName: "recipeList"
                visible: gameWindow.formFactor !== "phone" || !gameWindow.showingRecipe
                Layout.fillHeight: true
                Layout.fillWidth: gameWindow.formFactor === "phone"
                Layout.preferredWidth: gameWindow.dp(gameWindow.formFactor === "desktop" ? 300 : 280)
                clip: true
                model: Recipes.recipes

                delegate: Rectangle {
                    objectName: "recipe_" + index
                    readonly property bool selected: gameWindow.formFactor !== "phone" && index === gameWindow.selectedIndex
                    width: recipeList.width
                    height: gameWindow.dp(72)
                    color: selected ? Qt.rgba(Theme.tintColor.r, Theme.tintColor.g, Theme.tintColor.b, 0.18) : "transparent"

                    Rectangle {
                        id: swatch
                        anchors.left: parent.left
                        anchors.leftMargin: gameWindow.dp(16)
                        anchors.verticalCenter: parent.verticalCenter
                        width: gameWindow.dp(40)
                        height: width
                        radius: width / 2
                        color: modelData.colour

                        Label {
                            anchors.centerIn: parent
                            text: modelData.title.charAt(0)
                            color: "#ffffff"
                            font.pixelSize: gameWindow.sp(18)
                        }
                    }

                    Column {
                        anchors.left: swatch.right
                        anchors.leftMargin: gameWindow.dp(14)
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter

                        Label {
                            width: parent.width
                            elide: Text.ElideRight
                            text: modelData.title
                            color: Theme.textColor
                            font.pixelSize: gameWindow.sp(16)
                        }

                        Label {
                            text: modelData.minutes + " min · serves " + modelData.serves
                            color: Theme.secondaryTextColor
                            font.pixelSize: gameWindow.sp(13)
                        }
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.dividerColor
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: gameWindow.openRecipe(index)
                    }
                }
            }

            Rectangle {
                visible: gameWindow.formFactor !== "phone"
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                color: Theme.dividerColor
            }

            // The recipe: its ingredients, and its steps too unless a pane of their own shows them.
            ScrollView {
                id: recipePane
                objectName: "recipePane"
                visible: gameWindow.formFactor !== "phone" || gameWindow.showingRecipe
                Layout.fillWidth: gameWindow.formFactor !== "desktop"
                Layout.preferredWidth: gameWindow.dp(340)
                Layout.fillHeight: true

                Item {
                    width: recipePane.viewport.width
                    height: recipeColumn.height + gameWindow.dp(40)

                    Column {
                        id: recipeColumn
                        x: gameWindow.dp(20)
                        y: gameWindow.dp(20)
                        width: parent.width - gameWindow.dp(40)
                        spacing: gameWindow.dp(10)

                        Label {
                            visible: gameWindow.formFactor !== "phone"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: gameWindow.recipe.title
                            color: Theme.textColor
                            font.pixelSize: gameWindow.sp(26)
                        }

                        Label {
                            text: gameWindow.recipe.minutes + " minutes · serves " + gameWindow.recipe.serves
                            color: Theme.secondaryTextColor
                            font.pixelSize: gameWindow.sp(14)
                        }

                        Label {
                            text: "Ingredients"
                            color: Theme.tintColor
                            font.pixelSize: gameWindow.sp(18)
                        }

                        Repeater {
                            model: gameWindow.recipe.ingredients

                            Label {
                                width: recipeColumn.width
                                wrapMode: Text.WordWrap
                                text: "•  " + modelData
                                color: Theme.textColor
                                font.pixelSize: gameWindow.sp(15)
                            }
                        }

                        Loader {
                            objectName: "stepsInRecipe"
                            active: gameWindow.formFactor !== "desktop"
                            width: parent.width
                            sourceComponent: stepsComponent
                        }
                    }
                }
            }

            Rectangle {
                visible: gameWindow.formFactor === "desktop"
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                color: Theme.dividerColor
            }

            ScrollView {
                id: stepsPane
                objectName: "stepsPane"
                visible: gameWindow.formFactor === "desktop"
                Layout.fillWidth: true
                Layout.fillHeight: true

                Item {
                    width: stepsPane.viewport.width
                    height: stepsLoader.height + gameWindow.dp(40)

                    Loader {
                        id: stepsLoader
                        active: gameWindow.formFactor === "desktop"
                        x: gameWindow.dp(20)
                        y: gameWindow.dp(20)
                        width: parent.width - gameWindow.dp(40)
                        sourceComponent: stepsComponent
                    }
                }
            }
        }
    }

    Component {
        id: stepsComponent

        Column {
            spacing: gameWindow.dp(10)

            Label {
                text: "Steps"
                color: Theme.tintColor
                font.pixelSize: gameWindow.sp(18)
            }

            Repeater {
                model: gameWindow.recipe.steps

                Label {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: (index + 1) + ".  " + modelData
                    color: Theme.textColor
                    font.pixelSize: gameWindow.sp(15)
                }
            }
        }
    }

    AppearancePanel {
        id: appearancePanel
        objectName: "appearancePanel"
        window: gameWindow
        visible: false
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: gameWindow.dp(56)
        dark: gameWindow.dark
        tintIndex: gameWindow.tintIndex
        textSize: gameWindow.textSize
        onChanged: gameWindow.setAppearance(dark, tintIndex, textSize)
    }
}
