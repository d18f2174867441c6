/*
 * Drives the debug overlay with real key presses and mouse clicks, and checks the effect on a
 * sample running in its own window. One application, engine and host window serve all tests, while
 * open() loads a sample for each test and cleanup() unloads it. The tests find overlay controls by
 * name, click them, and then read the overlay's properties, the shared scheduler, the sample's
 * world or grabbed pixels. Since the scheduler outlives each sample, a pause or time scale left
 * behind would reach the next test. Most results arrive through the event loop, so they are polled
 * rather than read at once.
 */
#include "box2dbody.h"
#include "box2dworld.h"
#include "engineservices.h"
#include "launcherengine.h"
#include "messagelog.h"
#include "nbapplication.h"
#include "nimboscheduler.h"
#include "windowitems.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {

// The launcher's loader with the overlay over its sample, wired as in the
// launcher's window.
const char *const hostQml =
    "import QtQuick 2.5\n"
    "import QtQuick.Window 2.2\n"
    "import \"qrc:/qml\"\n"
    "Window {\n"
    "    property alias loader: loader\n"
    "    property alias overlay: overlay\n"
    "    visible: true; width: 160; height: 90\n"
    "    SampleLoader { id: loader; lastX: 350; lastY: 200 }\n"
    "    SampleDebugOverlay { id: overlay; sample: loader.item; sampleRootItem: loader.sampleRootItem }\n"
    "}\n";

// A world of its own with one box, stepped by hand: what one step of the
// sample's world must come to. Made while the game's clock stands.
const char *const referenceQml =
    "import QtQuick 2.15\n"
    "import Nimbo 2.0\n"
    "Item {\n"
    "    property alias world: world\n"
    "    property alias box: box\n"
    "    property alias body: body\n"
    "    World { id: world }\n"
    "    Item {\n"
    "        id: box; width: 10; height: 10\n"
    "        Body { id: body; world: world; target: box; bodyType: Body.Dynamic\n"
    "               Box { width: 10; height: 10; density: 1 } }\n"
    "    }\n"
    "}\n";

// Absorbs rounding when positions that were computed along different paths are compared.
const double tolerance = 1e-3; // pixels

} // namespace

// The sample window's debug overlay on real windows: F1 and the window's
// menu, the engine's pause and single step, the time scale, the physics
// debug drawing, and a sample without any world.
class tst_SampleDebugOverlay : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole class, whereas cleanup() runs after each test, including a failed
    // one.
    void initTestCase();
    void cleanup();

    void f1AndDebugMenuToggleOverlayAndCountsFindEverything();
    void entryJoinsSamplesOwnMenuBar();
    void pauseHoldsBodiesAndStepAdvancesOneWorldStep();
    void quarterTimeScaleCoversQuarterDistance();
    void physicsDebugDrawingIsDrawn();
    void closingSampleUndoesPauseAndTimeScale();
    void worksOnSampleWithoutWorld();

private:
    // Returns null unless the sample has loaded, is a window, and has become exposed and active.
    // Callers check this before going on.
    QQuickWindow *open(const char *folder);
    QQuickItem *overlayItem(const char *name) const;
    static void click(QQuickItem *item);
    // Expects the overlay to be hidden, because F1 toggles: on a visible overlay it would hide the
    // panel and the wait would fail.
    void showOverlay(QQuickWindow *sample);
    // Predicts where the item will be after one world step, without touching the sample's world.
    QPointF stepOnceInReference(QQuickItem *item, Box2DBody *body);

    // Destroyed after the engine declared below it, since members go in reverse order.
    std::unique_ptr<NBApplication> m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // These four pointers are not owned here. The host and the items inside it live as long as the
    // engine that loaded them, which is why no test may replace m_engine.
    QObject *m_host = nullptr;
    QObject *m_loader = nullptr;
    QQuickItem *m_overlay = nullptr;
    NimboScheduler *m_scheduler = nullptr;
};

void tst_SampleDebugOverlay::initTestCase()
{
    m_application = std::make_unique<NBApplication>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    prepareLauncherEngine(m_engine.get());
    m_application->initialize(m_engine.get());
    m_engine->loadData(hostQml, QUrl(QStringLiteral("qrc:/tst_sampledebugoverlay/Host.qml")));
    // The list of root objects stays empty if the host's QML fails to load, and first() needs at
    // least one entry.
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_host = m_engine->rootObjects().first();
    m_loader = m_host->property("loader").value<QObject *>();
    m_overlay = m_host->property("overlay").value<QQuickItem *>();
    m_scheduler = NimboScheduler::of(m_host, "tst_SampleDebugOverlay");
    QVERIFY(m_loader && m_overlay && m_scheduler);
}

void tst_SampleDebugOverlay::cleanup()
{
    // An empty source closes the sample. The wait that follows keeps the next open() from
    // mistaking the old window for the new one.
    QMetaObject::invokeMethod(m_loader, "open", Q_ARG(QVariant, QString()));
    QTRY_VERIFY(!m_loader->property("item").value<QObject *>());
}

QQuickWindow *tst_SampleDebugOverlay::open(const char *folder)
{
    // The folder name picks the sample: "physics" leads to overlay/physics/Main.qml below the test
    // data.
    const QUrl main = QUrl::fromLocalFile(QStringLiteral(NIMBO_TEST_DATA_DIR "/overlay/%1/Main.qml")
                                              .arg(QLatin1String(folder)));
    QMetaObject::invokeMethod(m_loader, "open", Q_ARG(QVariant, main));
    if (!QTest::qWaitFor([this] { return m_loader->property("item").value<QObject *>() != nullptr; }, 10000))
        return nullptr;
    // The cast yields null when the sample's root is some other object than a window, which the
    // next check catches.
    auto *window = m_loader->property("item").value<QQuickWindow *>();
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    // Shortcuts such as F1 are matched for the active window, so a window that is merely visible
    // is not enough.
    window->requestActivate();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

QQuickItem *tst_SampleDebugOverlay::overlayItem(const char *name) const
{
    return findItem(m_overlay, QLatin1String(name));
}

void tst_SampleDebugOverlay::click(QQuickItem *item)
{
    // A failure here marks the test as failed but returns only from this helper, so the calling
    // test still carries on with its next statement.
    QVERIFY(item && item->isVisible());
    // The event goes to the window the item is in at that moment, which need not be the host
    // window that declares the overlay.
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centreInWindow(item));
}

void tst_SampleDebugOverlay::showOverlay(QQuickWindow *sample)
{
    QTest::keyClick(sample, Qt::Key_F1);
    QTRY_VERIFY(overlayItem("debugOverlayPanel")->isVisible());
}

QPointF tst_SampleDebugOverlay::stepOnceInReference(QQuickItem *item, Box2DBody *body)
{
    QQmlComponent component(m_engine.get());
    component.setData(referenceQml, QUrl());
    std::unique_ptr<QObject> reference(component.create());
    // Every comparison with NaN is false, so a reference that could not be built fails the
    // caller's tolerance checks instead of passing as position 0.
    if (!reference)
        return QPointF(qQNaN(), qQNaN());
    auto *box = reference->property("box").value<QQuickItem *>();
    auto *referenceBody = reference->property("body").value<Box2DBody *>();
    auto *world = reference->property("world").value<Box2DWorld *>();
    // Position, gravity scale and linear velocity are all that is carried over. Rotation, contacts
    // and other bodies are not, so the prediction holds for a body that falls freely and touches
    // nothing.
    box->setPosition(item->position());
    referenceBody->setGravityScale(body->gravityScale());
    referenceBody->setLinearVelocity(body->linearVelocity());
    // Uses the time step of the sample's world, since a different step length would move the box
    // by a different distance.
    world->step(body->world()->timeStep());
    return box->position();
}

void tst_SampleDebugOverlay::f1AndDebugMenuToggleOverlayAndCountsFindEverything()
{
    QQuickWindow *sample = open("physics");
    QVERIFY(sample);
    QVERIFY(!overlayItem("debugOverlayPanel")->isVisible());

    // A publish build's sample window has no menu bar; the overlay's tab
    // holds the entry, and the window gets none that would take Escape.
    QVERIFY(!sample->property("menuBar").value<QObject *>());
    QObject *menu = m_overlay->findChild<QObject *>(QStringLiteral("debugMenu"));
    QVERIFY(menu);
    // The menu's entries are a QML list property, which C++ reads through a list reference.
    QObject *entry = QQmlListReference(menu, "items").at(0);
    QVERIFY(entry);
    QCOMPARE(entry->property("text").toString(), QStringLiteral("Debug Overlay"));
    QCOMPARE(entry->property("shortcut").toString(), QStringLiteral("F1"));
    click(overlayItem("debugMenuTab"));
    QTRY_VERIFY(menu->property("__popupVisible").toBool());
    // Escape closes the menu's popup window, which may be gone before the
    // key's release.
    QTRY_VERIFY(QGuiApplication::focusWindow() && QGuiApplication::focusWindow() != sample);
    QPointer<QWindow> popup = QGuiApplication::focusWindow();
    QTest::keyPress(popup, Qt::Key_Escape);
    if (popup)
        QTest::keyRelease(popup, Qt::Key_Escape);
    QTRY_VERIFY(!menu->property("__popupVisible").toBool());
    // The sample has to be the focus window again before F1 can reach its shortcut.
    QTRY_COMPARE(QGuiApplication::focusWindow(), sample);

    showOverlay(sample);
    QVERIFY(entry->property("checked").toBool());
    // The floor, two falling boxes and three crates of a repeater.
    QObject *inspector = m_overlay->property("inspector").value<QObject *>();
    // 1 + 2 + 3 = 6, so bodies that the repeater creates must be found along with the declared
    // ones.
    QTRY_COMPARE(inspector->property("bodyCount").toInt(), 6);
    QCOMPARE(inspector->property("worlds").toList().size(), 1);
    // Only a lower bound, as items without a body count too.
    QVERIFY(inspector->property("itemCount").toInt() >= 6);
    QTRY_VERIFY(overlayItem("debugOverlayFrameRate")->property("text").toString().contains(QLatin1String(" fps")));
    // The graph draws the frames of the last seconds in the launcher's green.
    QQuickItem *graph = overlayItem("debugOverlayGraph");
    const QRect graphArea = graph->mapRectToScene(QRectF(0, 0, graph->width(), graph->height())).toRect();
    // The lambda grabs a new picture on every poll, because the graph needs some frames before it
    // has anything to show.
    QTRY_VERIFY([&] {
        const QImage picture = sample->grabWindow().copy(graphArea);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // Low blue is what tells the line from bright neutral pixels: (100, 200, 40)
                // passes, while white has enough green but fails on blue.
                if (pixel.green() > 150 && pixel.blue() < 80)
                    return true;
            }
        }
        return false;
    }());

    // Triggering the entry must act like the key: it hides the panel here, and F1 then shows and
    // hides it again. The check mark has to follow in both cases.
    QMetaObject::invokeMethod(entry, "trigger");
    QTRY_VERIFY(!overlayItem("debugOverlayPanel")->isVisible());
    showOverlay(sample);
    QTest::keyClick(sample, Qt::Key_F1);
    QTRY_VERIFY(!overlayItem("debugOverlayPanel")->isVisible());
    QVERIFY(!entry->property("checked").toBool());
}

void tst_SampleDebugOverlay::entryJoinsSamplesOwnMenuBar()
{
    QQuickWindow *sample = open("menubar");
    QVERIFY(sample);
    QObject *menu = QQmlListReference(sample->property("menuBar").value<QObject *>(), "menus").at(0);
    QVERIFY(menu);
    const QQmlListReference items(menu, "items");
    // Two entries with the overlay's at index 1 mean that it was added behind the sample's own
    // entry.
    QCOMPARE(items.count(), 2);
    QObject *entry = items.at(1);
    QCOMPARE(entry->property("text").toString(), QStringLiteral("Debug Overlay"));
    QCOMPARE(entry->property("shortcut").toString(), QStringLiteral("F1"));
    // The tab and its entry step aside, so F1 belongs to one entry only.
    QVERIFY(!overlayItem("debugMenuTab")->isVisible());
    QObject *tabMenu = m_overlay->findChild<QObject *>(QStringLiteral("debugMenu"));
    // Qt treats a key sequence held by two enabled shortcuts as ambiguous and triggers neither
    // normally, so the hidden tab's entry must give its shortcut up.
    QCOMPARE(QQmlListReference(tabMenu, "items").at(0)->property("shortcut").toString(), QString());

    showOverlay(sample);
    QVERIFY(entry->property("checked").toBool());
    QTest::keyClick(sample, Qt::Key_F1);
    QTRY_VERIFY(!overlayItem("debugOverlayPanel")->isVisible());
}

void tst_SampleDebugOverlay::pauseHoldsBodiesAndStepAdvancesOneWorldStep()
{
    QQuickWindow *sample = open("physics");
    QVERIFY(sample);
    showOverlay(sample);
    auto *freeFall = sample->property("freeFall").value<QQuickItem *>();
    auto *steadyFall = sample->property("steadyFall").value<QQuickItem *>();
    // Waiting for movement also gives the body some speed, so the step predicted below depends on
    // the copied velocity and not on gravity alone.
    QTRY_VERIFY(freeFall->y() > 5); // the game runs

    click(overlayItem("debugOverlayPause"));
    QTRY_VERIFY(m_overlay->property("paused").toBool());
    QCOMPARE(overlayItem("debugOverlayPause")->property("text").toString(), QStringLiteral("Resume"));
    const QPointF heldFree = freeFall->position();
    const QPointF heldSteady = steadyFall->position();
    // The overlay goes on drawing frames; the game does not move in them.
    QSignalSpy frames(sample, &QQuickWindow::frameSwapped);
    // Three swapped frames give the game a chance to move if the pause did not hold.
    QTRY_VERIFY(frames.count() >= 3);
    QCOMPARE(freeFall->position(), heldFree);
    QCOMPARE(steadyFall->position(), heldSteady);

    auto *world = sample->property("world").value<Box2DWorld *>();
    // Both predictions must be made before the click, while the bodies still have the state that
    // the step starts from.
    const QPointF expectedFree = stepOnceInReference(freeFall, freeFall->property("body").value<Box2DBody *>());
    const QPointF expectedSteady = stepOnceInReference(steadyFall, steadyFall->property("body").value<Box2DBody *>());
    // Listens to the sample's world only, so the steps made in the reference worlds are not
    // counted.
    QSignalSpy stepped(world, &Box2DWorld::stepped);
    click(overlayItem("debugOverlayStep"));
    QTRY_COMPARE(stepped.count(), 1);
    // Guards against a pass in which neither the sample nor the reference has moved.
    QVERIFY(freeFall->y() > heldFree.y());
    QVERIFY(qAbs(freeFall->x() - expectedFree.x()) < tolerance);
    QVERIFY2(qAbs(freeFall->y() - expectedFree.y()) < tolerance,
             qPrintable(QStringLiteral("%1 instead of %2").arg(freeFall->y()).arg(expectedFree.y())));
    QVERIFY(qAbs(steadyFall->y() - expectedSteady.y()) < tolerance);
    // One step, and still paused after it.
    frames.clear();
    QTRY_VERIFY(frames.count() >= 3);
    QCOMPARE(stepped.count(), 1);

    click(overlayItem("debugOverlayPause"));
    QTRY_VERIFY(!m_overlay->property("paused").toBool());
    // One step came from the button, so more than three means that at least three more were made
    // after resuming.
    QTRY_VERIFY(stepped.count() > 3);
}

void tst_SampleDebugOverlay::quarterTimeScaleCoversQuarterDistance()
{
    QQuickWindow *sample = open("physics");
    QVERIFY(sample);
    showOverlay(sample);
    // The clock stands, so both speeds get the very same frames.
    click(overlayItem("debugOverlayPause"));
    QTRY_VERIFY(m_overlay->property("paused").toBool());
    auto *steadyFall = sample->property("steadyFall").value<QQuickItem *>();
    // Feeds the scheduler 30 frames by hand: ten of 0.017 and twenty of 0.016 seconds, 0.49
    // seconds in all. At 120 pixels a second that is about 58.8 pixels. The runs follow one
    // another along the same fall, so their distances compare only because this body keeps a
    // constant speed.
    const auto distanceOverFrames = [&] {
        const qreal start = steadyFall->y();
        for (int frame = 0; frame < 30; ++frame)
            m_scheduler->update(frame % 3 ? 0.016 : 0.017);
        return steadyFall->y() - start;
    };

    const qreal fullSpeed = distanceOverFrames();
    click(overlayItem("debugOverlayTimeScale0.25"));
    QTRY_COMPARE(m_scheduler->timeScale(), 0.25);
    QVERIFY(overlayItem("debugOverlayTimeScale0.25")->property("checked").toBool());
    // About 58.8 / 4 = 14.7 pixels are expected from the same 30 frames.
    const qreal quarterSpeed = distanceOverFrames();

    QVERIFY(fullSpeed > 50); // 120 pixels a second for half a second
    QVERIFY2(qAbs(quarterSpeed - fullSpeed / 4) < tolerance,
             qPrintable(QStringLiteral("%1 at 0.25x, %2 at 1x").arg(quarterSpeed).arg(fullSpeed)));

    click(overlayItem("debugOverlayTimeScale4"));
    QTRY_COMPARE(m_scheduler->timeScale(), 4.0);
    // The distance is four times as long, about 235 pixels, so the permitted error grows with it.
    QVERIFY(qAbs(distanceOverFrames() - fullSpeed * 4) < tolerance * 4);
}

void tst_SampleDebugOverlay::physicsDebugDrawingIsDrawn()
{
    QQuickWindow *sample = open("physics");
    QVERIFY(sample);
    showOverlay(sample);
    // With the game held, a change at the sampled pixel comes from the drawing switch and not from
    // a passing box.
    click(overlayItem("debugOverlayPause"));
    QTRY_VERIFY(m_overlay->property("paused").toBool());
    // The middle of the hidden floor, wherever the window puts the world.
    auto *world = sample->property("world").value<QQuickItem *>();
    // The world is itself an item, so its coordinates can be mapped to the window even if the
    // sample offsets or scales it.
    const QPoint floor = world->mapToScene(QPointF(300, 420)).toPoint();
    const auto floorPixel = [&] {
        // A grabbed picture is measured in device pixels: at a ratio of 2 the point (300, 420) is
        // pixel (600, 840).
        return sample->grabWindow().pixelColor(floor * sample->devicePixelRatio());
    };
    // Fixes the starting colour, without which the green found later would prove nothing.
    QCOMPARE(floorPixel(), QColor(Qt::black));

    click(overlayItem("debugOverlayDebugDraw"));
    // A static body's shape, in Box2D's green at half opacity.
    QTRY_VERIFY(floorPixel().green() > 80);
    const QColor drawn = floorPixel();
    // Brightness alone is not enough: grey (90, 90, 90) would pass the wait above but has no lead
    // in green.
    QVERIFY2(drawn.green() > drawn.red() + 30 && drawn.green() > drawn.blue() + 30, qPrintable(drawn.name()));
    // One view per world, kept while the overlay looks again for new worlds.
    const auto debugView = [this] {
        return findItem(m_overlay, [](QQuickItem *item) { return item->inherits("Box2DDebugDraw"); });
    };
    // The guarded pointer turns null if the view is destroyed, so a view that was replaced cannot
    // compare equal below.
    QPointer<QQuickItem> view = debugView();
    QVERIFY(view);
    // The inspector is known here only as a QObject, so its signal is named by text.
    QSignalSpy inspected(m_overlay->property("inspector").value<QObject *>(), SIGNAL(inspected()));
    // Two rounds of inspection give the overlay the opportunity to rebuild its view if it were
    // going to.
    QTRY_VERIFY(inspected.count() >= 2);
    QCOMPARE(debugView(), view.data());

    click(overlayItem("debugOverlayDebugDraw"));
    QTRY_COMPARE(floorPixel(), QColor(Qt::black));
}

void tst_SampleDebugOverlay::closingSampleUndoesPauseAndTimeScale()
{
    QQuickWindow *sample = open("physics");
    QVERIFY(sample);
    showOverlay(sample);
    click(overlayItem("debugOverlayTimeScale0.5"));
    click(overlayItem("debugOverlayPause"));
    QTRY_VERIFY(m_overlay->property("paused").toBool());
    QCOMPARE(m_scheduler->timeScale(), 0.5);

    // Called by hand to close the sample in mid-test. QTest calls it again at the end, for the
    // sample opened below.
    cleanup();
    // The next sample runs at full speed from its first frame.
    QCOMPARE(m_scheduler->timeScale(), 1.0);
    // The engine keeps its own pause flag apart from the overlay's property, so both are checked:
    // this one now, the overlay's after the next sample has opened.
    QCOMPARE(EngineServices::find(m_host, "system")->property("gamePaused").toBool(), false);
    sample = open("physics");
    QVERIFY(sample);
    QVERIFY(!m_overlay->property("paused").toBool());
    QVERIFY(!overlayItem("debugOverlayPanel")->isVisible());
    auto *freeFall = sample->property("freeFall").value<QQuickItem *>();
    // Actual movement confirms that the flags read above match what the game does.
    QTRY_VERIFY(freeFall->y() > 5);
}

void tst_SampleDebugOverlay::worksOnSampleWithoutWorld()
{
    // Created before the sample opens, so warnings from loading it are part of the check at the
    // end.
    MessageLog log;
    QQuickWindow *sample = open("noworld");
    QVERIFY(sample);
    showOverlay(sample);
    QObject *inspector = m_overlay->property("inspector").value<QObject *>();
    QTRY_VERIFY(inspector->property("itemCount").toInt() >= 5);
    QCOMPARE(inspector->property("bodyCount").toInt(), 0);
    QCOMPARE(inspector->property("worlds").toList().size(), 0);
    // Taken as the baseline, so the next check does not depend on how many other items the sample
    // has.
    const int items = inspector->property("itemCount").toInt();
    // Raising the model to 8 has to add three items, which means that five tiles were there
    // before: 8 - 5 = 3. The inspector must notice items created after its first look.
    sample->property("tiles").value<QObject *>()->setProperty("model", 8);
    QTRY_COMPARE(inspector->property("itemCount").toInt(), items + 3);

    // Pause and debug drawing are each clicked twice, so both end switched off. Step comes while
    // the game is paused and has no world to advance. The time scale is clicked once and therefore
    // stays at 2.
    for (const char *button : {"debugOverlayPause", "debugOverlayStep", "debugOverlayTimeScale2",
                               "debugOverlayDebugDraw", "debugOverlayDebugDraw", "debugOverlayPause"})
        click(overlayItem(button));
    QTRY_VERIFY(!m_overlay->property("paused").toBool());
    QCOMPARE(m_scheduler->timeScale(), 2.0);
    QCOMPARE(log.warnings(), QStringList());
}

QTEST_MAIN(tst_SampleDebugOverlay)
#include "tst_sampledebugoverlay.moc"
