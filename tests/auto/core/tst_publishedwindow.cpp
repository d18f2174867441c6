#include "testengine.h"

#include <QQuickWindow>
#include <QtTest>

// A game window of a publish build: no development menu, no quitting with
// Escape, and its title from the project configuration.
class tst_PublishedWindow : public QObject
{
    Q_OBJECT

private slots:
    void noDevelopmentMenuAndTitleFromConfiguration();
};

void tst_PublishedWindow::noDevelopmentMenuAndTitleFromConfiguration()
{
    TestEngine nimbo;
    QScopedPointer<QQuickWindow> window(qobject_cast<QQuickWindow *>(nimbo.create("GameWindow {}")));
    QVERIFY(window);
    QCOMPARE(window->title(), QString("Published Game"));
    QVERIFY(!window->property("menuBar").value<QObject *>());
    QVERIFY(!window->property("shutdownAppWithEscapeKeyEnabled").toBool());
    QVERIFY(window->property("resolutionChangingWithKeysEnabled").toBool());
    QCOMPARE(window->property("settings").value<QObject *>()->property("_databaseIdentity").toString(),
             QString("net.nimbo.publishedgame-settings"));
}

QTEST_MAIN(tst_PublishedWindow)

#include "tst_publishedwindow.moc"
