/*
 * Ties the application services to a QML engine and builds objects from text or files.
 */
#include "testengine.h"

#include <QDebug>
#include <QQmlComponent>

TestEngine::TestEngine()
{
    m_nimbo.initialize(&m_engine);
}

QObject *TestEngine::create(const QByteArray &qml)
{
    QQmlComponent component(&m_engine);
    // The URL gives errors a file name; the two added import lines make the caller's first line
    // number 3.
    component.setData("import QtQuick 2.15\nimport Nimbo 2.0\n" + qml, QUrl("qrc:/scene.qml"));
    QObject *object = component.create();
    if (!object)
        qWarning() << component.errors();
    return object;
}

void TestEngine::startGameLoop()
{
    m_nimbo.objectCreatedHandler(nullptr, QUrl());
}

QObject *TestEngine::create(const QUrl &file)
{
    QQmlComponent component(&m_engine, file);
    QObject *object = component.create();
    if (!object)
        qWarning() << component.errors();
    return object;
}
