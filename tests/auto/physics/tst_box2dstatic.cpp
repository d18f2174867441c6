/*
 * Checks which world a body joins when QML names none, both through the static functions of
 * Box2DWorld and through the Box2D singleton in QML. The current world is static state shared by
 * the slots, so what one slot leaves behind is what the next starts from. The first world created
 * while the start-up world is current takes its place, and the start-up world returns when that
 * world is destroyed or null is set.
 */
#include "physicstest.h"

#include "box2dstatic.h"

#include <QScopedPointer>

class tst_Box2DStatic : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in declaration order, so no test has made a world of its own when
    // this one runs.
    void startupWorldBeforeAnyWorld();
    void firstWorldBecomesCurrent();
    void setDefaultWorld();
    void destroyingWorlds();
    void uncreatableTypes_data();
    void uncreatableTypes();
    void singletonIsShared();

private:
    TestEngine m_physics;
};

void tst_Box2DStatic::startupWorldBeforeAnyWorld()
{
    QScopedPointer<QObject> root(m_physics.create(
        "QtObject { property var world; Component.onCompleted: world = Box2D.defaultWorld\n"
        "  property Body body: Body {} }"));
    auto *world = root->property("world").value<Box2DWorld *>();
    QVERIFY(world);
    QCOMPARE(world, Box2DWorld::startupWorld());
    QVERIFY(!world->isRunning());
    // A body left in the start-up world takes part in no simulation.
    QCOMPARE(root->property("body").value<Box2DBody *>()->world(), world);
}

void tst_Box2DStatic::firstWorldBecomesCurrent()
{
    QScopedPointer<QObject> root(m_physics.create(
        "Item { property Body early: Body {}\n"
        "  World { objectName: 'first' }\n"
        "  World { objectName: 'second' }\n"
        "  property var later: laterBody.createObject(this)\n"
        "  Component { id: laterBody; Body {} } }"));
    auto *first = findNamed<Box2DWorld>(root.data(), "first");
    QCOMPARE(Box2DWorld::defaultWorld(), first);
    // A body made before any world moves to the current one at completion.
    QCOMPARE(root->property("early").value<Box2DBody *>()->world(), first);
    QCOMPARE(root->property("later").value<Box2DBody *>()->world(), first);
}

void tst_Box2DStatic::setDefaultWorld()
{
    QScopedPointer<QObject> root(m_physics.create(
        "Item { World { id: first; objectName: 'first' }\n"
        "  World { id: second; objectName: 'second' }\n"
        "  Component { id: bodyComponent; Body {} }\n"
        "  function bodyWorldAfter(world, useProperty) {\n"
        "    if (useProperty) Box2D.defaultWorld = world; else Box2D.setDefaultWorld(world)\n"
        "    return bodyComponent.createObject(this).world }\n"
        "  function current() { return Box2D.defaultWorld } }"));
    auto *second = findNamed<Box2DWorld>(root.data(), "second");
    // False goes through the method and true through the property write. Each round ends on null,
    // so the second cannot pass merely because 'second' was still current from the first.
    for (bool useProperty : {false, true}) {
        QVariant world;
        QMetaObject::invokeMethod(root.data(), "bodyWorldAfter", Q_RETURN_ARG(QVariant, world),
                                  Q_ARG(QVariant, QVariant::fromValue<QObject *>(second)),
                                  Q_ARG(QVariant, useProperty));
        QCOMPARE(world.value<Box2DWorld *>(), second);
        QMetaObject::invokeMethod(root.data(), "bodyWorldAfter", Q_RETURN_ARG(QVariant, world),
                                  Q_ARG(QVariant, QVariant::fromValue<QObject *>(nullptr)),
                                  Q_ARG(QVariant, useProperty));
        QCOMPARE(Box2DWorld::defaultWorld(), Box2DWorld::startupWorld());
    }
}

void tst_Box2DStatic::destroyingWorlds()
{
    // Back to the start-up world first, since a new world becomes current only when no other one
    // has been chosen.
    Box2DWorld::setDefaultWorld(nullptr);
    auto *current = new Box2DWorld;
    auto *other = new Box2DWorld;
    QCOMPARE(Box2DWorld::defaultWorld(), current);
    // Deleting a world that is not current must leave the choice alone; only the loss of the
    // current one brings the fallback.
    delete other;
    QCOMPARE(Box2DWorld::defaultWorld(), current);
    delete current;
    QCOMPARE(Box2DWorld::defaultWorld(), Box2DWorld::startupWorld());
}

void tst_Box2DStatic::uncreatableTypes_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QString>("reason");
    QTest::newRow("Fixture") << QByteArray("Fixture") << "Base type for Box, Circle etc.";
}

void tst_Box2DStatic::uncreatableTypes()
{
    QFETCH(QByteArray, type);
    QFETCH(QString, reason);
    QQmlComponent component(m_physics.engine());
    // errorString() puts the URL and position in front of the reason, so the reason is searched
    // for as a substring.
    component.setData("import Nimbo 2.0\n" + type + " {}\n", QUrl("qrc:/uncreatable.qml"));
    QVERIFY(component.isError());
    QVERIFY2(component.errorString().contains(reason), qPrintable(component.errorString()));
}

void tst_Box2DStatic::singletonIsShared()
{
    TestEngine another;
    QScopedPointer<QObject> a(m_physics.create("QtObject { property var box2d: Box2D }"));
    QScopedPointer<QObject> b(another.create("QtObject { property var box2d: Box2D }"));
    // Checks type and non-null first, because two null pointers would satisfy the comparison that
    // follows.
    QVERIFY(a->property("box2d").value<Box2DStatic *>());
    QCOMPARE(a->property("box2d").value<QObject *>(), b->property("box2d").value<QObject *>());
}

QTEST_MAIN(tst_Box2DStatic)
#include "tst_box2dstatic.moc"
