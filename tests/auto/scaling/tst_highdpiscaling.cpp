#include "nbapplication.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>
#include <QtTest>

// The screen values published at a device pixel ratio of 2: the content scale
// counts physical pixels, the density includes the ratio.
class tst_HighDpiScaling : public QObject
{
    Q_OBJECT

private slots:
    void screenValuesAtRatioTwo()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);

        QQmlEngine engine;
        NBApplication application;
        application.initialize(&engine);
        const QQmlContext *root = engine.rootContext();

        const QScreen *screen = QGuiApplication::primaryScreen();
        QCOMPARE(root->contextProperty(QStringLiteral("devicePixelRatio")).toDouble(), 2.0);
        QCOMPARE(root->contextProperty(QStringLiteral("devicePixelRatioInverse")).toDouble(), 0.5);
        QCOMPARE(root->contextProperty(QStringLiteral("screenDpi")).toDouble(),
                 screen->logicalDotsPerInch() * 2.0);
        const QSize physical = screen->size() * 2;
        QCOMPARE(root->contextProperty(QStringLiteral("contentScaleFactorDefault")).toDouble(),
                 qMax(1.0, qMax(physical.width(), physical.height()) / 480.0));
    }
};

int main(int argc, char **argv)
{
    // Must be set before the application object reads the screens.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    tst_HighDpiScaling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpiscaling.moc"
