import QtQuick 2.5
import Nimbo 2.0

// The root item of a level's QML file, its fixed part. The level editor
// tells it before the level is saved and after it is loaded.
Item {
    id: root

    property LevelData levelData: LevelData {}

    signal levelAboutToBeSaved()
    signal levelLoaded()
}
