/*
 * Tests the System object in two settings. Most cases create a System in the test process and
 * check its properties, its warnings and what pausing does to timers and animations. The cases on
 * log output and quitting start a small game as a child process instead, then judge it by its exit
 * code and its error output. The check for the missing configuration has to run first, because its
 * warning belongs to the first System of the process.
 */
#include "system.h"
#include "messagelog.h"

#include <QAbstractAnimation>
#include <QDir>
#include <QNetworkInterface>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// A duration of -1 means the animation has no end, so its state changes only by start, pause,
// resume or stop. That makes a state seen in a test the work of the pause code.
class EndlessAnimation : public QAbstractAnimation
{
public:
    using QAbstractAnimation::QAbstractAnimation;
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override {}
};

// Stands in for a sprite: it offers the createEngine() slot and counts the calls, with no sprite
// class involved.
class SpriteLike : public QObject
{
    Q_OBJECT

public:
    int engines = 0;

public slots:
    void createEngine() { ++engines; }
};

// Messages are compared as whole strings, so these two must match the printed text to the letter.
// This one is for an object that belongs to no QML context, the next for an engine without a
// "stepDriver" context property.
const char *const noContext = "WARNING: System: Context was not found in Context Property!";
const char *const noStepDriver = "WARNING: System: Nimbo Scheduler was not found in Context Property!";

// The exit code stays -1 when the child does not start, crashes or runs out of time, so a check
// for 0 covers these failures too.
struct ChildRun {
    int exitCode = -1;
    QString errors;
};

// The configuration is read once per process and decides the log output for
// the whole process, so these cases run a small game of their own with
// nimbo-run in a folder holding its configuration.
ChildRun runGame(const QByteArray &config, const QByteArray &script)
{
    // Declared before the process and so destroyed after it: the files stay in place for as long
    // as the child can need them.
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("qml");
    QFile configFile(folder.filePath("qml/config.json"));
    configFile.open(QIODevice::WriteOnly);
    configFile.write(config);
    // Closing writes out the buffered data, which has to be on disk before the child starts.
    configFile.close();
    QFile main(folder.filePath("main.qml"));
    main.open(QIODevice::WriteOnly);
    // The script runs while the object is being completed. The quit is put off with callLater
    // because a quit asked for before the event loop runs would have no effect.
    main.write("import QtQml 2.15\nimport Nimbo 2.0\nQtObject {\n"
               "    Component.onCompleted: {\n" + script + "\n        Qt.callLater(Qt.quit)\n    }\n}\n");
    main.close();

    QProcess process;
    // The given environment replaces the inherited one completely, so it starts as a copy, and one
    // entry is changed to let the child run without a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    // Both "main.qml" and the configuration under "qml" are found relative to this folder.
    process.setWorkingDirectory(folder.path());
    process.start(QStringLiteral(NIMBO_BINARY_DIR "/bin/nimbo-run"), {"main.qml"});
    ChildRun run;
    // Waits for at most 60 seconds. A crash also counts as finished, hence the second condition.
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

class tst_System : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void platformFacts();
    void isPlatform_data();
    void isPlatform();
    void hardwareAddressAndUdid();
    void pauseAndResume_data();
    void pauseAndResume();
    void pauseAndResumeAreAnnouncedEveryTime();
    void pointFFromString_data();
    void pointFFromString();
    void recreateSprite();
    void captureScreenshotIsNotSupported();
    void logOutputOfTestStage();
    void logOutputOfPublishStage();
    void quitEndsProcessAtOnce();
};

// An expected message that does not arrive fails the test, so this also proves that the missing
// file is reported. Without a configuration the build is not a publish build and log output is on.
void tst_System::initTestCase()
{
    QTest::ignoreMessage(QtWarningMsg, "WARNING: cant find config.json file");
    System system;
    QVERIFY(!system.publishBuild());
    QVERIFY(system.logOutputEnabled());
}

void tst_System::platformFacts()
{
    System system;
#ifdef Q_OS_LINUX
    QCOMPARE(system.platform(), System::Linux);
    QVERIFY(system.desktopPlatform());
#endif
#ifdef QT_DEBUG
    QVERIFY(system.debugBuild());
#else
    QVERIFY(!system.debugBuild());
#endif
    QVERIFY(!system.cocosRenderer());
    QCOMPARE(system.maxTextureSize(), 2048);
    // Read by name through the property system, the way QML reaches them.
    QCOMPARE(system.property("qtVersion").toString(), QString::fromLatin1(qVersion()));
    // The number and the text below state the same version, 271 and "2.7.1", and have to be
    // changed together.
    QCOMPARE(system.property("nimboVersionNumber").toInt(), 271);
    QCOMPARE(system.property("nimboVersion").toString(), QStringLiteral("2.7.1"));
    QVERIFY(!system.gamePaused());
}

// The enum values travel as int, because the enum type would need a metatype of its own for a
// column. On Linux and Windows there is one matching and one other platform; Unknown must not
// match on any.
void tst_System::isPlatform_data()
{
    QTest::addColumn<int>("platform");
    QTest::addColumn<bool>("expected");
#ifdef Q_OS_LINUX
    QTest::newRow("Linux") << int(System::Linux) << true;
    QTest::newRow("Windows") << int(System::Windows) << false;
#elif defined(Q_OS_WIN)
    QTest::newRow("Windows") << int(System::Windows) << true;
    QTest::newRow("Linux") << int(System::Linux) << false;
#endif
    QTest::newRow("Unknown") << int(System::Unknown) << false;
}

void tst_System::isPlatform()
{
    QFETCH(int, platform);
    QFETCH(bool, expected);
    System system;
    QCOMPARE(system.isPlatform(System::Platform(platform)), expected);
}

void tst_System::hardwareAddressAndUdid()
{
    QString expected;
    // The expected address is that of the first interface that is not loopback and has one. On a
    // machine without such an interface it stays empty, and the property must be empty too.
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (!(interface.flags() & QNetworkInterface::IsLoopBack) && !interface.hardwareAddress().isEmpty()) {
            expected = interface.hardwareAddress();
            break;
        }
    }
    System system;
    QCOMPARE(system.macAddress(), expected);
    // The hash is taken with seed 0, so the same address gives the same number in every run.
    QCOMPARE(system.property("UDID").toString(), QString::number(qHash(expected, 0)));
}

// Three settings with less and less missing: no QML context, a context whose engine has no step
// driver, and both present. The warnings of a row are expected once on pause and once more on
// resume.
void tst_System::pauseAndResume_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("object outside QML") << "none" << QStringList{noContext};
    QTest::newRow("QML engine without step driver") << "engine" << QStringList{noStepDriver};
    QTest::newRow("QML engine with step driver") << "driver" << QStringList{};
}

// Native timers and animations below the object; the step driver of the
// object's engine. Missing parts of the engine are reported, and the rest is
// paused and resumed all the same.
void tst_System::pauseAndResume()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, warnings);

    QQmlEngine engine;
    EndlessAnimation stepDriver;
    // Started in all rows, but made known to the engine in one. In the others it must keep
    // running, since the pause cannot find it.
    stepDriver.start();
    if (setting == QLatin1String("driver"))
        engine.rootContext()->setContextProperty("stepDriver", &stepDriver);
    QScopedPointer<QObject> scene;
    if (setting == QLatin1String("none")) {
        scene.reset(new QObject);
    } else {
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nQtObject {}\n", QUrl());
        scene.reset(component.create());
    }
    QVERIFY(scene);

    auto *running = new QTimer(scene.data());
    running->start(5000);
    // Not running at the pause, so the resume must not start it.
    auto *stopped = new QTimer(scene.data());
    stopped->setInterval(5000);
    // The objects below this one are grandchildren of the scene, which shows that the search goes
    // deeper than direct children.
    auto *group = new QObject(scene.data());
    auto *nested = new QTimer(group);
    nested->start(7000);
    auto *doomed = new QTimer(group);
    doomed->start(7000);
    auto *animation = new EndlessAnimation(group);
    animation->start();
    // Already paused before the game is. The resume may wake only what the pause itself put to
    // rest, so this one has to stay paused to the end.
    auto *pausedByGame = new EndlessAnimation(scene.data());
    pausedByGame->start();
    pausedByGame->pause();

    System system;
    {
        // The log lives in a scope of its own, so pause and resume are compared separately.
        MessageLog log;
        system.pauseGameForObject(scene.data());
        QCOMPARE(log.messages(), warnings);
    }
    // Holds in the rows with warnings as well: a missing part does not stop the pause.
    QVERIFY(system.gamePaused());
    QVERIFY(!running->isActive());
    QVERIFY(!nested->isActive());
    QCOMPARE(animation->state(), QAbstractAnimation::Paused);
    QCOMPARE(stepDriver.state(), setting == QLatin1String("driver") ? QAbstractAnimation::Paused
                                                                     : QAbstractAnimation::Running);

    delete doomed; // gone before the resume: skipped
    {
        MessageLog log;
        system.resumeGameForObject(scene.data());
        QCOMPARE(log.messages(), warnings);
    }
    QVERIFY(!system.gamePaused());
    QVERIFY(running->isActive());
    // The interval shows that the timer was restarted with its old value.
    QCOMPARE(running->interval(), 5000);
    QVERIFY(nested->isActive());
    QCOMPARE(nested->interval(), 7000);
    QVERIFY(!stopped->isActive());
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QCOMPARE(pausedByGame->state(), QAbstractAnimation::Paused);
    QCOMPARE(stepDriver.state(), QAbstractAnimation::Running);
}

void tst_System::pauseAndResumeAreAnnouncedEveryTime()
{
    QObject scene;
    auto *timer = new QTimer(&scene);
    timer->start(5000);
    System system;
    QSignalSpy changed(&system, &System::gamePausedChanged);
    // Each call on this object warns once, as it has no QML context; two calls need two expected
    // messages.
    QTest::ignoreMessage(QtWarningMsg, noContext);
    QTest::ignoreMessage(QtWarningMsg, noContext);
    system.pauseGameForObject(&scene);
    system.pauseGameForObject(&scene); // finds nothing running, remembers nothing more
    // The second pause changes no value and is announced all the same.
    QCOMPARE(changed.count(), 2);
    QVERIFY(system.gamePaused());

    QTest::ignoreMessage(QtWarningMsg, noContext);
    system.resumeGameForObject(&scene);
    QVERIFY(timer->isActive());
    timer->stop(); // stopped by the game itself after the resume

    QTest::ignoreMessage(QtWarningMsg, noContext);
    // The first resume must have forgotten the timer. If it were still remembered, this call would
    // start it against the game's will.
    system.resumeGameForObject(&scene);
    QVERIFY(!timer->isActive());
    QCOMPARE(changed.count(), 4);
    QVERIFY(!system.gamePaused());

    QTest::ignoreMessage(QtWarningMsg, noContext);
    // Null is accepted: it gives the usual warning and is announced as the fifth change.
    system.pauseGameForObject(nullptr);
    QCOMPARE(changed.count(), 5);
}

// Text is valid as exactly two numbers with a comma between them. Blanks around them are dropped
// and exponents work, so 2e1 is 20. Anything else gives the point (0, 0), which a caller cannot
// tell from the text "0,0".
void tst_System::pointFFromString_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("two numbers") << "3,4" << QPointF(3, 4);
    QTest::newRow("blanks and decimals") << " -1.5 , 2e1 " << QPointF(-1.5, 20);
    QTest::newRow("empty") << "" << QPointF();
    QTest::newRow("three numbers") << "1,2,3" << QPointF();
    QTest::newRow("semicolon") << "1;2" << QPointF();
    QTest::newRow("not a number") << "1,two" << QPointF();
    QTest::newRow("missing part") << "5," << QPointF();
}

void tst_System::pointFFromString()
{
    QFETCH(QString, source);
    QFETCH(QPointF, expected);
    QCOMPARE(System::pointFFromString(source), expected);
}

void tst_System::recreateSprite()
{
    System system;
    SpriteLike sprite;
    system.recreateSprite(&sprite);
    QCOMPARE(sprite.engines, 1);

    QObject plain;
    plain.setObjectName("plain");
    MessageLog log;
    system.recreateSprite(&plain);
    system.recreateSprite(nullptr);
    // The object appears as QDebug prints it: class, address in hexadecimal and, when set, the
    // name. The address differs from run to run, so the text is built here; null prints as 0x0.
    QCOMPARE(log.messages(),
             (QStringList{"WARNING: the object QObject(0x" + QString::number(quintptr(&plain), 16)
                              + ", name = \"plain\") does not have a createEngine() slot",
                          "WARNING: the object QObject(0x0) does not have a createEngine() slot"}));
}

void tst_System::captureScreenshotIsNotSupported()
{
    System system;
    QTest::ignoreMessage(QtWarningMsg, "System::captureScreenshot() is not supported in Nimbo 2.0 yet");
    system.captureScreenshot("shot.png", 0, 0, 100, 100);
}

void tst_System::logOutputOfTestStage()
{
    // The handler is connected before the first assignment, so switching off makes changes 1 and
    // switching on again makes it 2. Both silent lines contain "dropped", which lets one search
    // cover debug and info output.
    const ChildRun run = runGame(
        "{ \"stage\" : \"test\" }",
        "        var changes = 0\n"
        "        system.logOutputEnabledChanged.connect(function() { changes++ })\n"
        "        console.log('printed while enabled')\n"
        "        system.logOutputEnabled = false\n"
        "        console.log('dropped debug'); console.info('dropped info')\n"
        "        console.warn('enabled=' + system.logOutputEnabled + ' changes=' + changes)\n"
        "        system.logOutputEnabled = true\n"
        "        console.log('printed again, changes=' + changes)\n");
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.errors.contains("printed while enabled"), qPrintable(run.errors));
    QVERIFY2(!run.errors.contains("dropped"), qPrintable(run.errors));
    // Warnings still come through while the output is off. The pattern is tied to a full line and
    // asks for the file, the line number and the function after the text.
    QVERIFY2(QRegularExpression(R"(^Warning: enabled=false changes=1 \(file://\S+/main\.qml:\d+, \S+\)$)",
                                QRegularExpression::MultilineOption)
                 .match(run.errors).hasMatch(),
             qPrintable(run.errors));
    QVERIFY2(run.errors.contains("printed again, changes=2"), qPrintable(run.errors));
}

void tst_System::logOutputOfPublishStage()
{
    // In this stage the assignment of true has no effect: the property still reads false and no
    // change is signalled. Warnings and critical messages are printed regardless.
    const ChildRun run = runGame(
        "{ \"stage\" : \"publish\" }",
        "        var changes = 0\n"
        "        system.logOutputEnabledChanged.connect(function() { changes++ })\n"
        "        system.logOutputEnabled = true\n"
        "        console.log('dropped debug'); console.info('dropped info')\n"
        "        console.warn('enabled=' + system.logOutputEnabled + ' changes=' + changes)\n"
        "        console.error('a critical one')\n");
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(!run.errors.contains("dropped"), qPrintable(run.errors));
    const QRegularExpression warning(R"(^Warning: enabled=false changes=0 \(file://\S+/main\.qml:\d+, \S+\)$)",
                                     QRegularExpression::MultilineOption);
    QVERIFY2(warning.match(run.errors).hasMatch(), qPrintable(run.errors));
    const QRegularExpression critical(R"(^Critical: a critical one \(file://\S+/main\.qml:\d+, \S+\)$)",
                                      QRegularExpression::MultilineOption);
    QVERIFY2(critical.match(run.errors).hasMatch(), qPrintable(run.errors));
    // Printed before the quiet handler takes over, so in Qt's own format.
    const QString debugModeWarning = QStringLiteral(
        "WARNING: you are running a Publish build in Debug mode - make sure to change to Release "
        "mode for publishing your app to the app stores. For more information see: http");
#ifdef QT_DEBUG
    // Must appear exactly once in a debug build and, below, not at all in a release build.
    QCOMPARE(run.errors.count(debugModeWarning), 1);
#else
    QVERIFY2(!run.errors.contains(debugModeWarning), qPrintable(run.errors));
#endif
}

void tst_System::quitEndsProcessAtOnce()
{
    // The two messages guard different things: "still running" would mean that the script went on
    // after the call, "left the event loop" that the application shut down in the ordinary way.
    // Neither may appear, and the exit code is still 0.
    const ChildRun run = runGame("{}",
                                 "        Qt.application.aboutToQuit.connect(function() { console.warn('left the event loop') })\n"
                                 "        system.quit()\n"
                                 "        console.warn('still running')\n");
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(!run.errors.contains("still running"), qPrintable(run.errors));
    QVERIFY2(!run.errors.contains("left the event loop"), qPrintable(run.errors));
}

QTEST_MAIN(tst_System)
#include "tst_system.moc"
