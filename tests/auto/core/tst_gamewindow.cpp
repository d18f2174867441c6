/*
 * Opens GameWindow windows from QML snippets, drives them with simulated keys, window states and
 * property changes, and reads the outcome through properties, meta-calls and signal spies. For
 * each test or row, init makes a new NBApplication and engine, create builds and activates the
 * window, and cleanup takes all three down in reverse order. main sets the screen density and the
 * render loop in the environment before the application object exists, and the unit tests rely on
 * that density.
 */
#include "nbapplication.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedPointer>
#include <QtTest>

// The game window as a real top-level window: global keys, units on a
// screen of known density, pause and resume with the window's state.
class tst_GameWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unitsOnA160DpiScreen();
    void escape_data();
    void escape();
    void backKeyGlobally_data();
    void backKeyGlobally();
    void pauseOnMinimiseResumeOnceOnRestore();
    void activeSceneGetsFocus();
    void sceneBackKeys_data();
    void sceneBackKeys();

private:
    QQuickWindow *create(const QByteArray &qml);

    // Declared in order of dependence, so that even implicit destruction takes the window first,
    // then the engine, then NBApplication.
    QScopedPointer<NBApplication> m_nimbo;
    QScopedPointer<QQmlEngine> m_engine;
    QScopedPointer<QQuickWindow> m_window;
};

void tst_GameWindow::init()
{
    m_nimbo.reset(new NBApplication);
    m_engine.reset(new QQmlEngine);
    m_nimbo->initialize(m_engine.data());
}

void tst_GameWindow::cleanup()
{
    // The window goes first because its bindings and handlers still run in the engine.
    m_window.reset();
    m_engine.reset();
    m_nimbo.reset();
}

// Returns null if the snippet doesn't compile or its root is no window, so callers check the
// result. m_window owns the window, and a second call within a test would delete the first one.
QQuickWindow *tst_GameWindow::create(const QByteArray &qml)
{
    QQmlComponent component(m_engine.data());
    component.setData("import QtQuick 2.5\nimport Nimbo 2.0\n" + qml, QUrl("qrc:/gamewindowtest.qml"));
    QObject *object = component.create();
    if (!object)
        qWarning() << component.errors();
    m_window.reset(qobject_cast<QQuickWindow *>(object));
    if (m_window) {
        // Key and focus tests depend on an active window. A window that stays inactive is just
        // warned about here, and the test goes on.
        m_window->requestActivate();
        if (!QTest::qWaitForWindowActive(m_window.data()))
            qWarning("window did not become active");
    }
    return m_window.data();
}

// Functions written in QML without type annotations take and return QVariant in the meta-object,
// so the argument and the result have to be passed as exactly that type.
static QVariant call(QObject *object, const char *function, const QVariant &argument)
{
    QVariant result;
    QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
    return result;
}

void tst_GameWindow::unitsOnA160DpiScreen()
{
    // Without a menu bar drawn into it, the game fills the whole window.
    QQuickWindow *window = create("GameWindow { menuBar: null }");
    QVERIFY(window);
    QCOMPARE(m_engine->rootContext()->contextProperty("screenDpi").toDouble(), 160.0);
    // At 160 dpi one dp is one pixel, so with all scales at 1 the number comes back unchanged.
    QCOMPARE(call(window, "dp", 10).toDouble(), 10.0);
    QCOMPARE(call(window, "sp", 12).toDouble(), 12.0);
    QCOMPARE(call(window, "dp", 0).toDouble(), 0.0);
    // Negative sizes are cut off at 0.
    QCOMPARE(call(window, "dp", -3).toDouble(), 0.0);
    // 320 pixels at 160 per inch are 2 inches.
    QCOMPARE(call(window, "pixelToInches", 320).toDouble(), 2.0);
    window->setProperty("dpScale", 1.5);
    window->setProperty("spScale", 2);
    // 10 * 1.5 = 15 for dp, and 10 * 2 = 20 for sp: each unit has a scale of its own.
    QCOMPARE(call(window, "dp", 10).toDouble(), 15.0);
    QCOMPARE(call(window, "sp", 10).toDouble(), 20.0);
    window->setProperty("uiScale", 2);
    // uiScale multiplies on top of dpScale: 10 * 1.5 * 2 = 30. physicalPixels leaves dpScale out:
    // 10 * 2 = 20.
    QCOMPARE(call(window, "dp", 10).toDouble(), 30.0);
    QCOMPARE(call(window, "physicalPixels", 10).toDouble(), 20.0);
    // 960 x 640 at 160 dpi: 6 by 4 inches, a tablet.
    QCOMPARE(window->property("widthInInches").toDouble(), 3.0);
    // A uiScale of 2 halved the width in inches, 960 / 160 / 2 = 3; back at 1 it is 6 again.
    window->setProperty("uiScale", 1);
    QCOMPARE(window->property("widthInInches").toDouble(), 6.0);
    QCOMPARE(window->property("heightInInches").toDouble(), 4.0);
    QVERIFY(window->property("tablet").toBool());
}

void tst_GameWindow::escape_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<bool>("quits");
    // How often keyPressedGlobally is expected: 0 where the menu bar gets the key before the
    // window's own handler.
    QTest::addColumn<int>("globalPresses");

    QTest::newRow("enabled") << QByteArray("GameWindow { menuBar: null }") << true << 1;
    QTest::newRow("disabled")
        << QByteArray("GameWindow { menuBar: null; shutdownAppWithEscapeKeyEnabled: false }") << false << 1;
    // The menu's Quit entry has Escape as its shortcut, which comes first.
    QTest::newRow("enabled, default menu bar") << QByteArray("GameWindow {}") << true << 0;
    // A menu bar the window draws itself takes every Escape that nothing else took.
    QTest::newRow("disabled, default menu bar")
        << QByteArray("GameWindow { shutdownAppWithEscapeKeyEnabled: false }") << false << 0;
}

void tst_GameWindow::escape()
{
    QFETCH(QByteArray, qml);
    QFETCH(bool, quits);
    QFETCH(int, globalPresses);

    QQuickWindow *window = create(qml);
    QVERIFY(window);
    // Qt.quit() in QML arrives as this signal of the engine, so quitting can be counted.
    QSignalSpy quitSpy(m_engine.data(), &QQmlEngine::quit);
    // A signal declared in QML has no C++ member to point to, so the spy needs the string form,
    // with QVariant for the untyped parameter.
    QSignalSpy keySpy(window, SIGNAL(keyPressedGlobally(QVariant)));
    // Expected just where the window's own handler quits; with the default menu bar, quitting
    // takes the way through the menu.
    if (quits && globalPresses)
        QTest::ignoreMessage(QtDebugMsg, "GameWindow: Escape pressed, quit application");
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(quitSpy.count(), quits ? 1 : 0);
    QCOMPARE(keySpy.count(), globalPresses);
}

void tst_GameWindow::backKeyGlobally_data()
{
    QTest::addColumn<bool>("autoAccept");
    QTest::newRow("left to the game") << false;
    QTest::newRow("accepted globally") << true;
}

void tst_GameWindow::backKeyGlobally()
{
    QFETCH(bool, autoAccept);
    // The snippet logs both signals into one list, which shows their order as well as the accepted
    // flag at the moment each one arrives.
    QQuickWindow *window = create(
        "GameWindow { property var seen: []\n"
        "  onKeyPressedGlobally: seen.push([event.key, event.accepted])\n"
        "  gameWindow.onBackButtonPressedGlobally: seen.push(['back', event.accepted]) }");
    QVERIFY(window);
    window->setProperty("backButtonAutoAcceptGlobally", autoAccept);
    QSignalSpy backSpy(window, SIGNAL(backButtonPressedGlobally()));
    QTest::keyClick(window, Qt::Key_Back);
    QTest::keyClick(window, Qt::Key_A);
    QCOMPARE(backSpy.count(), 1);
    const QVariantList seen = window->property("seen").toList();
    // Two keys give three entries, because Back raises both the back signal and the general one.
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.at(0).toList(), (QVariantList{"back", false}));
    // The back signal still saw the event unaccepted in both rows. Automatic acceptance therefore
    // happens between the two signals, and a handler of the general one already sees it.
    QCOMPARE(seen.at(1).toList(), (QVariantList{int(Qt::Key_Back), autoAccept}));
    QCOMPARE(seen.at(2).toList(), (QVariantList{int(Qt::Key_A), false}));
}

void tst_GameWindow::pauseOnMinimiseResumeOnceOnRestore()
{
    QQuickWindow *window = create("GameWindow {}");
    QVERIFY(window);
    QSignalSpy pausedSpy(window, SIGNAL(applicationPaused()));
    QSignalSpy resumedSpy(window, SIGNAL(applicationResumed()));
    QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
    QCOMPARE(resumedSpy.count(), 0); // not at first start

    window->showMinimized();
    QCOMPARE(window->visibility(), QWindow::Minimized);
    // No window manager runs here to iconify the window; do what it would, unmap it.
    window->hide();
    // The application state changes through the event loop, so this waits for it; the pause count
    // is read once the change has arrived.
    QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
    QCOMPARE(pausedSpy.count(), 1);
    QCOMPARE(window->property("gameWindow").value<QObject *>()->property("wasPausedBefore").toBool(), true);

    window->showNormal();
    window->requestActivate();
    QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
    // Minimising and restoring make one pause and one resume, although the window changed its
    // state in several steps.
    QCOMPARE(resumedSpy.count(), 1);
    QCOMPARE(pausedSpy.count(), 1);
}

void tst_GameWindow::activeSceneGetsFocus()
{
    QQuickWindow *window = create(
        "GameWindow { Scene { objectName: 'first' } Scene { id: second; objectName: 'second' }\n"
        "  activeScene: second }");
    QVERIFY(window);
    auto *first = window->findChild<QQuickItem *>("first");
    auto *second = window->findChild<QQuickItem *>("second");
    // The scene named in the snippet gets the focus without a click or a call from here.
    QTRY_COMPARE(window->activeFocusItem(), second);
    // Without an id of that name, a scene finds the window's own gameWindow item.
    QCOMPARE(second->property("sceneGameWindow").value<QObject *>(),
             window->property("gameWindow").value<QObject *>());

    // The property holds an object, so the item goes in as a QObject pointer. The focus is
    // compared right away: it moves during the assignment.
    window->setProperty("activeScene", QVariant::fromValue<QObject *>(first));
    QCOMPARE(window->activeFocusItem(), first);
    // With forcing off, a new active scene leaves the focus where it was, on the first scene.
    window->property("gameWindow").value<QObject *>()->setProperty("activeSceneFocusForcingEnabled", false);
    window->setProperty("activeScene", QVariant::fromValue<QObject *>(second));
    QCOMPARE(window->activeFocusItem(), first);
}

void tst_GameWindow::sceneBackKeys_data()
{
    QTest::addColumn<int>("key");
    // Decides about Backspace, while autoAccept decides about Back. The rows for Back set
    // simulation to the opposite of the result, which shows that it has no say there.
    QTest::addColumn<bool>("simulation");
    QTest::addColumn<bool>("autoAccept");
    QTest::addColumn<bool>("handled");

    QTest::newRow("backspace") << int(Qt::Key_Backspace) << true << true << true;
    QTest::newRow("backspace without simulation") << int(Qt::Key_Backspace) << false << true << false;
    QTest::newRow("back") << int(Qt::Key_Back) << false << true << true;
    QTest::newRow("back without auto accept") << int(Qt::Key_Back) << true << false << false;
    QTest::newRow("other key") << int(Qt::Key_A) << true << true << false;
}

// A key the scene handles is accepted there and never reaches the global signal.
void tst_GameWindow::sceneBackKeys()
{
    QFETCH(int, key);
    QFETCH(bool, simulation);
    QFETCH(bool, autoAccept);
    QFETCH(bool, handled);

    QQuickWindow *window = create(
        "GameWindow { id: gameWindow; property int backs: 0\n"
        "  Scene { id: scene; objectName: 'scene'; onBackButtonPressed: ++gameWindow.backs }\n"
        "  activeScene: scene }");
    QVERIFY(window);
    auto *scene = window->findChild<QQuickItem *>("scene");
    QVERIFY(scene->property("backButtonSimulationEnabled").toBool()); // a desktop platform
    scene->setProperty("backButtonSimulationEnabled", simulation);
    scene->setProperty("backButtonAutoAccept", autoAccept);
    // The key goes to the item with active focus, so sending it earlier could miss the scene.
    QTRY_COMPARE(window->activeFocusItem(), scene);
    // This snippet gives the window the id gameWindow, so the scene finds the window itself, not
    // the inner item as in activeSceneGetsFocus.
    QCOMPARE(scene->property("sceneGameWindow").value<QObject *>(), window);
    QSignalSpy keySpy(window, SIGNAL(keyPressedGlobally(QVariant)));
    // Announced for a handled Back alone; an expected message that never comes would fail the
    // other rows.
    if (key == Qt::Key_Back && handled) {
        QTest::ignoreMessage(QtDebugMsg, "Scene: now setting accepted property of the Qt.Key_Back key "
                                         "event to true, to prevent app shutdown on Android; you can "
                                         "disable this default behavior by setting backButtonAutoAccept "
                                         "to false");
    }
    QTest::keyClick(window, Qt::Key(key));
    // The key ends up in exactly one place: handled, it raises the scene's counter; otherwise it
    // reaches the global signal.
    QCOMPARE(window->property("backs").toInt(), handled ? 1 : 0);
    QCOMPARE(keySpy.count(), handled ? 0 : 1);
}

int main(int argc, char *argv[])
{
    // A screen of 160 dots per inch, where one dp is one pixel.
    qputenv("QT_FONT_DPI", "160");
    // The basic loop renders on the GUI thread, so no separate render thread runs beside the
    // tests.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Both variables have to be set by now, since Qt reads the font density while it sets up the
    // application and its screens.
    QApplication app(argc, argv);
    tst_GameWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gamewindow.moc"
