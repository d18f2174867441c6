import QtQuick 2.5

// Desktop facade of the analytics plugin. The native analytics service exists
// only on mobile platforms; here the calls are accepted and logged, so a game
// that reports screens and events runs unchanged on the desktop.
Item {
    id: root

    property string propertyId
    property bool logAdvertisingIdEnabled: false

    function logScreen(screenName) {
        console.debug("GoogleAnalytics: screen", screenName)
    }

    function logEvent(category, action, label, value) {
        console.debug("GoogleAnalytics: event", category, action, label, value)
    }
}
