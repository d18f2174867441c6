#include "ischedulable.h"
#include "nbapplication.h"
#include "nbstepdriver.h"
#include "nimboscheduler.h"

#include <QAnimationDriver>
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtTest>

namespace {

// An animation clock that moves only when the test says so. Like Qt's own
// drivers it counts from zero each time the animation system starts it.
class ManualAnimationDriver : public QAnimationDriver
{
public:
    // Time passes whether or not the clock runs, but only a running clock
    // ticks the animations.
    void advanceBy(qint64 milliseconds)
    {
        m_elapsed += milliseconds;
        if (isRunning())
            advance();
    }
    qint64 elapsed() const override { return m_elapsed; }

protected:
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsed = 0;
};

// The animation system starts and stops its timers through chains of queued
// calls; deliver them all before the clock moves.
void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// Any other running animation, such as those of a Qt Quick scene. (A pause
// animation would not do: Qt times those with a plain timer.)
class EndlessAnimation : public QAbstractAnimation
{
public:
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override {}
};

class Recorder : public ISchedulable
{
public:
    void step(double dt) override { steps.append(dt); }
    QVector<double> steps;
};

} // namespace

class tst_NBStepDriver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ticksReachSchedulerInSeconds_data();
    void ticksReachSchedulerInSeconds();
    void pauseDeliversNoneOfThePausedTime_data();
    void pauseDeliversNoneOfThePausedTime();
    void unstartedDriverNeverTicks();
    void settingTimeToZeroFromOutsideDeliversNothing();
    void bootstrapStartsDriverEvenWhenFirstCreationFails();

private:
    ManualAnimationDriver m_clock;
    NimboScheduler *m_scheduler = nullptr;
    NBStepDriver *m_driver = nullptr;
    Recorder m_element;
};

void tst_NBStepDriver::initTestCase()
{
    qRegisterMetaType<QAbstractAnimation::State>();
    m_clock.install();
}

void tst_NBStepDriver::init()
{
    m_scheduler = new NimboScheduler;
    m_driver = new NBStepDriver(m_scheduler);
    m_driver->setLoopCount(-1);
    m_element.steps.clear();
    m_scheduler->addSchedulable(&m_element, 0.01);
}

void tst_NBStepDriver::cleanup()
{
    delete m_scheduler; // takes the driver with it
    settle();
}

void tst_NBStepDriver::ticksReachSchedulerInSeconds_data()
{
    QTest::addColumn<QVector<int>>("ticks");
    QTest::addColumn<QVector<double>>("expected");

    QTest::newRow("frames of 16 and 17 ms") << QVector<int>{16, 17, 16} << QVector<double>{0.016, 0.017, 0.016};
    // The loop is 1000 ms long: a longer gap arrives as its remainder, and a
    // whole number of loops delivers nothing.
    QTest::newRow("gap beyond a loop") << QVector<int>{1016, 17} << QVector<double>{0.016, 0.017};
    QTest::newRow("gap of whole loops") << QVector<int>{2000, 16} << QVector<double>{0.016};
}

void tst_NBStepDriver::ticksReachSchedulerInSeconds()
{
    QFETCH(QVector<int>, ticks);
    QFETCH(QVector<double>, expected);

    QCOMPARE(m_driver->duration(), 1000);
    QCOMPARE(m_driver->parent(), m_scheduler);
    m_driver->start();
    settle();
    for (int tick : ticks)
        m_clock.advanceBy(tick);
    QCOMPARE(m_element.steps, expected);
    QCOMPARE(m_driver->state(), QAbstractAnimation::Running);
}

void tst_NBStepDriver::pauseDeliversNoneOfThePausedTime_data()
{
    QTest::addColumn<bool>("otherAnimationRuns");
    // Alone, the pause stops the animation clock; with another animation
    // running, as in any Qt Quick scene, the clock ticks on through the pause.
    QTest::newRow("driver alone") << false;
    QTest::newRow("with another animation") << true;
}

void tst_NBStepDriver::pauseDeliversNoneOfThePausedTime()
{
    QFETCH(bool, otherAnimationRuns);

    EndlessAnimation other;
    if (otherAnimationRuns)
        other.start();
    m_driver->start();
    settle();
    m_clock.advanceBy(16);
    QCOMPARE(m_element.steps, QVector<double>{0.016});

    m_driver->pause();
    settle();
    for (int i = 0; i < 10; ++i) {
        m_clock.advanceBy(333);
        settle();
    }
    QCOMPARE(m_element.steps, QVector<double>{0.016});

    m_driver->resume();
    settle();
    m_clock.advanceBy(17);
    QCOMPARE(m_element.steps, (QVector<double>{0.016, 0.017}));
}

void tst_NBStepDriver::unstartedDriverNeverTicks()
{
    EndlessAnimation other; // keeps the animation clock going
    other.start();
    settle();
    for (int i = 0; i < 5; ++i)
        m_clock.advanceBy(16);
    QVERIFY(m_element.steps.isEmpty());
    QCOMPARE(m_driver->state(), QAbstractAnimation::Stopped);

    // stop() and start() begin again from time 0.
    m_driver->start();
    settle();
    m_clock.advanceBy(16);
    m_driver->stop();
    m_clock.advanceBy(16);
    m_driver->start();
    settle();
    m_clock.advanceBy(17);
    QCOMPARE(m_element.steps, (QVector<double>{0.016, 0.017}));
}

void tst_NBStepDriver::settingTimeToZeroFromOutsideDeliversNothing()
{
    m_driver->start();
    settle();
    m_driver->setCurrentTime(0);
    m_driver->setCurrentTime(0);
    QVERIFY(m_element.steps.isEmpty());
}

// The bootstrap starts the driver for the first root object the engine
// reports, also one whose creation failed, and keeps it when stopped.
void tst_NBStepDriver::bootstrapStartsDriverEvenWhenFirstCreationFails()
{
    NBApplication application;
    QQmlApplicationEngine engine;
    QTest::ignoreMessage(QtWarningMsg, "WARNING: cant find config.json file");
    application.initialize(&engine);
    auto *driver = qobject_cast<NBStepDriver *>(
        engine.rootContext()->contextProperty("stepDriver").value<QObject *>());
    QVERIFY(driver);
    QCOMPARE(driver->state(), QAbstractAnimation::Stopped);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot assign to non-existent property"));
    engine.loadData("import QtQml 2.15\nQtObject { notAProperty: 1 }\n");
    QVERIFY(engine.rootObjects().isEmpty());
    QCOMPARE(driver->state(), QAbstractAnimation::Running);

    QPointer<NBStepDriver> kept(driver);
    driver->stop();
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(kept);
}

QTEST_MAIN(tst_NBStepDriver)
#include "tst_nbstepdriver.moc"
