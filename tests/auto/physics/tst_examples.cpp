#include "physicstest.h"
#include "messagelog.h"
#include "windowitems.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedPointer>

#include <memory>

// Every physics example loads without a warning into a game window, runs,
// and switches its debug drawing with its button, clicked through the
// scaled scene. The mouse joint example drags a body in a window
// far larger than its scene, and the car of the wheel joint example takes
// the keys its scene receives.
class tst_Examples : public QObject
{
    Q_OBJECT

private slots:
    void runs_data();
    void runs();
    void mouseJointDragsInScaledScene();
    void wheelJointTakesSceneKeys();
};

namespace {

const QString s_examples = QStringLiteral(NIMBO_SOURCE_DIR "/samples/examples/Box2D");

} // namespace

void tst_Examples::runs_data()
{
    QTest::addColumn<QString>("file");
    const QDir examples(s_examples);
    const QStringList names = examples.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    int found = 0;
    for (const QString &name : names) {
        if (name == QLatin1String("common"))
            continue;
        // Every example folder has the samples' shape: Main.qml and its project file.
        QVERIFY2(QFile::exists(examples.filePath(name + "/" + name + ".pro")), qPrintable(name));
        QVERIFY2(QFile::exists(examples.filePath(name + "/Main.qml")), qPrintable(name));
        QTest::newRow(qPrintable(name)) << examples.filePath(name + "/Main.qml");
        ++found;
    }
    QCOMPARE(found, 11);
}

void tst_Examples::runs()
{
    QFETCH(QString, file);
    TestEngine physics;
    auto log = std::make_unique<MessageLog>();
    QQmlComponent component(physics.engine(), QUrl::fromLocalFile(file));
    QScopedPointer<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    bool exposed = false;
    bool buttonSwitches = false;
    if (window) {
        exposed = QTest::qWaitForWindowExposed(window.data());
        auto *world = window->property("world").value<Box2DWorld *>();
        // Three seconds of the game, with a few frames between.
        for (int i = 0; i < 180 && world; ++i) {
            world->step(1.0f / 60.0f);
            if (i % 30 == 0)
                QTest::qWait(1);
        }
        // Twice the scene's size, so a click that ignored the scale would miss.
        window->resize(1600, 1200);
        if (!QTest::qWaitFor([&] { return window->contentItem()->size() == QSizeF(window->size()); }))
            qWarning("window content did not follow the window size");
        if (QQuickItem *button = findItem(window->contentItem(), QStringLiteral("debugDrawButton"))) {
            const bool before = window->property("debugDrawing").toBool();
            QTest::mouseClick(window.data(), Qt::LeftButton, Qt::NoModifier, centreInWindow(button));
            buttonSwitches = window->property("debugDrawing").toBool() != before;
        }
    }
    const QStringList warnings = log->warnings();
    log.reset();
    QVERIFY2(window, qPrintable(component.errorString()));
    QVERIFY(exposed);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    QVERIFY(window->property("world").value<Box2DWorld *>());
    QVERIFY(window->inherits("QQuickWindow"));
    QVERIFY(findItem(window->contentItem(), QStringLiteral("scene")));
    QVERIFY(buttonSwitches);
}

void tst_Examples::mouseJointDragsInScaledScene()
{
    TestEngine physics;
    QQmlComponent component(physics.engine(), QUrl::fromLocalFile(s_examples + "/MouseJoint/Main.qml"));
    QScopedPointer<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY2(window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    window->resize(1600, 1200);
    QTRY_COMPARE(window->contentItem()->size(), QSizeF(window->size()));
    auto *world = window->property("world").value<Box2DWorld *>();
    QQuickItem *scene = findItem(window->contentItem(), QStringLiteral("scene"));
    QTRY_VERIFY(scene->property("xScaleForScene").toDouble() > 1.5);

    // Let the bodies settle on the floor, then take hold of one's centre.
    stepWorld(world, 120);
    Box2DBody *crate = nullptr;
    for (int x = 30; x < 770 && !crate; x += 5) {
        Box2DBody *body = world->bodyAt(QPointF(x, 565));
        if (body && body->bodyType() == Box2DBody::Dynamic)
            crate = body;
    }
    QVERIFY(crate);
    const QPointF start = crate->getWorldCenter();
    const QPoint pressAt = world->mapToScene(start).toPoint();
    QTest::mousePress(window.data(), Qt::LeftButton, Qt::NoModifier, pressAt);
    QVERIFY(window->property("dragJoint").value<QObject *>());
    // 150 scene pixels up are more than 150 window pixels.
    const QPoint target = world->mapToScene(start - QPointF(0, 150)).toPoint();
    QTest::mouseMove(window.data(), target);
    stepWorld(world, 90);
    QVERIFY2(qAbs(crate->getWorldCenter().y() - (start.y() - 150)) < 20,
             qPrintable(QStringLiteral("crate at %1, wanted %2").arg(crate->getWorldCenter().y()).arg(start.y() - 150)));
    QTest::mouseRelease(window.data(), Qt::LeftButton, Qt::NoModifier, target);
    QVERIFY(!window->property("dragJoint").value<QObject *>());
}

// The scene has the focus; the car's keys reach it through the frame's signals.
void tst_Examples::wheelJointTakesSceneKeys()
{
    TestEngine physics;
    QQmlComponent component(physics.engine(), QUrl::fromLocalFile(s_examples + "/WheelJoint/Main.qml"));
    QScopedPointer<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY2(window, qPrintable(component.errorString()));
    QQuickItem *scene = findItem(window->contentItem(), QStringLiteral("scene"));
    QObject *axle = window->findChild<QObject *>(QStringLiteral("rearAxle"));
    QVERIFY(scene && axle);
    QCOMPARE(axle->property("motorSpeed").toDouble(), 360.0);

    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(scene, &left);
    QCOMPARE(axle->property("motorSpeed").toDouble(), -720.0);
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(scene, &repeated);
    QCOMPARE(axle->property("motorSpeed").toDouble(), -720.0);
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(scene, &released);
    QCOMPARE(axle->property("motorSpeed").toDouble(), 0.0);
}

QTEST_MAIN(tst_Examples)
#include "tst_examples.moc"
