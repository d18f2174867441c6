import QtQuick 2.5

// Reports what the user does in the launcher to the app-event endpoint: one
// JSON record per call of sendAppEvent, posted over HTTPS with a fresh
// security pair in the query. Failures are silent; a lost record stays lost.
Item {
    id: root

    // Debug builds log their records but send nothing. A property rather than
    // a direct read, so that a release build's tests can take the debug path.
    property bool debugBuild: system.debugBuild
    property string endpoint: launcherSettings.appEventUrl

    function sendAppEvent(eventName, properties) {
        var eventData = { "type": "track", "event": eventName }
        var eventProperties = properties || {}
        eventProperties["platform"] = Qt.platform.os
        eventProperties["udid"] = system.UDID
        eventProperties["macAddress"] = system.macAddress
        eventProperties["debugBuild"] = system.debugBuild
        eventProperties["publishBuild"] = system.publishBuild
        eventProperties["gameWindowSize"] = gameWindow.width + "x" + gameWindow.height
        eventProperties["displayDiameterInInches"] = Math.round(gameWindow.diameterInInches)
        eventProperties["runFromNimboSDK"] = launcherData.runFromNimboSDK
        eventProperties["userId"] = -1
        eventProperties["appId"] = system.appIdentifier
        eventProperties["versionCode"] = system.appVersionCode
        eventProperties["qtVersion"] = system.qtVersion
        eventData["properties"] = eventProperties

        console.debug("Analytics: sending eventData:", JSON.stringify(eventData))
        if (root.debugBuild)
            return
        sendRequest(createAppUrl(true, -1), eventData)
    }

    // The server recomputes the hash from the data and its copy of the key,
    // so the key itself never travels.
    function createAppUrl(forwardEvent, customerId) {
        if (!forwardEvent)
            return undefined
        var securityData = String(1 + Math.random() * (100000000 - 1))
        var securityHash = Qt.md5(securityData + launcherSettings.appEventKey)
        return root.endpoint + "?id=" + customerId + "&security_data=" + securityData
                + "&security_hash=" + securityHash
    }

    // The answer is never read: an error status is ignored like any other.
    // The request is left to finish on its own, because aborting it from its
    // own state-change handler crashes Qt's XMLHttpRequest.
    function sendRequest(url, eventData) {
        var request = new XMLHttpRequest()
        request.open("POST", url)
        request.setRequestHeader("Content-type", "application/json")
        request.send(typeof eventData === "string" ? eventData : JSON.stringify(eventData))
    }
}
