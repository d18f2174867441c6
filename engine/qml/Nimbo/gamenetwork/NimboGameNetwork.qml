import QtQuick 2.5

// Stand-in for the game-network service until it is built: it takes the
// settings games and the launcher give it and has nothing to sign in to, so it
// keeps no sign-in token and no offline queue that could be cleared.
Item {
    id: root

    property bool clearAllUserDataAtStartup: false
    property bool autoLogin: true
    property string gameId
    property string secret

    // Nothing is stored yet, so there is nothing to discard.
    function clearAllUserData() {
    }
}
