/*
 * Checks how NBApplication derives a content scale factor from a screen, publishes the values that
 * follow from it as QML context properties, and steers which image variant an Image loads. The
 * test images are written once for the run, while application and engine are new for each test
 * function and data row, so a factor set in one case cannot reach the next. Most checks set a
 * factor on the application and read the result through the engine's root context.
 */
#include "nbapplication.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

// Content scaling of NBApplication: the selector table, the published values
// and the image variant that a QML Image really loads.
class tst_ContentScaling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void selectorsForFactor_data();
    void selectorsForFactor();
    void factorBelowOneKeepsLastBestSelector();
    void factorForScreen_data();
    void factorForScreen();
    void primaryScreenValues();
    void imageLoadsVariant_data();
    void imageLoadsVariant();

private:
    // Hides QObject::property() inside this class: names given here are context properties of the
    // engine. An unknown name gives an invalid QVariant, which converts to 0 or to an empty string
    // or list.
    QVariant property(const char *name) const;
    void writeImage(const QString &relativePath, int size);

    // Shared by all tests of the run; only initTestCase() writes to it.
    QTemporaryDir m_dir;
    // The engine goes before the application, as a host does it.
    std::unique_ptr<NBApplication> m_application;
    std::unique_ptr<QQmlEngine> m_engine;
};

QVariant tst_ContentScaling::property(const char *name) const
{
    return m_engine->rootContext()->contextProperty(QString::fromLatin1(name));
}

void tst_ContentScaling::writeImage(const QString &relativePath, int size)
{
    const QString path = m_dir.filePath(relativePath);
    // The "+hd" style directories do not exist yet, and save() does not create them. A failed
    // check leaves only this helper, not the caller.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path));
}

// A plain image drawn at 10 pixels has its "+hd" variant at 20 and its
// "+hd2" variant at 40, so the loaded size tells which one QML got.
void tst_ContentScaling::initTestCase()
{
    QVERIFY(m_dir.isValid());
    writeImage(QStringLiteral("img/a.png"), 10);
    writeImage(QStringLiteral("img/+hd/a.png"), 20);
    writeImage(QStringLiteral("img/+hd2/a.png"), 40);
    writeImage(QStringLiteral("img/onlyhd2.png"), 10);
    // There is deliberately no "+hd" variant of this image, to show what happens at a factor that
    // asks for one.
    writeImage(QStringLiteral("img/+hd2/onlyhd2.png"), 40);
}

void tst_ContentScaling::init()
{
    m_application = std::make_unique<NBApplication>();
    // The base URL set below ends in a slash; without it, relative paths would resolve beside the
    // directory and not inside it.
    m_engine = std::make_unique<QQmlEngine>();
    // Resources missing from the resources are looked for below the base URL.
    m_engine->setBaseUrl(QUrl::fromLocalFile(m_dir.path() + QLatin1Char('/')));
    m_application->initialize(m_engine.get());
}

void tst_ContentScaling::cleanup()
{
    m_engine.reset();
    m_application.reset();
}

void tst_ContentScaling::selectorsForFactor_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QStringList>("selectors");
    // Not the factor itself but that of the best selector: 1 for sd, 2 for hd, 4 for hd2. The
    // lower bounds are inclusive, so 2.0 is already hd and 2.8 already hd2.
    QTest::addColumn<double>("imageFactor");

    QTest::newRow("1") << 1.0 << QStringList{"sd"} << 1.0;
    QTest::newRow("1.99") << 1.99 << QStringList{"sd"} << 1.0;
    QTest::newRow("2 activates hd") << 2.0 << QStringList{"hd", "sd"} << 2.0;
    QTest::newRow("2.79 is not hd2 yet") << 2.79 << QStringList{"hd", "sd"} << 2.0;
    QTest::newRow("2.8 activates hd2") << 2.8 << QStringList{"hd2", "hd", "sd"} << 4.0;
    QTest::newRow("6") << 6.0 << QStringList{"hd2", "hd", "sd"} << 4.0;
}

void tst_ContentScaling::selectorsForFactor()
{
    QFETCH(double, factor);
    QFETCH(QStringList, selectors);
    QFETCH(double, imageFactor);

    m_application->setContentScaleAndFileSelectors(factor);

    // Ordered from best to plainest, so the first entry is the single selector checked next.
    QCOMPARE(property("fileSelectorListForImages").toStringList(), selectors);
    QCOMPARE(property("fileSelectorForImages").toString(), selectors.first());
    QCOMPARE(property("contentScaleFactorForImages").toDouble(), imageFactor);
    // The inverse of the image factor: a factor of 2.8 selects hd2 with 4.0 and gives 0.25 here,
    // while contentScaleFactorDefault keeps the 2.8.
    QCOMPARE(property("internalContentScaleFactorForImages").toDouble(), 1.0 / imageFactor);
    QCOMPARE(property("contentScaleFactorDefault").toDouble(), factor);
}

void tst_ContentScaling::factorBelowOneKeepsLastBestSelector()
{
    // Sets "hd" first, so that there is an earlier selector to keep.
    m_application->setContentScaleAndFileSelectors(2.0);
    // 0.5 reaches no selector: the list becomes empty and the image factor 0, whose inverse is
    // infinity. Only the single selector stays as it was.
    m_application->setContentScaleAndFileSelectors(0.5);

    QCOMPARE(property("fileSelectorForImages").toString(), QStringLiteral("hd"));
    QCOMPARE(property("fileSelectorListForImages").toStringList(), QStringList());
    QCOMPARE(property("contentScaleFactorForImages").toDouble(), 0.0);
    QCOMPARE(property("internalContentScaleFactorForImages").toDouble(),
             std::numeric_limits<double>::infinity());
    QCOMPARE(property("contentScaleFactorDefault").toDouble(), 0.5);
}

void tst_ContentScaling::factorForScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    // The longer side in physical pixels divided by 480, but at least 1. For example, 960x540 at
    // ratio 2 has a longer side of 1920, so 4; 1365 at ratio 1.5 is 2047.5, cut to 2047 before the
    // division.
    QTest::addColumn<double>("factor");

    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.0 << 4.0;
    QTest::newRow("portrait 1080x1920") << QSize(1080, 1920) << 1.0 << 4.0;
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.0 << 1024 / 480.0;
    QTest::newRow("800x600") << QSize(800, 600) << 1.0 << 800 / 480.0;
    QTest::newRow("320x240 is raised to 1") << QSize(320, 240) << 1.0 << 1.0;
    QTest::newRow("ratio 2 counts physical pixels") << QSize(960, 540) << 2.0 << 4.0;
    QTest::newRow("physical size is truncated") << QSize(1365, 768) << 1.5 << 2047 / 480.0;
}

void tst_ContentScaling::factorForScreen()
{
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    QFETCH(double, factor);
    // A static function, so the rows do not depend on the screen of the machine.
    QCOMPARE(NBApplication::contentScaleFactorForScreen(size, ratio), factor);
}

void tst_ContentScaling::primaryScreenValues()
{
    // These values depend on the machine, so the expected ones are computed from the same screen
    // and not written out.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double ratio = qApp->devicePixelRatio();

    QCOMPARE(property("defaultSceneWidth"), QVariant(480));
    QCOMPARE(property("defaultSceneHeight"), QVariant(320));
    QCOMPARE(property("screenDpi").toDouble(), screen->logicalDotsPerInch() * ratio);
    QCOMPARE(property("devicePixelRatio").toDouble(), ratio);
    QCOMPARE(property("devicePixelRatioInverse").toDouble(), 1.0 / ratio);
    QCOMPARE(property("contentScaleFactorDefault").toDouble(),
             NBApplication::contentScaleFactorForScreen(screen->size(), ratio));
    // Holds on any screen, because the factor is raised to at least 1 and so always reaches sd.
    QVERIFY(!property("fileSelectorListForImages").toStringList().isEmpty());
    // Image variants are chosen by intercepting URLs, so initialize() must have installed the
    // interceptor on this engine.
    QVERIFY(m_engine->urlInterceptor());
}

void tst_ContentScaling::imageLoadsVariant_data()
{
    QTest::addColumn<QString>("source");
    // The expected edge length at factors 1, 2 and 4, in that order.
    QTest::addColumn<QList<int>>("sizesAtFactors124");

    QTest::newRow("all variants") << "img/a.png" << QList<int>{10, 20, 40};
    // At factor 2 the "+hd" file is missing, so the plain image of 10 pixels is loaded and not the
    // larger "+hd2" one.
    QTest::newRow("only +hd2 beside plain") << "img/onlyhd2.png" << QList<int>{10, 10, 40};
    // A resource reference that the resources lack comes from below the base URL.
    QTest::newRow("resource served from disk") << "qrc:/img/a.png" << QList<int>{10, 20, 40};
}

void tst_ContentScaling::imageLoadsVariant()
{
    QFETCH(QString, source);
    QFETCH(QList<int>, sizesAtFactors124);

    QQmlComponent component(m_engine.get());
    // The URL given with the data only serves to resolve a relative source against the image
    // directory; no main.qml has to exist there.
    component.setData("import QtQuick 2.0\nImage { asynchronous: false; source: \"" + source.toUtf8()
                          + "\" }",
                      QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("main.qml"))));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));

    const QList<double> factors{1.0, 2.0, 4.0};
    for (int i = 0; i < factors.size(); ++i) {
        // The interceptor follows a later change of the factor at once.
        m_application->setContentScaleAndFileSelectors(factors.at(i));
        // A new Image for each factor, because the variant is chosen when the source is loaded.
        std::unique_ptr<QObject> image(component.create());
        QVERIFY(image);
        QTRY_COMPARE(image->property("status").toInt(), 1 /* Image.Ready */);
        // With no sourceSize set in the QML, this is the size of the file that was really loaded:
        // 40x40 means the "+hd2" variant.
        QCOMPARE(image->property("sourceSize").toSize(), QSize(sizesAtFactors124.at(i), sizesAtFactors124.at(i)));
    }
}

QTEST_MAIN(tst_ContentScaling)
#include "tst_contentscaling.moc"
