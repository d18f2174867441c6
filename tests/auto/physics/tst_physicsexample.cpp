// The catalogue's physics example runs on the engine in a game window:
// bodies fall and collide, the counters count, and the mouse drags a body
// in a window larger than the scene, so the drag goes through its scale.
#include "box2dbody.h"
#include "box2dworld.h"
#include "nbapplication.h"
#include "windowitems.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

class tst_PhysicsExample : public QObject
{
    Q_OBJECT

private slots:
    void runs();
};

void tst_PhysicsExample::runs()
{
    NBApplication nimbo;
    QQmlApplicationEngine engine;
    nimbo.initialize(&engine);
    engine.load(QUrl::fromLocalFile(NIMBO_SOURCE_DIR "/samples/examples/PhysicsShapes/Main.qml"));
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *world = window->findChild<Box2DWorld *>();
    QVERIFY(world);

    // Every spawned shape lands and touches something.
    QTRY_VERIFY_WITH_TIMEOUT(window->property("contactsBegun").toInt() >= 36, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(window->property("touching").toInt() > 20, 20000);

    // The debug drawing is off at the start; its button switches it on.
    QCOMPARE(window->property("debugDrawing").toBool(), false);
    auto *button = window->findChild<QQuickItem *>(QStringLiteral("debugDrawButton"));
    QVERIFY(button);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreInWindow(button));
    QVERIFY(window->property("debugDrawing").toBool());

    window->resize(1200, 900);
    QTRY_COMPARE(window->contentItem()->size(), QSizeF(window->size()));
    auto *scene = window->findChild<QQuickItem *>(QStringLiteral("scene"));
    QVERIFY(scene);
    QTRY_VERIFY(scene->property("xScaleForScene").toDouble() > 1.2);

    // Drag whatever dynamic body is found near the ground up by 150 scene pixels.
    Box2DBody *dragged = nullptr;
    for (int x = 20; x < 780 && !dragged; x += 4) {
        for (int y = 540; y > 300 && !dragged; y -= 4) {
            Box2DBody *body = world->bodyAt(QPointF(x, y));
            if (body && body->bodyType() == Box2DBody::Dynamic)
                dragged = body;
        }
    }
    QVERIFY(dragged);
    const qreal startY = dragged->getWorldCenter().y();
    // Its centre, as a point found at its edge might round off it.
    const QPointF start = dragged->getWorldCenter();
    const QPoint pressAt = world->mapToScene(start).toPoint();
    const QPoint target = world->mapToScene(start - QPointF(0, 150)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, pressAt);
    QTest::mouseMove(window, target);
    QTRY_VERIFY_WITH_TIMEOUT(dragged->getWorldCenter().y() < startY - 100, 5000);
    // Pulled to the pointer itself: a pointer left in window pixels would be elsewhere.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(dragged->getWorldCenter().y() - (startY - 150)) < 30, 5000);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, target);
}

QTEST_MAIN(tst_PhysicsExample)
#include "tst_physicsexample.moc"
