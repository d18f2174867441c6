/*
 * Checks which key presses the global forwarder passes on and what a QML handler can do with them.
 * Each test builds real windows from QML text, sends a press with pressIn(), then compares what
 * the handler stored in window properties with what the test expects. init() pairs a new
 * application object with a new engine, and createWindow() loads into that engine, so it works
 * only between init() and cleanup(). The windows are locals of the test functions and are gone
 * before cleanup() drops the engine.
 */
#include "globalkeyforwarder.h"
#include "nbapplication.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// Counts the key presses that reach a window's root item.
class KeyPressCounter : public QObject
{
public:
    int count = 0;

    // Only counts: the base implementation returns false, so the press travels on as if no filter
    // were installed.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Global key forwarding in real windows: a QML handler of
// globalKeyForwarder.pressed, as the game window connects it.
class tst_GlobalKeyForwarder : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every data row too, so no row sees keys recorded by
    // an earlier one.
    void init();
    void cleanup();

    void forwardsOnlyUnhandledPresses_data();
    void forwardsOnlyUnhandledPresses();
    void wrapperCarriesTheKeyEvent();
    void pressInSecondWindowReachesSameHandler();

private:
    std::unique_ptr<QQuickWindow> createWindow(const QByteArray &qml);

    // Declared before the engine, so default destruction would also drop the engine first, as
    // cleanup() does.
    std::unique_ptr<NBApplication> m_application;
    std::unique_ptr<QQmlEngine> m_engine;
};

// The root properties are the test's way in and out: the flags are set before the press, keys and
// last are read after it. The handler copies the event's fields into a plain object, so they can
// be read once it has returned. It records accepted before assigning it, so last.accepted is the
// state in which the event arrived.
const QByteArray listeningWindow = R"(
import QtQuick 2.2
import QtQuick.Window 2.2
Window {
    id: root
    width: 200; height: 200; visible: true
    property bool acceptForwarded: false
    property bool focusedAccepts: false
    property alias itemHasFocus: focused.focus
    property var keys: []
    property var last: ({})
    Item {
        id: focused
        Keys.onPressed: event.accepted = root.focusedAccepts
    }
    Connections {
        target: globalKeyForwarder
        function onPressed(event) {
            root.keys = root.keys.concat([event.key])
            root.last = { key: event.key, text: event.text, modifiers: event.modifiers,
                          isAutoRepeat: event.isAutoRepeat, count: event.count,
                          copies: event.matches(StandardKey.Copy), accepted: event.accepted }
            event.accepted = root.acceptForwarded
        }
    }
}
)";

void tst_GlobalKeyForwarder::init()
{
    m_application = std::make_unique<NBApplication>();
    m_engine = std::make_unique<QQmlEngine>();
    // The QML above uses globalKeyForwarder without defining it, so this has to run before any
    // window is created.
    m_application->initialize(m_engine.get());
}

void tst_GlobalKeyForwarder::cleanup()
{
    // Reverse order of init(): the application object was given a plain pointer to this engine and
    // outlives it here.
    m_engine.reset();
    m_application.reset();
}

std::unique_ptr<QQuickWindow> tst_GlobalKeyForwarder::createWindow(const QByteArray &qml)
{
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    // Broken QML and a root object that is not a window both give null. The callers' QVERIFY would
    // report only that, so the QML error is logged here.
    if (!window)
        qWarning() << component.errorString();
    return window;
}

// Presses a key in a window that has the keyboard focus: an inactive Qt Quick
// window drops key presses. Other tests' windows share the X server and may
// take the focus, so it is asked for right before each press.
static bool pressIn(QQuickWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    window->requestActivate();
    // QVERIFY cannot be used in a function that returns a value, so a window that never becomes
    // active is reported as false and the caller fails on it.
    if (!QTest::qWaitForWindowActive(window))
        return false;
    QTest::keyPress(window, key, modifiers);
    return true;
}

void tst_GlobalKeyForwarder::forwardsOnlyUnhandledPresses_data()
{
    QTest::addColumn<bool>("itemHasFocus");
    QTest::addColumn<bool>("focusedAccepts");
    QTest::addColumn<bool>("acceptForwarded");
    // forwarded is the number of presses the QML handler gets, reachedRoot the number that arrive
    // at the window's root item.
    QTest::addColumn<int>("forwarded");
    QTest::addColumn<int>("reachedRoot");

    QTest::newRow("no item has focus") << false << false << false << 1 << 1;
    QTest::newRow("focused item leaves it") << true << false << false << 1 << 1;
    // Acceptance by the focused item ends the press: neither the handler nor the root item sees
    // it.
    QTest::newRow("focused item accepts it") << true << true << false << 0 << 0;
    // 1 forwarded but 0 at the root: the handler gets the press ahead of the root item, and
    // accepting it there stops it.
    QTest::newRow("handler accepts it") << false << false << true << 1 << 0;
}

void tst_GlobalKeyForwarder::forwardsOnlyUnhandledPresses()
{
    QFETCH(bool, itemHasFocus);
    QFETCH(bool, focusedAccepts);
    QFETCH(bool, acceptForwarded);
    QFETCH(int, forwarded);
    QFETCH(int, reachedRoot);

    auto window = createWindow(listeningWindow);
    QVERIFY(window);
    window->setProperty("itemHasFocus", itemHasFocus);
    window->setProperty("focusedAccepts", focusedAccepts);
    window->setProperty("acceptForwarded", acceptForwarded);
    KeyPressCounter rootItem;
    // contentItem() is the parent of the Item declared in the QML, so this count is separate from
    // what the focused item receives.
    window->contentItem()->installEventFilter(&rootItem);

    QVERIFY(pressIn(window.get(), Qt::Key_A));

    QCOMPARE(window->property("keys").toList().size(), forwarded);
    QCOMPARE(rootItem.count, reachedRoot);
}

void tst_GlobalKeyForwarder::wrapperCarriesTheKeyEvent()
{
    auto window = createWindow(listeningWindow);
    QVERIFY(window);

    QVERIFY(pressIn(window.get(), Qt::Key_C, Qt::ControlModifier));

    const QVariantMap last = window->property("last").toMap();
    QCOMPARE(last.value("key").toInt(), int(Qt::Key_C));
    QCOMPARE(last.value("modifiers").toInt(), int(Qt::ControlModifier));
    QCOMPARE(last.value("isAutoRepeat").toBool(), false);
    QCOMPARE(last.value("copies").toBool(), true);
    // Handlers start from an unaccepted event.
    QCOMPARE(last.value("accepted").toBool(), false);

    // This press overwrites last. Without Shift the text is a lower-case "b", and a plain B is no
    // copy shortcut, so copies turns false.
    QVERIFY(pressIn(window.get(), Qt::Key_B));
    QCOMPARE(window->property("last").toMap().value("text").toString(), QStringLiteral("b"));
    QCOMPARE(window->property("last").toMap().value("copies").toBool(), false);
}

void tst_GlobalKeyForwarder::pressInSecondWindowReachesSameHandler()
{
    // Only this window has a Connections element. The press goes to the other one, so a key
    // recorded here must have come through the forwarder that both share.
    auto listening = createWindow(listeningWindow);
    auto second = createWindow("import QtQuick 2.0\nimport QtQuick.Window 2.2\n"
                               "Window { width: 100; height: 100; visible: true }\n");
    QVERIFY(listening && second);

    QVERIFY(pressIn(second.get(), Qt::Key_Escape));

    QCOMPARE(listening->property("keys").toList(), QVariantList{int(Qt::Key_Escape)});
}

// The class with Q_OBJECT is declared in a .cpp, so its generated moc code has to be included
// after it.
QTEST_MAIN(tst_GlobalKeyForwarder)
#include "tst_globalkeyforwarder.moc"
