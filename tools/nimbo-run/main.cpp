// Runs a QML game on the engine: nimbo-run FILE.qml [Qt options]
#include "nbapplication.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QTextStream>
#include <QUrl>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    // QApplication has already taken out the Qt options it knows, so the game's file is expected
    // at index 1.
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        QTextStream(stderr) << "usage: nimbo-run FILE.qml\n";
        return 2;
    }

    // Text with ":/" in it, such as qrc:/qml/Main.qml, is kept as a URL; a plain path is made
    // absolute and becomes a file URL.
    QString mainFile = arguments.at(1);
    if (!mainFile.contains(QLatin1String(":/")))
        mainFile = QUrl::fromLocalFile(QFileInfo(mainFile).absoluteFilePath()).toString();

    NBApplication nimbo;
    int result = 0;
    {
        // The inner block destroys the engine before `nimbo`, which it was initialized with.
        QQmlApplicationEngine engine;
        nimbo.initialize(&engine);
        nimbo.setMainQmlFileName(mainFile);
        engine.load(QUrl(nimbo.mainQmlFileName(), QUrl::TolerantMode));
        if (engine.rootObjects().isEmpty())
            return 1;
        result = app.exec();
    }
    return result;
}
