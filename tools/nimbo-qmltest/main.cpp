// Qt Quick Test runner with the engine switched on in every test engine, so
// that `import Nimbo 2.0` finds the services and the game loop runs as in a
// game. Takes the arguments of qmltestrunner (-input, -import, -o, ...).
#include "nbapplication.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class NimboTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        auto *nimbo = new NBApplication(engine);
        nimbo->initialize(engine);
        // Test engines report no root object the way an application engine
        // does, so the game loop starts as soon as the engine exists.
        auto *driver = qobject_cast<QAbstractAnimation *>(
            engine->rootContext()->contextProperty(QStringLiteral("stepDriver")).value<QObject *>());
        if (driver)
            driver->start(QAbstractAnimation::KeepWhenStopped);
    }
};

int main(int argc, char **argv)
{
    // Chosen before the first window exists; the engine asks for it too.
    qputenv("QSG_RENDER_LOOP", "basic");
    QApplication app(argc, argv);
    NimboTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "nimbo", nullptr, &setup);
}

#include "main.moc"
