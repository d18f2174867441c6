pragma Singleton
import QtQuick 2.5

// The launcher's colours, named by their part in the design.
QtObject {
    // The window behind everything, and the strip beside the menu panel.
    readonly property color background: "#01a3d4"
    // The menu panel, its Home button and group headers, the page buttons.
    readonly property color panel: "#171717"
    // The menu's entry buttons; the home page's main button while hovered.
    readonly property color entry: "#232323"
    // Whatever is hovered or selected, and the selection marker.
    readonly property color accent: "#8fd50f"
    readonly property color text: "#ffffff"
    readonly property color link: "#9ce517"
    // The white veil over a page that moves in or out, and over a home tile.
    readonly property color veil: "#44ffffff"
    readonly property color veilHovered: "#88ffffff"
    readonly property color veilCleared: "#00ffffff"
    // The background of one example on a group's page.
    readonly property color exampleBackground: "#22ffffff"
    // The frame round whatever has the keyboard focus: it must stand out on
    // the panel, on the accent and on the page's blue alike.
    readonly property color focus: "#ffc400"
    // Tooltips and the search field.
    readonly property color toolTip: "#e6171717"
    readonly property color field: "#2e2e2e"
    readonly property color placeholder: "#8a8a8a"
    // A game demo's complexity, on its tile and its page.
    readonly property var complexity: ({ "Simple": "#5aa312", "Medium": "#d08a00", "Advanced": "#c2332b" })
}
