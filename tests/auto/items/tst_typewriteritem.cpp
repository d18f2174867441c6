/*
 * Checks how TypeWriterItem reveals its source text one character per timeout, and what start,
 * pause, stop, a new text and a new delay do to the text, the timer and the finished state. Most
 * tests create a Fixture, whose item is already typing, and call the timer's slot through tick(),
 * so that no real time passes. One test lets the real timer run to the end, and the last ones
 * cover calls made before there is a timer and the pause of the whole game.
 */
#include "messagelog.h"
#include "testengine.h"
#include "typewriteritem.h"

#include <QQmlContext>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Typing driven one timeout at a time (the timer's own slot), and once with
// the real timer; what the text shows between runs, and the timer warning.
class tst_TypeWriterItem : public QObject
{
    Q_OBJECT

private slots:
    void typesOneCharacterPerTimeout();
    void typesWithItsTimer();
    void zeroDelayShowsTheWholeTextAtOnce_data();
    void zeroDelayShowsTheWholeTextAtOnce();
    void pauseResumesWhereItStopped();
    void stopStartsAgainFromNothing();
    void newTextWaitsForStart();
    void emptyTextFinishesAtTheFirstTimeout();
    void typesWholeCodePoints();
    void newDelayWhileTyping();
    void beforeCompletionOnlyTheCallsWarn();
    void gamePauseStopsTheTyping();
};

namespace {

// Has to match the item's message to the letter: ignoreMessage() compares the whole text, and the
// check that the warning is absent would mean nothing with a different one.
const char *const timerWarning = "TypeWriterItem: The timer of this item was not available. The function "
                                 "completed() may not be called before from the system.";

// The spies are connected once the item exists, so signals sent during its creation are not
// counted. They are built from `typeWriter`, which therefore has to be declared before them.
struct Fixture {
    explicit Fixture(const QByteArray &properties = "textSource: 'abc'")
        : root(nimbo.create("TypeWriterItem { " + properties + " }"))
        , typeWriter(qobject_cast<TypeWriterItem *>(root.data()))
        , textChanged(typeWriter, &TypeWriterItem::typeWriterTextChanged)
        , finished(typeWriter, &TypeWriterItem::typeWriterFinished)
        , finishedChanged(typeWriter, &TypeWriterItem::finishedChanged)
    {
    }
    TestEngine nimbo;
    QScopedPointer<QObject> root;
    TypeWriterItem *typeWriter;
    QSignalSpy textChanged;
    QSignalSpy finished;
    QSignalSpy finishedChanged;

    QTimer *timer() const { return typeWriter->findChild<QTimer *>(); }
    // What the timer's timeout does.
    void tick(int times = 1)
    {
        // The slot is called by name and runs at once. The item's own timer is active too, but it
        // cannot add a character in between because no event loop runs during the ticks.
        for (int i = 0; i < times; ++i)
            QMetaObject::invokeMethod(typeWriter, "updateTypeWriter");
    }
    // The typed text after each of `times` timeouts.
    QStringList typed(int times)
    {
        QStringList texts;
        for (int i = 0; i < times; ++i) {
            tick();
            texts << typeWriter->typeWriterText();
        }
        return texts;
    }
};

} // namespace

// Three characters need four timeouts: the third shows "abc" and the fourth finds nothing left and
// finishes.
void tst_TypeWriterItem::typesOneCharacterPerTimeout()
{
    Fixture f;
    QVERIFY(f.typeWriter->isRunning());
    QCOMPARE(f.timer()->interval(), 100);
    QCOMPARE(f.typed(3), (QStringList{"a", "ab", "abc"}));
    QCOMPARE(f.finished.count(), 0);

    // One timeout after the last character.
    f.tick();
    QCOMPARE(f.finished.count(), 1);
    QCOMPARE(f.finishedChanged.count(), 1);
    QVERIFY(f.typeWriter->isFinished());
    QVERIFY(!f.typeWriter->isRunning());
    QVERIFY(!f.timer()->isActive());
    // The text stays for what binds to it...
    QCOMPARE(f.typeWriter->typeWriterText(), QStringLiteral("abc"));
    // Finishing changes no text, so there is one signal for each character; the clearing by the
    // next start() is the fourth.
    QCOMPARE(f.textChanged.count(), 3);

    // ...until the next start types it again from the beginning, clearing it first.
    f.typeWriter->start();
    QCOMPARE(f.typeWriter->typeWriterText(), QString());
    QCOMPARE(f.textChanged.count(), 4);
    QVERIFY(!f.typeWriter->isFinished());
    QCOMPARE(f.typed(2), (QStringList{"a", "ab"}));
}

void tst_TypeWriterItem::typesWithItsTimer()
{
    Fixture f("textSource: 'abc'; typeDelay: 10");
    // Created when the typing is already under way, so only the change at the end is counted.
    QSignalSpy runningChanged(f.typeWriter, &TypeWriterItem::runningChanged);
    QTRY_COMPARE(f.finished.count(), 1);
    QCOMPARE(f.typeWriter->typeWriterText(), QStringLiteral("abc"));
    QVERIFY(f.typeWriter->isFinished());
    QVERIFY(!f.typeWriter->isRunning());
    QCOMPARE(runningChanged.count(), 1);
}

void tst_TypeWriterItem::zeroDelayShowsTheWholeTextAtOnce_data()
{
    QTest::addColumn<int>("delay");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
}

// Without a delay the typing is over as soon as the item has been created, so there is nothing to
// tick. A delay of -1 must act just like 0.
void tst_TypeWriterItem::zeroDelayShowsTheWholeTextAtOnce()
{
    QFETCH(int, delay);
    TestEngine nimbo;
    QScopedPointer<QObject> root(nimbo.create("TypeWriterItem { textSource: 'abc'; typeDelay: " + QByteArray::number(delay) + " }"));
    auto *typeWriter = qobject_cast<TypeWriterItem *>(root.data());
    QCOMPARE(typeWriter->typeWriterText(), QStringLiteral("abc"));
    QVERIFY(typeWriter->isFinished());
    QVERIFY(!typeWriter->isRunning());

    // Typed again with a delay: from the beginning, never "abca".
    QSignalSpy finished(typeWriter, &TypeWriterItem::typeWriterFinished);
    QSignalSpy finishedChanged(typeWriter, &TypeWriterItem::finishedChanged);
    typeWriter->setTypeDelay(50);
    typeWriter->start();
    QCOMPARE(typeWriter->typeWriterText(), QString());
    // One timeout after the restart. An index left at the end, or a text not cleared, would show
    // here as something other than "a".
    QMetaObject::invokeMethod(typeWriter, "updateTypeWriter");
    QCOMPARE(typeWriter->typeWriterText(), QStringLiteral("a"));

    // Back to no delay while typing: the whole text, finished, with both signals.
    typeWriter->setTypeDelay(delay);
    QCOMPARE(typeWriter->typeWriterText(), QStringLiteral("abc"));
    QVERIFY(!typeWriter->isRunning());
    QVERIFY(typeWriter->isFinished());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finishedChanged.count(), 2); // cleared by start(), set again
    // With no delay start() does the whole run before it returns, so the second finished signal is
    // there on the next line.
    typeWriter->start();
    QCOMPARE(typeWriter->typeWriterText(), QStringLiteral("abc"));
    QCOMPARE(finished.count(), 2);
}

// pause() keeps the text and the place in it: after "ab" the next timeout gives "abc". stop(),
// tested below, forgets both.
void tst_TypeWriterItem::pauseResumesWhereItStopped()
{
    Fixture f;
    f.tick(2);
    f.typeWriter->pause();
    QVERIFY(!f.typeWriter->isRunning());
    QVERIFY(!f.timer()->isActive());
    QCOMPARE(f.typeWriter->typeWriterText(), QStringLiteral("ab"));
    f.typeWriter->start();
    QVERIFY(f.typeWriter->isRunning());
    QCOMPARE(f.typed(1), QStringList{"abc"});
}

void tst_TypeWriterItem::stopStartsAgainFromNothing()
{
    Fixture f;
    f.tick(2);
    f.typeWriter->stop();
    QVERIFY(!f.typeWriter->isRunning());
    QCOMPARE(f.typeWriter->typeWriterText(), QString());
    f.typeWriter->start();
    QCOMPARE(f.typed(1), QStringList{"a"});
}

// A new source in the middle of typing stops the timer and clears the text. Going on at the old
// place would show "xyz" from its third character.
void tst_TypeWriterItem::newTextWaitsForStart()
{
    Fixture f;
    f.tick(2);
    QSignalSpy sourceChanged(f.typeWriter, &TypeWriterItem::textSourceChanged);
    f.typeWriter->setTextSource(QStringLiteral("xyz"));
    QCOMPARE(sourceChanged.count(), 1);
    QCOMPARE(f.typeWriter->typeWriterText(), QString());
    QVERIFY(!f.typeWriter->isRunning());
    QVERIFY(!f.timer()->isActive());
    f.typeWriter->start();
    QCOMPARE(f.typed(1), QStringList{"x"});
}

// No source is set at all. The item runs all the same, and its first timeout finishes without a
// text signal, as the text was empty before and stays so.
void tst_TypeWriterItem::emptyTextFinishesAtTheFirstTimeout()
{
    Fixture f("");
    QVERIFY(f.typeWriter->isRunning());
    f.tick();
    QCOMPARE(f.finished.count(), 1);
    QVERIFY(f.typeWriter->isFinished());
    QCOMPARE(f.textChanged.count(), 0);
}

void tst_TypeWriterItem::typesWholeCodePoints()
{
    // The doubled backslashes leave the escapes for QML to read. The string has four UTF-16 units
    // but three code points, so it takes three timeouts, and no step may show half of the pair.
    Fixture f("textSource: 'a\\uD83D\\uDE00b'"); // a, U+1F600, b
    const QString smile = QString::fromUcs4(U"\U0001F600");
    QCOMPARE(f.typed(3), (QStringList{"a", "a" + smile, "a" + smile + "b"}));
    f.tick();
    QCOMPARE(f.finished.count(), 1);
}

// While typing, a new delay reaches the running timer without stopping it. While paused, it is
// stored and signalled but must not set the timer going.
void tst_TypeWriterItem::newDelayWhileTyping()
{
    Fixture f;
    QSignalSpy delayChanged(f.typeWriter, &TypeWriterItem::typeDelayChanged);
    f.typeWriter->setTypeDelay(30);
    QCOMPARE(f.timer()->interval(), 30);
    QVERIFY(f.timer()->isActive());
    QVERIFY(f.typeWriter->isRunning());
    f.typeWriter->pause();
    f.typeWriter->setTypeDelay(40);
    QVERIFY(!f.timer()->isActive());
    QCOMPARE(delayChanged.count(), 2);
}

void tst_TypeWriterItem::beforeCompletionOnlyTheCallsWarn()
{
    // Declared values arrive before completion: nothing to warn about.
    {
        TestEngine nimbo;
        MessageLog log;
        QScopedPointer<QObject> root(nimbo.create("TypeWriterItem { textSource: 'abc'; typeDelay: 20 }"));
        QVERIFY(root);
        QVERIFY(!log.warnings().contains(timerWarning));
    }
    // Calls that need the timer before there is one.
    TypeWriterItem typeWriter;
    typeWriter.setTextSource(QStringLiteral("abc"));
    // Each ignoreMessage() stands for a single message: one for start(), one for pause() and one
    // for stop(). The test fails if one of them does not come.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg, timerWarning);
    typeWriter.start();
    typeWriter.pause();
    typeWriter.stop();
    QVERIFY(!typeWriter.isRunning());
    QCOMPARE(typeWriter.typeWriterText(), QString());
}

void tst_TypeWriterItem::gamePauseStopsTheTyping()
{
    Fixture f;
    QObject *system = f.nimbo.engine()->rootContext()->contextProperty(QStringLiteral("system")).value<QObject *>();
    QVERIFY(QMetaObject::invokeMethod(system, "pauseGameForObject", Q_ARG(QObject *, f.typeWriter)));
    QVERIFY(!f.timer()->isActive());
    QVERIFY(QMetaObject::invokeMethod(system, "resumeGameForObject", Q_ARG(QObject *, f.typeWriter)));
    QVERIFY(f.timer()->isActive());
    // Resuming must bring back the delay the typing had before the pause.
    QCOMPARE(f.timer()->interval(), 100);
}

QTEST_MAIN(tst_TypeWriterItem)
#include "tst_typewriteritem.moc"
