import QtQuick 2.15

// A scene's backdrop: a multi-resolution image, usually filling its scene.
MultiResolutionImage {
}
