/*
 * Runs each Movement example's Main.qml in a real window, sends it synthetic keys and clicks, and
 * reads the outcome back through QML properties. Example owns the engine and the window and finds
 * objects by name; load() has to come first, because the other accessors work on the window it
 * creates. Results that need game-loop time are polled with the QTRY macros, while those a click
 * or key causes directly are often compared at once. A log opened before loading gathers the
 * warnings that end each of the three play tests.
 */
#include "messagelog.h"
#include "testengine.h"
#include "windowitems.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <cmath>
#include <memory>

// The Movement examples run as a user starts them, on the engine's own game
// loop, in a real window: each loads without a warning and answers its keys
// and clicks.
class tst_MovementExamples : public QObject
{
    Q_OBJECT

private slots:
    void everyExampleHasItsFiles();
    void shipFliesWithinTopSpeedAndWraps();
    void vehicleSteersToTheClickedPoint();
    void dialogueTypesPausesAndSkips();
};

namespace {

// NIMBO_SOURCE_DIR has to expand to a string literal, because it is joined to the path at compile
// time.
const QString s_examples = QStringLiteral(NIMBO_SOURCE_DIR "/samples/examples/Movement");

class Example
{
public:
    explicit Example(const QString &name)
        : m_name(name)
    {
    }

    // Gives null when the QML fails to load or its root is not a QQuickWindow, so callers check
    // the result before they use any accessor. The game loop starts only once there is a window.
    QQuickWindow *load()
    {
        m_window.reset(qobject_cast<QQuickWindow *>(
            m_nimbo.create(QUrl::fromLocalFile(s_examples + "/" + m_name + "/Main.qml"))));
        if (m_window)
            m_nimbo.startGameLoop();
        return m_window.get();
    }

    QQuickWindow *window() const { return m_window.get(); }
    QQuickItem *scene() const { return item("scene"); }
    QQuickItem *item(const char *name) const { return findItem(m_window->contentItem(), QLatin1String(name)); }
    QObject *named(const char *name) const { return findNamed<QObject>(m_window.get(), name); }

    // Goes from scene units to window pixels through the scene's current scale and offset, so a
    // result is stale after a resize.
    QPoint inWindow(const QPointF &scenePoint) const { return scene()->mapToScene(scenePoint).toPoint(); }
    void click(const char *name) const
    {
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centreInWindow(item(name)));
    }
    // The scene has the focus; keys go to it as they would from the window.
    void key(QEvent::Type type, int key) const
    {
        // sendEvent() delivers synchronously and leaves ownership with the caller, so the event
        // can live on the stack. No release is added: a pressed key stays down until the test
        // sends KeyRelease.
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(scene(), &event);
    }

private:
    QString m_name;
    TestEngine m_nimbo;
    // Declared after m_nimbo, so it is destroyed first and its QML objects go while their engine
    // still exists.
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace

void tst_MovementExamples::everyExampleHasItsFiles()
{
    const QDir examples(s_examples);
    QStringList found;
    // QDir sorts by name by default, which gives the fixed order the comparison below relies on. A
    // new example directory fails the test until it is added to that list.
    for (const QString &name : examples.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name == QLatin1String("common"))
            continue;
        QVERIFY2(QFile::exists(examples.filePath(name + "/" + name + ".pro")), qPrintable(name));
        QVERIFY2(QFile::exists(examples.filePath(name + "/Main.qml")), qPrintable(name));
        found << name;
    }
    QCOMPARE(found, (QStringList{"ShipControl", "SteerToPoint", "TypeWriterDialogue"}));
}

void tst_MovementExamples::shipFliesWithinTopSpeedAndWraps()
{
    Example example(QStringLiteral("ShipControl"));
    // Created before load(), so warnings from loading count too.
    auto log = std::make_unique<MessageLog>();
    QVERIFY(example.load());
    QVERIFY(QTest::qWaitForWindowExposed(example.window()));
    QObject *root = example.window();
    auto *ship = example.item("ship");
    QVERIFY(ship);
    const double topSpeed = root->property("topSpeed").toDouble();

    // Up: along the heading (up the screen) until the top speed, out at the
    // top and in again at the bottom.
    example.key(QEvent::KeyPress, Qt::Key_Up);
    // y grows downwards, so full speed up the screen is -topSpeed. The speed has to settle at the
    // limit, as merely coming near it does not pass.
    QTRY_COMPARE_WITH_TIMEOUT(root->property("velocity").toPointF().y(), -topSpeed, 5000);
    QVERIFY(qAbs(root->property("velocity").toPointF().x()) < 1);
    QTRY_VERIFY_WITH_TIMEOUT(root->property("wraps").toInt() >= 1, 10000);
    // Up is still held, so the ship climbs again after the wrap; this waits until it is seen in
    // the lower part of the scene.
    QTRY_VERIFY_WITH_TIMEOUT(ship->y() > 400 && ship->y() < 560, 10000);

    // Right turns it clockwise; thrust along the new heading.
    const double heading = ship->rotation();
    example.key(QEvent::KeyPress, Qt::Key_Right);
    QTRY_VERIFY_WITH_TIMEOUT(ship->rotation() > heading + 40, 5000);
    example.key(QEvent::KeyRelease, Qt::Key_Right);
    // Up has been held all along, so the thrust now also pushes to the right.
    QTRY_VERIFY_WITH_TIMEOUT(root->property("velocity").toPointF().x() > 100, 5000);

    // Released, the ship coasts: no friction in space.
    example.key(QEvent::KeyRelease, Qt::Key_Up);
    // The velocity may be sampled only after thrust has ended; an earlier sample could still
    // change.
    QTRY_COMPARE(root->property("thrusting").toInt(), 0);
    const QPointF coasting = root->property("velocity").toPointF();
    const QPointF at = ship->position();
    // A changed position proves that the ship has moved on between the two velocity readings.
    // Without this wait they could be equal just because no time had passed.
    QTRY_VERIFY(ship->position() != at);
    QCOMPARE(root->property("velocity").toPointF(), coasting);
    const QStringList warnings = log->warnings();
    log.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void tst_MovementExamples::vehicleSteersToTheClickedPoint()
{
    Example example(QStringLiteral("SteerToPoint"));
    auto log = std::make_unique<MessageLog>();
    QVERIFY(example.load());
    QVERIFY(QTest::qWaitForWindowExposed(example.window()));
    example.window()->resize(1200, 900); // clicks go through the scene's scale
    // The resize arrives later, and inWindow() needs the scale that belongs to the new size.
    QTRY_COMPARE(example.window()->contentItem()->size(), QSizeF(1200, 900));
    auto *vehicle = example.item("vehicle");
    QObject *steering = example.named("steering");
    QVERIFY(vehicle && steering);

    // Behind the vehicle, which faces up and to the right: it reverses.
    const QPointF target(90, 530);
    QTest::mouseClick(example.window(), Qt::LeftButton, Qt::NoModifier, example.inWindow(target));
    // The click is rounded to whole window pixels, so the point may come back a fraction of a unit
    // off.
    QVERIFY(QLineF(steering->property("targetPoint").toPointF(), target).length() < 1);
    QTRY_COMPARE(steering->property("outputYAxis").toDouble(), -1.0);
    // Resizes in mid-drive, before the target is reached: the target is held in scene units, so a
    // new scale must not shift it.
    QTRY_VERIFY_WITH_TIMEOUT(steering->property("distanceToTarget").toDouble() < 180, 10000);
    example.window()->resize(800, 600);
    QTRY_COMPARE(example.window()->contentItem()->size(), QSizeF(800, 600));
    QTRY_VERIFY_WITH_TIMEOUT(example.window()->property("reached").toBool(), 15000);
    QVERIFY(QLineF(vehicle->position(), target).length() < 20);
    QCOMPARE(steering->property("outputYAxis").toDouble(), 0.0);

    // Backwards off: a target behind is driven to forwards.
    example.click("backwardSwitch");
    QCOMPARE(steering->property("allowSteerBackward").toBool(), false);
    // Rotation is in degrees, clockwise on screen, with 0 facing right. At -90 the facing vector
    // is (0, -1), so the point behind lies 200 units further down.
    const qreal radians = vehicle->rotation() * M_PI / 180;
    const QPointF behind = vehicle->position() - QPointF(std::cos(radians), std::sin(radians)) * 200;
    QTest::mouseClick(example.window(), Qt::LeftButton, Qt::NoModifier, example.inWindow(behind));
    // The flag is still true from the first drive. Waiting for it to drop keeps the final wait
    // from passing before the vehicle has set off.
    QTRY_VERIFY(!example.window()->property("reached").toBool());
    QTRY_COMPARE(steering->property("outputYAxis").toDouble(), 1.0);
    QTRY_VERIFY_WITH_TIMEOUT(example.window()->property("reached").toBool(), 20000);
    const QStringList warnings = log->warnings();
    log.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void tst_MovementExamples::dialogueTypesPausesAndSkips()
{
    Example example(QStringLiteral("TypeWriterDialogue"));
    auto log = std::make_unique<MessageLog>();
    QVERIFY(example.load());
    QVERIFY(QTest::qWaitForWindowExposed(example.window()));
    QObject *typeWriter = example.named("typeWriter");
    QObject *text = example.named("dialogueText");
    QVERIFY(typeWriter && text);
    // Reads the property anew on each call, so the QTRY macros see the text grow.
    const auto shown = [&] { return text->property("text").toString(); };
    const QString firstLine = typeWriter->property("textSource").toString();

    QTRY_VERIFY(shown().size() >= 3);
    QVERIFY(firstLine.startsWith(shown()));

    // Pause keeps what is typed; resume goes on from there.
    example.click("pauseButton");
    // No polling here: the click is handled before mouseClick() returns.
    QCOMPARE(typeWriter->property("running").toBool(), false);
    const QString paused = shown();
    example.click("pauseButton");
    QCOMPARE(typeWriter->property("running").toBool(), true);
    QTRY_VERIFY(shown().size() > paused.size());
    QVERIFY(shown().startsWith(paused));

    // Skip: the whole line; again: the next line, typed from its beginning.
    example.click("skipButton");
    QCOMPARE(shown(), firstLine);
    QCOMPARE(typeWriter->property("finished").toBool(), true);
    example.click("skipButton");
    const QString secondLine = typeWriter->property("textSource").toString();
    QVERIFY(secondLine != firstLine);
    // Read right after the click, when at most a few characters can have been typed; a line that
    // appeared whole would fail.
    QVERIFY(shown().size() < 3);
    // Thirty characters make the prefix check below meaningful, since an empty text is a prefix of
    // any line.
    QTRY_VERIFY(shown().size() >= 30);
    QVERIFY(secondLine.startsWith(shown()));

    // The keys do the same.
    example.key(QEvent::KeyPress, Qt::Key_P);
    QCOMPARE(typeWriter->property("running").toBool(), false);
    // Typing is paused at this point, so this also shows that a skip completes a paused line.
    example.key(QEvent::KeyPress, Qt::Key_Space);
    QCOMPARE(shown(), secondLine);
    const QStringList warnings = log->warnings();
    log.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

// The test class is declared in a source file, so its moc output has to be included here.
QTEST_MAIN(tst_MovementExamples)
#include "tst_movementexamples.moc"
