import QtQuick 2.5

// Launcher text: rich text whose links go through the main window's openLink.
Text {
    id: root

    // The window: its units and font, and openLink for every activated link.
    property var launcher
    property string content
    // Added to the default style by pages that show tables.
    property string extraStyle
    property string styleTags: "<style>a {color: " + Palette.link + "; text-decoration: underline; font-weight: bold}"
                               + " h2 {margin-bottom: 0px;} i {font-weight: bold}" + (extraStyle ? " " + extraStyle : "") + "</style>"

    text: textFormat === Text.RichText ? styleTags + content : content
    color: Palette.text
    font.pixelSize: root.launcher.sp(24)
    font.family: root.launcher.fontFamily
    lineHeight: 1.3
    wrapMode: Text.WordWrap

    onLinkActivated: root.launcher.openLink(link)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: root.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
