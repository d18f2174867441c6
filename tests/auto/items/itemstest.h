#ifndef ITEMSTEST_H
#define ITEMSTEST_H

#include "nbapplication.h"
#include "nimboscheduler.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

// One engine with the Nimbo bootstrap; items are built from QML text, and
// the scheduler is ticked by hand, so nothing depends on real-time ticks
// (the step driver only starts with an application engine's root object).
class ItemsTestEngine
{
public:
    ItemsTestEngine() { m_nimbo.initialize(&m_engine); }

    QQmlEngine *engine() { return &m_engine; }
    NimboScheduler *scheduler()
    {
        return qobject_cast<NimboScheduler *>(
            m_engine.rootContext()->contextProperty(QStringLiteral("nimboScheduler")).value<QObject *>());
    }

    // `qml` is the object without imports; the caller owns the result.
    QObject *create(const QByteArray &qml)
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick 2.15\nimport Nimbo 2.0\n" + qml, QUrl("qrc:/items.qml"));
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

#endif // ITEMSTEST_H
