#include "nbapplication.h"
#include "networkmanager.h"
#include "tracker.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    // Widgets, because the native utilities show widget dialogs.
    QApplication app(argc, argv);
    NBApplication nimbo;

    // Never destroyed: requests still open at the end go with the process.
    // Static, so that the two stay reachable to leak checkers until then.
    static auto *networkManager = new NetworkManager;
    static auto *tracker = new Tracker(networkManager);
    tracker->trackEvent(QStringLiteral("Started SDK SampleLauncher"));

    int result = 0;
    {
        QQmlApplicationEngine engine;
        nimbo.initialize(&engine);
        nimbo.setMainQmlFileName(QStringLiteral("qrc:/qml/SampleLauncherMain.qml"));
        engine.load(QUrl(nimbo.mainQmlFileName(), QUrl::TolerantMode));
        result = app.exec();
    }
    return result;
}
