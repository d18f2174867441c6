/*
 * Starts nimbo-check once over seven small QML fixtures and tests what that run printed, returned
 * and drew. initTestCase waits for the process and keeps its output and exit code in members, next
 * to the folder it wrote pictures to; the later functions just read them. verdicts finds the block
 * of one fixture through reportOf and checks its verdict, finding and picture, while
 * failureFailsTheRun checks the totals.
 */
#include <QProcess>
#include <QtTest>

// The health check run on small samples of its own, each broken in one way
// a real sample has been: it must fail each for the right reason, pass the
// healthy one, and write a picture of every sample that opened a window.
class tst_NimboCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void verdicts_data();
    void verdicts();
    void failureFailsTheRun();

private:
    // The lines nimbo-check printed for the fixture, its verdict line first.
    QStringList reportOf(const QString &fixture) const;

    QTemporaryDir m_pictures;
    QString m_output;
    int m_exitCode = -1;
};

namespace {
// A fixture added here also needs a row in verdicts_data and new totals in failureFailsTheRun.
const QStringList fixtures{QStringLiteral("healthy"), QStringLiteral("qmlerror"), QStringLiteral("typeerror"),
                           QStringLiteral("warns"), QStringLiteral("drawsnothing"), QStringLiteral("escapes"),
                           QStringLiteral("closesitself")};
}

// One run over all fixtures side by side, as CI runs the catalogue.
void tst_NimboCheck::initTestCase()
{
    QVERIFY(m_pictures.isValid());
    QStringList arguments{QStringLiteral("--seconds"), QStringLiteral("2"), QStringLiteral("--jobs"), QStringLiteral("3"),
                          QStringLiteral("--pictures"), m_pictures.path()};
    for (const QString &fixture : fixtures)
        arguments << QStringLiteral(NIMBO_TEST_DATA_DIR "/") + fixture + QStringLiteral(".qml");
    QProcess check;
    check.start(QStringLiteral(NIMBO_BINARY_DIR "/bin/nimbo-check"), arguments);
    // Two minutes instead of the 30 seconds QProcess waits by default.
    QVERIFY(check.waitForFinished(120 * 1000));
    // Comes before the exit code is read, since that code means nothing after a crash.
    QCOMPARE(check.exitStatus(), QProcess::NormalExit);
    m_exitCode = check.exitCode();
    m_output = QString::fromLocal8Bit(check.readAllStandardOutput());
}

void tst_NimboCheck::verdicts_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("healthy");
    QTest::addColumn<QString>("finding");
    QTest::addColumn<bool>("picture");

    QTest::newRow("healthy") << "healthy" << true << QString() << true;
    QTest::newRow("QML error") << "qmlerror" << false
                               << "qmlerror.qml:8:57: Cannot assign to non-existent property \"bounciness\"" << false;
    QTest::newRow("TypeError under asynchronous loading")
        << "typeerror" << false << "typeerror.qml:17: TypeError: Cannot read property 'x' of null" << true;
    QTest::newRow("warning") << "warns" << false << "warning: the level file is missing" << true;
    QTest::newRow("draws nothing") << "drawsnothing" << false << "its window is blank: one colour covers 100% of it" << true;
    QTest::newRow("body leaves its world") << "escapes" << false << "a dynamic body (ball) has left its world" << true;
    QTest::newRow("closes its window") << "closesitself" << false << "its window closed while it was played" << false;
}

void tst_NimboCheck::verdicts()
{
    QFETCH(QString, fixture);
    QFETCH(bool, healthy);
    QFETCH(QString, finding);
    QFETCH(bool, picture);

    const QStringList report = reportOf(fixture);
    QVERIFY2(!report.isEmpty(), qPrintable(m_output));
    QCOMPARE(report.first().startsWith(QStringLiteral("PASS ")), healthy);
    // The finding may be any part of any line in the block; on failure the whole block is shown.
    if (!healthy)
        QVERIFY2(!report.filter(finding).isEmpty(), qPrintable(report.join(QLatin1Char('\n'))));
    // The picture is named after the fixture. Rows that expect none fail if one was written.
    QCOMPARE(QFile::exists(m_pictures.filePath(fixture + QStringLiteral(".png"))), picture);
}

void tst_NimboCheck::failureFailsTheRun()
{
    QCOMPARE(m_exitCode, 1);
    QVERIFY(m_output.contains(QStringLiteral("nimbo-check: 7 samples, 1 healthy, 6 failed")));
}

QStringList tst_NimboCheck::reportOf(const QString &fixture) const
{
    const QStringList lines = m_output.split(QLatin1Char('\n'));
    // The blank after ".qml" keeps out places such as "qmlerror.qml:8:57", where a colon follows.
    const QString file = fixture + QStringLiteral(".qml ");
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).contains(file) || !(lines.at(i).startsWith(QStringLiteral("PASS ")) || lines.at(i).startsWith(QStringLiteral("FAIL "))))
            continue;
        QStringList report{lines.at(i)};
        // Indented lines belong to the verdict above them; the first line without a leading blank
        // ends the block.
        while (++i < lines.size() && lines.at(i).startsWith(QLatin1Char(' ')))
            report.append(lines.at(i));
        return report;
    }
    // No verdict line found: verdicts then fails and prints the complete output.
    return {};
}

QTEST_GUILESS_MAIN(tst_NimboCheck)
#include "tst_nimbocheck.moc"
