#include "launcherengine.h"
#include "nbapplication.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    // Widgets, because the native utilities show widget dialogs.
    QApplication app(argc, argv);
    NBApplication nimbo;

    int result = 0;
    {
        QQmlApplicationEngine engine;
        prepareLauncherEngine(&engine);
        nimbo.initialize(&engine);
        nimbo.setMainQmlFileName(QStringLiteral("qrc:/qml/SampleLauncherMain.qml"));
        engine.load(QUrl(nimbo.mainQmlFileName(), QUrl::TolerantMode));
        result = app.exec();
    }
    return result;
}
