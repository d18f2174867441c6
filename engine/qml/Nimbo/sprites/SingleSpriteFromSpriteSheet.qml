import QtQuick 2.15

// One still frame of a sprite sheet.
AnimatedSpriteNimbo {
    running: false
    frameCount: 1
}
