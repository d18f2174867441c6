import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0

// Photo Viewer: choose a folder, pick a picture from its thumbnails, zoom in
// and pan around it. The folder last opened is remembered; the first start
// opens the kit's own pictures beside the app.
GameWindow {
    id: gameWindow

    readonly property url defaultFolder: Qt.resolvedUrl("../pictures/")
    property url folder
    property int currentIndex: 0
    readonly property alias pictureCount: pictures.count
    readonly property string folderName: fileUtils.cropPathAndKeepFilename(
                                             fileUtils.stripSchemeFromUrl(String(folder)).replace(/\/+$/, ""))
    readonly property string currentName: currentIndex < pictures.count ? pictures.get(currentIndex).fileName : ""
    readonly property var nameFilters: ["*.png", "*.jpg", "*.jpeg", "*.gif", "*.bmp", "*.webp", "*.svg"]

    function openFolder(url) {
        showFolder(url)
        storage.setValue("folder", String(folder))
    }

    // The folder's pictures come from the engine's file utilities, which
    // keep any character of a folder's name (Qt's folder model loses a
    // name with a "#" in it). A folder's URL ends with "/", so a name with a
    // dot is never taken for a file's.
    function showFolder(url) {
        var text = String(url)
        folder = text.charAt(text.length - 1) === "/" ? text : text + "/"
        currentIndex = 0
        pictures.clear()
        var names = fileUtils.listFiles(folder, nameFilters).filter(function(name) { return name.charAt(0) !== "." })
        names.sort(function(a, b) {
            var left = a.toLowerCase()
            var right = b.toLowerCase()
            return left < right ? -1 : left > right ? 1 : 0
        })
        for (var i = 0; i < names.length; ++i)
            pictures.append({ "fileName": names[i], "fileURL": String(folder) + encodeURIComponent(names[i]) })
    }

    // A folder kept from an earlier start may be gone since.
    function folderExists(url) {
        return String(url) !== "" && fileUtils.existsFileWithoutAdoptions(fileUtils.stripSchemeFromUrl(String(url)))
    }

    function show(index) {
        if (index >= 0 && index < pictures.count)
            currentIndex = index
    }

    title: "Photo Viewer"
    width: 960
    height: 640
    color: Theme.backgroundColor

    Storage {
        id: storage
        databaseName: "photoviewer"

        Component.onCompleted: {
            var kept = getValue("folder")
            gameWindow.showFolder(gameWindow.folderExists(kept) ? kept : gameWindow.defaultFolder)
        }
    }

    ListModel {
        id: pictures
    }

    FileDialog {
        id: folderDialog
        objectName: "folderDialog"
        title: "Choose a folder of pictures"
        selectFolder: true
        folder: gameWindow.folder
        // Some platforms' dialogs report the folder as the chosen file, others only as the folder.
        onAccepted: gameWindow.openFolder(String(fileUrl) !== "" ? fileUrl : folder)
    }

    ColumnLayout {
        id: page
        anchors.fill: parent
        spacing: 0
        // The window's own item asks for the focus too; the keys are the page's.
        Component.onCompleted: forceActiveFocus()

        Keys.onPressed: {
            if (event.key === Qt.Key_Right || event.key === Qt.Key_Down)
                gameWindow.show(gameWindow.currentIndex + 1)
            else if (event.key === Qt.Key_Left || event.key === Qt.Key_Up)
                gameWindow.show(gameWindow.currentIndex - 1)
            else if (event.key === Qt.Key_Plus || event.key === Qt.Key_Equal)
                photoView.zoomBy(1.5)
            else if (event.key === Qt.Key_Minus)
                photoView.zoomBy(1 / 1.5)
            else if (event.key === Qt.Key_0 || event.key === Qt.Key_Space)
                photoView.fit()
            else
                return
            event.accepted = true
        }

        // The tool bar: the folder, and the zoom of the picture shown.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            color: Theme.tintColor

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8

                Button {
                    objectName: "openFolderButton"
                    text: "Open Folder…"
                    onClicked: folderDialog.open()
                }

                Label {
                    objectName: "folderLabel"
                    Layout.fillWidth: true
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                    color: "#ffffff"
                    font.pixelSize: 15
                    text: gameWindow.folderName + "  ·  " + (pictures.count === 1 ? "1 picture" : pictures.count + " pictures")
                }

                Button {
                    objectName: "zoomOutButton"
                    text: "−"
                    implicitWidth: 36
                    enabled: photoView.zoom > photoView.minimumZoom
                    onClicked: photoView.zoomBy(1 / 1.5)
                }

                Label {
                    objectName: "zoomLabel"
                    Layout.preferredWidth: 56
                    horizontalAlignment: Text.AlignHCenter
                    color: "#ffffff"
                    text: Math.round(photoView.fitScale * photoView.zoom * 100) + " %"
                }

                Button {
                    objectName: "zoomInButton"
                    text: "+"
                    implicitWidth: 36
                    enabled: photoView.zoom < photoView.maximumZoom
                    onClicked: photoView.zoomBy(1.5)
                }

                Button {
                    objectName: "fitButton"
                    text: "Fit"
                    enabled: photoView.zoom !== photoView.minimumZoom
                    onClicked: photoView.fit()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            ListView {
                id: thumbnails
                objectName: "thumbnails"
                Layout.preferredWidth: 180
                Layout.fillHeight: true
                clip: true
                spacing: 8
                model: pictures
                currentIndex: gameWindow.currentIndex
                header: Item { height: 8 }

                delegate: Item {
                    objectName: "thumbnail_" + index
                    width: thumbnails.width
                    height: 130

                    Rectangle {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        radius: 4
                        color: index === gameWindow.currentIndex ? Theme.tintColor : "transparent"

                        Image {
                            id: thumbnail
                            objectName: "thumbnailImage"
                            anchors.fill: parent
                            anchors.margins: 4
                            anchors.bottomMargin: 24
                            source: fileURL
                            // Thumbnails are decoded small and off the GUI thread.
                            sourceSize.width: 256
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                            clip: true
                        }

                        Label {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.margins: 4
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: 12
                            color: index === gameWindow.currentIndex ? "#ffffff" : Theme.textColor
                            text: fileName
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: gameWindow.show(index)
                    }
                }
            }

            Rectangle {
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                color: Theme.dividerColor
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: "#202020"

                PhotoView {
                    id: photoView
                    objectName: "photoView"
                    anchors.fill: parent
                    source: gameWindow.currentIndex < pictures.count ? pictures.get(gameWindow.currentIndex).fileURL : ""
                }

                Label {
                    objectName: "unreadableLabel"
                    anchors.centerIn: parent
                    visible: photoView.status === Image.Error
                    textFormat: Text.PlainText
                    color: "#bbbbbb"
                    text: gameWindow.currentName + " cannot be shown: it is no picture this app can read."
                }

                Label {
                    anchors.centerIn: parent
                    visible: pictures.count === 0
                    color: "#bbbbbb"
                    text: "No pictures in this folder. Choose another with Open Folder…"
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 30
                    visible: gameWindow.currentName !== ""
                    color: "#a0000000"

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        textFormat: Text.PlainText
                        color: "#eeeeee"
                        text: gameWindow.currentName + "  ·  drag to pan, wheel or +/− to zoom, arrows for the next picture"
                    }
                }
            }
        }
    }
}
