#ifndef TESTENGINE_H
#define TESTENGINE_H

#include "nbapplication.h"

#include <QByteArray>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

// A QML engine with the Nimbo bootstrap switched on, for one test process or
// one test case. Scenes come from QML text or from a file; the caller owns
// what it creates and steps worlds by hand, so nothing depends on real-time
// ticks.
class TestEngine
{
public:
    TestEngine();

    QQmlEngine *engine() { return &m_engine; }

    // `qml` is the scene without imports: QtQuick 2.15 and Nimbo 2.0 are
    // imported for it. Logs the errors and returns null when it fails.
    QObject *create(const QByteArray &qml);
    QObject *create(const QUrl &file);

    // Starts the game loop, as the engine does once a game's first root
    // object exists; until then worlds and animations move only when stepped.
    void startGameLoop();

private:
    // The services outlive the engine that refers to them.
    NBApplication m_nimbo;
    QQmlEngine m_engine;
};

// `root` itself or its first descendant object called `name`, as a T.
template <typename T>
T *findNamed(QObject *root, const char *name)
{
    if (root->objectName() == QLatin1String(name))
        return qobject_cast<T *>(root);
    return root->findChild<T *>(QLatin1String(name));
}

#endif // TESTENGINE_H
