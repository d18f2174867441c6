/*
 * Checks the debug view by the pixels it puts in a real window and by how often it repaints. Each
 * test row gets a new window, and render() steps the world once and then grabs the image, so a
 * test sets its flags or properties first and looks at pixels afterwards. Pixels are tested by
 * colour class over small areas instead of against stored images. The repaint count comes from a
 * subclass of the view that the QML scene creates in its place.
 */
#include "physicstest.h"

#include "box2ddebugdraw.h"

#include <QQuickWindow>
#include <QScopedPointer>
#include <functional>

// Counts its repaints, to see which steps ask for one.
class CountingDebugDraw : public Box2DDebugDraw
{
    Q_OBJECT

public:
    // The scene graph calls updatePaintNode() while the GUI thread is blocked, so a plain int is
    // enough even with a separate render thread.
    int paints = 0;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override
    {
        ++paints;
        return Box2DDebugDraw::updatePaintNode(oldNode, data);
    }
};

// The debug view as it appears on screen: a black window, two dynamic boxes
// 40 pixels wide at (100, 100) and (240, 100), a distance joint between their
// centres, and the view over the whole world.
class tst_Box2DDebugDraw : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void drawsShapesWhereBodiesAre();
    void flagsSelectWhatIsDrawn_data();
    void flagsSelectWhatIsDrawn();
    void followsTheSimulation();
    void hiddenViewDoesNotRepaint_data();
    void hiddenViewDoesNotRepaint();

private:
    // The step comes first because a step is what can ask the view for a repaint; grabbing then
    // renders the window with the result.
    QImage render()
    {
        m_world->step(1.0f / 60.0f);
        return m_window->grabWindow();
    }
    // Looked up anew on each call, since init() replaces the window and the view with it.
    CountingDebugDraw *view() { return findNamed<CountingDebugDraw>(m_window.data(), "view"); }

    TestEngine m_physics;
    // Owns the window and the scene in it. m_world points into that scene, so it may be used only
    // between init() and cleanup().
    QScopedPointer<QQuickWindow> m_window;
    Box2DWorld *m_world = nullptr;
};

using PixelTest = std::function<bool(QRgb)>;

// Whether any pixel of `area` passes `test`.
static bool anyPixel(const QImage &image, const QRect &area, const PixelTest &test)
{
    // QRect's bottom() and right() are the last row and column inside it, hence <=. QRect(180,
    // 118, 20, 5) covers x = 180 to 199 and y = 118 to 122. The area must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

// The mask drops the alpha byte, so opaque black counts as black.
static bool isBlack(QRgb pixel) { return (pixel & 0xffffff) == 0; }
static bool isLit(QRgb pixel) { return !isBlack(pixel); }
// The limits leave room for blended edges: red 20, green 30, blue 230 still passes as blue.
static bool isBlue(QRgb pixel) { return qBlue(pixel) > 200 && qRed(pixel) < 50 && qGreen(pixel) < 50; }
// Box2D draws bounding boxes in magenta.
static bool isMagenta(QRgb pixel) { return qRed(pixel) > 200 && qBlue(pixel) > 200 && qGreen(pixel) < 100; }

void tst_Box2DDebugDraw::initTestCase()
{
    // Has to run before init(), whose QML imports this module. Qt Test calls initTestCase() once,
    // ahead of the first init().
    qmlRegisterType<CountingDebugDraw>("DebugDrawTest", 1, 0, "CountingDebugDraw");
}

// Runs before every test row. With no gravity and running off, the boxes keep their places through
// the step in render(), so fixed pixel positions can be checked.
void tst_Box2DDebugDraw::init()
{
    QQmlComponent component(m_physics.engine());
    component.setData(
        "import QtQuick 2.15\nimport QtQuick.Window 2.15\nimport Nimbo 2.0\nimport DebugDrawTest 1.0\n"
        "Window { width: 400; height: 300; color: 'black'; visible: true\n"
        "  World { id: world; objectName: 'world'; running: false; gravity: Qt.point(0, 0)\n"
        "    Item { id: i1; x: 100; y: 100; width: 40; height: 40\n"
        "      Body { id: b1; objectName: 'b1'; target: i1; bodyType: Body.Dynamic\n"
        "        Box { width: 40; height: 40; density: 1 } } }\n"
        "    Item { id: i2; x: 240; y: 100; width: 40; height: 40\n"
        "      Body { id: b2; target: i2; bodyType: Body.Dynamic\n"
        "        Box { width: 40; height: 40; density: 1 } } }\n"
        "    DistanceJoint { bodyA: b1; bodyB: b2 }\n"
        "  }\n"
        "  CountingDebugDraw { objectName: 'view'; world: world; anchors.fill: parent }\n"
        "}",
        QUrl("qrc:/debugdraw.qml"));
    // If the QML fails to load, the pointer is null and the next check prints the component's
    // errors.
    m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY2(m_window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    m_world = findNamed<Box2DWorld>(m_window.data(), "world");
}

void tst_Box2DDebugDraw::cleanup()
{
    // Takes the world and the view along, so flags, speeds and paint counts do not carry over to
    // the next row.
    m_window.reset();
}

void tst_Box2DDebugDraw::drawsShapesWhereBodiesAre()
{
    view()->setFlags(Box2DDebugDraw::Shape);
    const QImage image = render();
    // Filled inside, and its edges where the items are.
    QVERIFY(isLit(image.pixel(120, 120)));
    QVERIFY(isLit(image.pixel(260, 120)));
    // The first box covers x = 100 to 140. Pixels 101 and 138 lie just inside its edges, 97 and
    // 143 three pixels outside. The pixel at 190, halfway between the boxes, stays black because
    // the joint is not among the flags.
    QVERIFY(isLit(image.pixel(101, 120)));
    QVERIFY(isLit(image.pixel(138, 120)));
    QVERIFY(isBlack(image.pixel(97, 120)));
    QVERIFY(isBlack(image.pixel(143, 120)));
    QVERIFY(isBlack(image.pixel(120, 97)));
    QVERIFY(isBlack(image.pixel(120, 143)));
    QVERIFY(isBlack(image.pixel(190, 120)));
}

void tst_Box2DDebugDraw::flagsSelectWhatIsDrawn_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("joint");
    QTest::addColumn<bool>("boundingBox");
    QTest::addColumn<bool>("centreOfMass");

    QTest::newRow("everything") << int(Box2DDebugDraw::Everything) << true << true << true;
    QTest::newRow("shapes and joints")
        << int(Box2DDebugDraw::Shape | Box2DDebugDraw::Joint) << true << false << false;
    QTest::newRow("shapes") << int(Box2DDebugDraw::Shape) << false << false << false;
}

// Each kind of drawing is looked for in a strip where the other kinds leave no matching colour,
// and it must be missing when its flag is off as well as present when it is on.
void tst_Box2DDebugDraw::flagsSelectWhatIsDrawn()
{
    QFETCH(int, flags);
    QFETCH(bool, joint);
    QFETCH(bool, boundingBox);
    QFETCH(bool, centreOfMass);
    view()->setFlags(flags);
    const QImage image = render();
    // The joint runs between the centres, at y = 120.
    QCOMPARE(anyPixel(image, QRect(180, 118, 20, 5), isLit), joint);
    // Box2D's bounding boxes are 0.1 m (3.2 pixels) fatter than the shape.
    QCOMPARE(anyPixel(image, QRect(94, 110, 5, 20), isMagenta), boundingBox);
    // The x axis of the centre-of-mass frame, 0.5 m = 16 pixels long.
    QCOMPARE(anyPixel(image, QRect(124, 118, 8, 5), isBlue), centreOfMass);
    // The axis starts at the centre, x = 120, and ends at 136. The strip from 139 to 142 must have
    // no blue, which checks the axis's length and not just that it is there.
    if (centreOfMass)
        QVERIFY(!anyPixel(image, QRect(139, 118, 4, 5), isBlue));
}

void tst_Box2DDebugDraw::followsTheSimulation()
{
    view()->setFlags(Box2DDebugDraw::Shape);
    findNamed<Box2DBody>(m_window.data(), "b1")->setLinearVelocity(QPointF(0, 600));
    // Nine steps here; the tenth is the one in render().
    for (int i = 0; i < 9; ++i)
        m_world->step(1.0f / 60.0f);
    // 10 steps at 600 pixels per second move the box 100 pixels down.
    const QImage image = render();
    // The old centre must have gone black too, so a view that kept its first frame would fail.
    QVERIFY(isBlack(image.pixel(120, 120)));
    QVERIFY(isLit(image.pixel(120, 220)));
}

void tst_Box2DDebugDraw::hiddenViewDoesNotRepaint_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("hidden");
    QTest::addColumn<QVariant>("shown");

    QTest::newRow("invisible") << QByteArray("visible") << QVariant(false) << QVariant(true);
    // Half opacity serves as the shown state, so a view that is only partly transparent still has
    // to repaint.
    QTest::newRow("transparent") << QByteArray("opacity") << QVariant(0.0) << QVariant(0.5);
}

void tst_Box2DDebugDraw::hiddenViewDoesNotRepaint()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, hidden);
    QFETCH(QVariant, shown);
    render();
    const int paints = view()->paints;
    // Without this, a view that never painted at all would pass the comparison below.
    QVERIFY(paints > 0);
    view()->setProperty(property, hidden);
    // Each render steps the world and grabs the window, so a hidden view has two chances to
    // repaint when it should not.
    render();
    render();
    QCOMPARE(view()->paints, paints);
    view()->setProperty(property, shown);
    render();
    QVERIFY(view()->paints > paints);
}

QTEST_MAIN(tst_Box2DDebugDraw)
#include "tst_box2ddebugdraw.moc"
