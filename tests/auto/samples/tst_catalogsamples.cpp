#include "gameticks.h"
#include "testengine.h"
#include "windowitems.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The demos the catalogue lists run as a user plays them: real windows,
// real keys, and their scores and lists kept across a restart.
class tst_CatalogSamples : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rainCatcherCatchesAndKeepsBest();
    void brickBreakerServesAndBreaksBricks();
    void taskListKeepsTasks();
    void themeFollowsAndResets();

private:
    QQuickWindow *start(const QString &mainFile);
    void stop();
    QQuickItem *item(const char *name) const;
    void holdKey(Qt::Key key, const std::function<bool()> &until);
    void typeText(const QString &text);

    QTemporaryDir m_storage;
    std::unique_ptr<TestEngine> m_nimbo;
    std::unique_ptr<QQuickWindow> m_window;
};

void tst_CatalogSamples::init()
{
    QVERIFY(m_storage.isValid());
}

void tst_CatalogSamples::cleanup()
{
    stop();
}

QQuickWindow *tst_CatalogSamples::start(const QString &mainFile)
{
    m_nimbo = std::make_unique<TestEngine>();
    m_nimbo->engine()->setOfflineStoragePath(m_storage.path());
    m_window.reset(qobject_cast<QQuickWindow *>(
        m_nimbo->create(QUrl::fromLocalFile(QStringLiteral(NIMBO_SOURCE_DIR "/samples/") + mainFile))));
    if (!m_window)
        return nullptr;
    m_nimbo->startGameLoop();
    m_window->requestActivate();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("sample window not active");
    return m_window.get();
}

void tst_CatalogSamples::stop()
{
    m_window.reset();
    m_nimbo.reset();
}

QQuickItem *tst_CatalogSamples::item(const char *name) const
{
    return findItem(m_window->contentItem(), QString::fromLatin1(name));
}

void tst_CatalogSamples::holdKey(Qt::Key key, const std::function<bool()> &until)
{
    QTest::keyPress(m_window.get(), key);
    QTRY_VERIFY(until());
    QTest::keyRelease(m_window.get(), key);
}

// QTest has no keyClicks for windows in Qt 5.
void tst_CatalogSamples::typeText(const QString &text)
{
    for (const QChar character : text)
        QTest::keyClick(m_window.get(), character.toLatin1());
}

void tst_CatalogSamples::rainCatcherCatchesAndKeepsBest()
{
    QVERIFY(start(QStringLiteral("demos/RainCatcher/qml/RainCatcherMain.qml")));
    QQuickItem *scene = item("scene");
    QQuickItem *bucket = item("bucket");
    QVERIFY(!scene->property("playing").toBool());

    QTest::keyClick(m_window.get(), Qt::Key_Space);
    QVERIFY(scene->property("playing").toBool());
    const qreal startX = bucket->x();
    holdKey(Qt::Key_Right, [&] { return bucket->x() > startX + 40; });
    const qreal stoppedX = bucket->x();
    QVERIFY(waitForGameTicks(scene, 6));
    QCOMPARE(bucket->x(), stoppedX);
    // A drop over the bucket's rim is caught; one beside it falls to the ground and is missed.
    QQuickItem *drops = item("drops");
    const auto nextDrop = [&]() -> QQuickItem * {
        QQuickItem *found = nullptr;
        const bool falling = QTest::qWaitFor([&] {
            for (QQuickItem *drop : drops->childItems()) {
                if (!drop->property("done").toBool() && drop->y() < 150)
                    found = drop;
            }
            return found != nullptr;
        });
        return falling ? found : nullptr;
    };
    QQuickItem *drop = nextDrop();
    QVERIFY(drop);
    drop->setX(bucket->x() + bucket->width() / 2);
    QTRY_COMPARE(scene->property("score").toInt(), 1);
    QCOMPARE(scene->property("missed").toInt(), 0);
    drop = nextDrop();
    QVERIFY(drop);
    drop->setX(bucket->x() > 200 ? 20 : 440);
    QTRY_COMPARE(scene->property("missed").toInt(), 1);
    QCOMPARE(scene->property("score").toInt(), 1);

    // A round over with a new best keeps it for the next start.
    scene->setProperty("score", 7);
    QMetaObject::invokeMethod(scene, "endRound");
    QVERIFY(!scene->property("playing").toBool());
    stop();
    QVERIFY(start(QStringLiteral("demos/RainCatcher/qml/RainCatcherMain.qml")));
    QObject *settings = m_window->property("settings").value<QObject *>();
    QTRY_COMPARE(settings->property("maximumHighscore").toInt(), 7);
}

void tst_CatalogSamples::brickBreakerServesAndBreaksBricks()
{
    QVERIFY(start(QStringLiteral("demos/BrickBreaker/qml/BrickBreakerMain.qml")));
    QQuickItem *scene = item("scene");
    QQuickItem *paddle = item("paddle");
    QQuickItem *ball = item("ball");
    const int bricks = scene->property("bricksLeft").toInt();
    QCOMPARE(bricks, 30);

    // Before the serve the ball rides on the paddle.
    const qreal startX = paddle->x();
    holdKey(Qt::Key_Left, [&] { return paddle->x() < startX - 30; });
    QCOMPARE(ball->x() + ball->width() / 2, paddle->x() + paddle->width() / 2);

    const qreal restingY = ball->y();
    QTest::keyClick(m_window.get(), Qt::Key_Space);
    QVERIFY(scene->property("served").toBool());
    QTRY_VERIFY(ball->y() < restingY - 20);
    // Straight up from the paddle the ball reaches the wall within a couple of seconds.
    QTRY_VERIFY_WITH_TIMEOUT(scene->property("bricksLeft").toInt() < bricks, 4000);
    QVERIFY(scene->property("score").toInt() >= 10);

    QTest::keyClick(m_window.get(), Qt::Key_P);
    const qreal pausedY = ball->y();
    QVERIFY(waitForGameTicks(scene, 6));
    QCOMPARE(ball->y(), pausedY);

    // A ball past the paddle reaches the floor's sensor: one ball less, and the next rides on the paddle.
    QTest::keyClick(m_window.get(), Qt::Key_P);
    ball->setY(paddle->y() + paddle->height() + 2);
    ball->property("body").value<QObject *>()->setProperty("linearVelocity", QPointF(0, 200));
    QTRY_COMPARE(scene->property("balls").toInt(), 2);
    QVERIFY(!scene->property("served").toBool());
    QTRY_COMPARE(ball->y() + ball->height(), paddle->y());
}

void tst_CatalogSamples::taskListKeepsTasks()
{
    QVERIFY(start(QStringLiteral("appdemos/TaskList/qml/TaskListMain.qml")));
    QQuickItem *list = item("taskList");
    QCOMPARE(list->property("count").toInt(), 0);
    typeText(QStringLiteral("Water the plants"));
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    typeText(QStringLiteral("Call the sound designer"));
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    // An empty line adds nothing.
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QCOMPARE(list->property("count").toInt(), 2);
    QCOMPARE(m_window->property("openTasks").toInt(), 2);

    stop();
    QVERIFY(start(QStringLiteral("appdemos/TaskList/qml/TaskListMain.qml")));
    QCOMPARE(item("taskList")->property("count").toInt(), 2);
    QCOMPARE(m_window->property("openTasks").toInt(), 2);
}

// The Theme singleton is shared by every app of the process, which is why the
// launcher resets it before each app.
void tst_CatalogSamples::themeFollowsAndResets()
{
    QVERIFY(start(QStringLiteral("appexamples/theme/Main.qml")));
    QQuickItem *header = item("header");
    QCOMPARE(header->property("color").value<QColor>(), QColor(QStringLiteral("#01a3d4")));
    QQuickItem *tint = item("tint2");
    QVERIFY(tint);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centreInWindow(tint));
    QCOMPARE(header->property("color").value<QColor>(), QColor(QStringLiteral("#e63946")));

    QQuickItem *reset = item("resetButton");
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centreInWindow(reset));
    QCOMPARE(header->property("color").value<QColor>(), QColor(QStringLiteral("#01a3d4")));
}

QTEST_MAIN(tst_CatalogSamples)
#include "tst_catalogsamples.moc"
