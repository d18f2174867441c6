import QtQuick 2.5
import Nimbo 2.0

LevelBase {
    id: base
    property int savesAnnounced: 0
    property int loads: 0
    onLevelAboutToBeSaved: {
        savesAnnounced += 1
        levelData.customData = { par: 3 }
    }
    onLevelLoaded: loads += 1
}
