// Starts the game: the engine is set up inside a QML engine, then the game's
// main file is loaded from the resources compiled into this executable.
#include <nbapplication.h>

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    NBApplication nimbo;
    QQmlApplicationEngine engine;
    nimbo.initialize(&engine);
    nimbo.setMainQmlFileName(QStringLiteral("qrc:/qml/Main.qml"));
    engine.load(QUrl(nimbo.mainQmlFileName()));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
