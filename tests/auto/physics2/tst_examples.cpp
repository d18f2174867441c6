/*
 * Lists each example folder that holds a main.qml as a test row, then loads that file into a fresh
 * engine and steps its world by hand. While the example loads, runs and is drawn, a message
 * handler gathers warnings in one file-wide list. The checks come last, after the earlier handler
 * is back in place.
 */
#include "../physics/physicstest.h"

#include <QDir>
#include <QQuickWindow>
#include <QScopedPointer>

// Every physics example loads without a warning, runs, and switches its
// debug drawing. With NIMBO_EXAMPLE_SHOTS set to a folder, each one leaves a
// picture of itself there.
class tst_Examples : public QObject
{
    Q_OBJECT

private slots:
    void runs_data();
    void runs();
};

namespace {

QStringList s_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Critical messages are kept along with warnings, so either kind fails the row.
    if (type != QtDebugMsg && type != QtInfoMsg)
        s_warnings.append(message);
}

} // namespace

void tst_Examples::runs_data()
{
    QTest::addColumn<QString>("file");
    const QDir examples(QStringLiteral(NIMBO_SOURCE_DIR "/samples/examples/Box2D"));
    const QStringList names = examples.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (QFile::exists(examples.filePath(name + "/main.qml")))
            QTest::newRow(qPrintable(name)) << examples.filePath(name + "/main.qml");
    }
    QVERIFY(names.size() >= 11);
}

void tst_Examples::runs()
{
    QFETCH(QString, file);
    PhysicsTestEngine physics;
    // The list outlives a row, so without this one example's warnings would fail the next.
    s_warnings.clear();
    QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    QQmlComponent component(physics.engine(), QUrl::fromLocalFile(file));
    QScopedPointer<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    bool exposed = false;
    if (window) {
        exposed = QTest::qWaitForWindowExposed(window.data());
        auto *world = window->property("world").value<Box2DWorld *>();
        // Three seconds of the game, with a few frames between.
        for (int i = 0; i < 180 && world; ++i) {
            world->step(1.0f / 60.0f);
            if (i % 30 == 0)
                QTest::qWait(1);
        }
        window->setProperty("debugDrawing", false);
        // Rendering both states while the handler is installed lets the list catch warnings from
        // either.
        window->grabWindow();
        window->setProperty("debugDrawing", true);
        const QImage shot = window->grabWindow();
        const QString shots = qEnvironmentVariable("NIMBO_EXAMPLE_SHOTS");
        if (!shots.isEmpty())
            shot.save(QDir(shots).filePath(QFileInfo(file).dir().dirName() + ".png"));
    }
    // Restored before the checks, because a failing QVERIFY returns at once and would leave the
    // collector installed for later rows.
    qInstallMessageHandler(previous);
    QVERIFY2(window, qPrintable(component.errorString()));
    QVERIFY(exposed);
    QVERIFY2(s_warnings.isEmpty(), qPrintable(s_warnings.join('\n')));
    QVERIFY(window->property("world").value<Box2DWorld *>());
}

QTEST_MAIN(tst_Examples)
#include "tst_examples.moc"
