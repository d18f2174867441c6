// The catalogue's physics example runs on the engine: bodies fall and
// collide, the counters count, and the mouse drags a body.
#include "box2dbody.h"
#include "box2dworld.h"
#include "nbapplication.h"

#include <QQmlApplicationEngine>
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

    // Drag whatever dynamic body is found near the ground up by 150 px.
    Box2DBody *dragged = nullptr;
    QPoint start;
    for (int x = 20; x < 780 && !dragged; x += 4) {
        for (int y = 540; y > 300 && !dragged; y -= 4) {
            Box2DBody *body = world->bodyAt(QPointF(x, y));
            if (body && body->bodyType() == Box2DBody::Dynamic) {
                dragged = body;
                start = QPoint(x, y);
            }
        }
    }
    QVERIFY(dragged);
    const qreal startY = dragged->getWorldCenter().y();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(window, start - QPoint(0, 150));
    QTRY_VERIFY_WITH_TIMEOUT(dragged->getWorldCenter().y() < startY - 100, 5000);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start - QPoint(0, 150));

    const QByteArray screenshot = qgetenv("NIMBO_SCREENSHOT");
    if (!screenshot.isEmpty())
        window->grabWindow().save(QString::fromLocal8Bit(screenshot));
}

QTEST_MAIN(tst_PhysicsExample)
#include "tst_physicsexample.moc"
