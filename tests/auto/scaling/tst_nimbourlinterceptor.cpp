/*
 * Checks how NimboUrlInterceptor rewrites URLs, using small files in a temporary folder. Qt Test
 * runs initTestCase first to fill that folder, and the tests after it only read it. Each
 * interception test builds its own QFileSelector and interceptor, passes one URL through intercept
 * and compares the result with the URL or disk path that should come back. The data functions
 * supply the rows, and the function of the same name without _data runs once per row. The texture
 * scale test needs no folder, since it works on path strings alone.
 */
#include "nimbourlinterceptor.h"

#include <QDir>
#include <QFile>
#include <QFileSelector>
#include <QTemporaryDir>
#include <QtTest>

// Interception on a real folder tree:
//   img/a.png         img/+hd/a.png      img/+hd2/a.png
//   img/plain.png
//   img/onlyhd2.png                      img/+hd2/onlyhd2.png
//   img/qmldir        img/+hd/qmldir
//   my images/b.png                      my images/+hd2/b.png
//   qml/Nimbo/qmldir  (the same path as the engine's resource)
class tst_NimboUrlInterceptor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void selectsVariant_data();
    void selectsVariant();
    void qmldirIsNeverRedirected();
    void missingResourceComesFromDisk_data();
    void missingResourceComesFromDisk();
    void textureScaleForFile_data();
    void textureScaleForFile();

private:
    QUrl fileUrl(const QString &relativePath) const;
    void touch(const QString &relativePath);

    // Shared by all tests and deleted with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
};

QUrl tst_NimboUrlInterceptor::fileUrl(const QString &relativePath) const
{
    return QUrl::fromLocalFile(m_dir.filePath(relativePath));
}

// Creates the parent folders first, because opening a file for writing does not create them. The
// content is the file's own relative path, so no two files are alike.
void tst_NimboUrlInterceptor::touch(const QString &relativePath)
{
    const QString path = m_dir.filePath(relativePath);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(relativePath.toUtf8());
}

void tst_NimboUrlInterceptor::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char *path : {"img/a.png", "img/+hd/a.png", "img/+hd2/a.png", "img/plain.png",
                             "img/onlyhd2.png", "img/+hd2/onlyhd2.png", "img/qmldir", "img/+hd/qmldir",
                             "my images/b.png", "my images/+hd2/b.png", "qml/Nimbo/qmldir"}) {
        touch(QString::fromUtf8(path));
    }
    // The row "resource present stays" needs this path both in the resources and on disk; without
    // the resource it would test the fallback instead.
    QVERIFY(QFile::exists(QStringLiteral(":/qml/Nimbo/qmldir")));
}

void tst_NimboUrlInterceptor::selectsVariant_data()
{
    QTest::addColumn<QStringList>("selectors");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");

    // The order is the preference: img/a.png has both a +hd and a +hd2 variant, and hd2 wins
    // because it is listed first.
    const QStringList all{"hd2", "hd", "sd"};
    const QStringList hd{"hd", "sd"};
    const QStringList sd{"sd"};
    QTest::newRow("hd2 screen takes +hd2") << all << "img/a.png" << "img/+hd2/a.png";
    QTest::newRow("hd screen takes +hd") << hd << "img/a.png" << "img/+hd/a.png";
    QTest::newRow("sd screen takes plain") << sd << "img/a.png" << "img/a.png";
    QTest::newRow("no variant at all") << all << "img/plain.png" << "img/plain.png";
    // The +hd2 variant exists on disk, but hd2 is not among these selectors, so the plain file is
    // kept.
    QTest::newRow("hd screen skips +hd2") << hd << "img/onlyhd2.png" << "img/onlyhd2.png";
    QTest::newRow("hd2 screen finds +hd2 only") << all << "img/onlyhd2.png" << "img/+hd2/onlyhd2.png";
    QTest::newRow("missing file passes") << all << "img/none.png" << "img/none.png";
}

void tst_NimboUrlInterceptor::selectsVariant()
{
    QFETCH(QStringList, selectors);
    QFETCH(QString, file);
    QFETCH(QString, expected);

    // Declared before the interceptor, which is given its address, so it is destroyed after it.
    QFileSelector selector;
    selector.setExtraSelectors(selectors);
    NimboUrlInterceptor interceptor;
    interceptor.setFileSelector(&selector);
    interceptor.setBaseUrl(fileUrl(QString()).toString() + QLatin1Char('/'));

    for (auto type : {QQmlAbstractUrlInterceptor::UrlString, QQmlAbstractUrlInterceptor::QmlFile,
                      QQmlAbstractUrlInterceptor::JavaScriptFile}) {
        QCOMPARE(interceptor.intercept(fileUrl(file), type), fileUrl(expected));
    }
}

// Uses a qmldir that does have a +hd variant, so an unchanged URL proves the exemption and not
// merely a lack of variants.
void tst_NimboUrlInterceptor::qmldirIsNeverRedirected()
{
    QFileSelector selector;
    selector.setExtraSelectors({"hd2", "hd", "sd"});
    NimboUrlInterceptor interceptor;
    interceptor.setFileSelector(&selector);
    interceptor.setBaseUrl(fileUrl(QString()).toString() + QLatin1Char('/'));

    const QUrl qmldir = fileUrl(QStringLiteral("img/qmldir"));
    QCOMPARE(interceptor.intercept(qmldir, QQmlAbstractUrlInterceptor::QmldirFile), qmldir);
    // The same file under another type would be redirected: the exemption is by type.
    QCOMPARE(interceptor.intercept(qmldir, QQmlAbstractUrlInterceptor::UrlString),
             fileUrl(QStringLiteral("img/+hd/qmldir")));

    // Nor is a qmldir of the resources sent to disk.
    const QUrl missing(QStringLiteral("qrc:/img/qmldir"));
    QCOMPARE(interceptor.intercept(missing, QQmlAbstractUrlInterceptor::QmldirFile), missing);
}

// An empty expectedOnDisk means that the URL must come back unchanged.
void tst_NimboUrlInterceptor::missingResourceComesFromDisk_data()
{
    QTest::addColumn<bool>("withBaseUrl");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expectedOnDisk");

    QTest::newRow("lacking resource, then its variant") << true << "qrc:/img/a.png" << "img/+hd2/a.png";
    QTest::newRow("lacking resource, no variant") << true << "qrc:/img/plain.png" << "img/plain.png";
    // The %20 has to be decoded to a space before the disk is searched, as the folder is really
    // named "my images".
    QTest::newRow("encoded path") << true << "qrc:/my%20images/b.png" << "my images/+hd2/b.png";
    // The same path exists under the base URL too, so this row shows that a resource takes
    // precedence over the disk.
    QTest::newRow("resource present stays") << true << "qrc:/qml/Nimbo/qmldir" << "";
    QTest::newRow("nowhere at all stays") << true << "qrc:/img/none.png" << "";
    QTest::newRow("no base url, no disk") << false << "qrc:/img/a.png" << "";
}

void tst_NimboUrlInterceptor::missingResourceComesFromDisk()
{
    QFETCH(bool, withBaseUrl);
    QFETCH(QString, url);
    QFETCH(QString, expectedOnDisk);

    QFileSelector selector;
    selector.setExtraSelectors({"hd2", "hd", "sd"});
    NimboUrlInterceptor interceptor;
    interceptor.setFileSelector(&selector);
    if (withBaseUrl)
        interceptor.setBaseUrl(fileUrl(QString()).toString() + QLatin1Char('/'));

    const QUrl result = interceptor.intercept(QUrl(url), QQmlAbstractUrlInterceptor::UrlString);
    if (expectedOnDisk.isEmpty())
        QCOMPARE(result, QUrl(url));
    else
        QCOMPARE(result.toLocalFile(), m_dir.filePath(expectedOnDisk));
}

// The scale undoes the variant's larger size: 0.25 for +hd2, 0.5 for +hd and 1 for any other
// folder here. None of these paths has to exist.
void tst_NimboUrlInterceptor::textureScaleForFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<float>("scale");

    QTest::newRow("+hd2") << "/game/img/+hd2/sheet.json" << 0.25f;
    QTest::newRow("+HD2 in capitals") << "/game/img/+HD2/sheet.json" << 0.25f;
    QTest::newRow("+hd") << "/game/img/+hd/sheet.json" << 0.5f;
    QTest::newRow("+Hd mixed case") << "/game/img/+Hd/sheet.json" << 0.5f;
    QTest::newRow("plain folder") << "/game/img/sheet.json" << 1.0f;
    QTest::newRow("hd without plus") << "/game/img/hd/sheet.json" << 1.0f;
    QTest::newRow("only the holding folder counts") << "/game/+hd2/img/sheet.json" << 1.0f;
    QTest::newRow("resource URL") << "qrc:/img/+hd/sheet.json" << 0.5f;
    QTest::newRow("bare file name") << "sheet.json" << 1.0f;
}

void tst_NimboUrlInterceptor::textureScaleForFile()
{
    QFETCH(QString, file);
    QFETCH(float, scale);
    // 0.25, 0.5 and 1 are exact in binary, so no rounding enters the comparison.
    QCOMPARE(NimboUrlInterceptor::textureScaleForFile(file), scale);
}

QTEST_GUILESS_MAIN(tst_NimboUrlInterceptor)
#include "tst_nimbourlinterceptor.moc"
