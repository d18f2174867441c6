import QtQuick 2.5

// Launcher text: rich text whose links go through the main window's openLink.
Text {
    id: root

    property string content
    property string styleTags: "<style>a {color: #9ce517; text-decoration: underline; font-weight: bold} h2 {margin-bottom: 0px;} i {font-weight: bold}</style>"

    text: textFormat === Text.RichText ? styleTags + content : content
    color: "#fff"
    font.pixelSize: gameWindow.sp(24)
    font.family: gameWindow.fontFamily
    lineHeight: 1.3
    wrapMode: Text.WordWrap

    onLinkActivated: gameWindow.openLink(link)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: root.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
