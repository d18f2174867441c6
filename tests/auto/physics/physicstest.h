#ifndef PHYSICSTEST_H
#define PHYSICSTEST_H

#include "box2dbody.h"
#include "box2dfixture.h"
#include "box2dworld.h"
#include "nbapplication.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

// One engine with the Nimbo bootstrap for a test process; scenes are built
// from QML text and stepped by hand, so nothing depends on real-time ticks.
class PhysicsTestEngine
{
public:
    PhysicsTestEngine() { m_nimbo.initialize(&m_engine); }

    QQmlEngine *engine() { return &m_engine; }

    // `qml` is the scene without imports; the caller owns the result.
    QObject *create(const QByteArray &qml)
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick 2.15\nimport Nimbo 2.0\n" + qml, QUrl("qrc:/scene.qml"));
        QObject *object = component.create();
        if (!object)
            qWarning() << component.errors();
        return object;
    }

private:
    // The services outlive the engine that refers to them.
    NBApplication m_nimbo;
    QQmlEngine m_engine;
};

template <typename T>
T *findNamed(QObject *root, const char *name)
{
    if (root->objectName() == QLatin1String(name))
        return qobject_cast<T *>(root);
    return root->findChild<T *>(QLatin1String(name));
}

inline void stepWorld(Box2DWorld *world, int steps, float dt = 1.0f / 60.0f)
{
    for (int i = 0; i < steps; ++i)
        world->step(dt);
}

#endif // PHYSICSTEST_H
