/*
 * Checks the platform name, details, user agent, device id and screen description that
 * PlatformUtils reports. The Windows cases pass a HostSystem built for a chosen version, so they
 * need no Windows machine, while the remaining cases compare the shared instance or the static id
 * rule with values obtained separately. Those need a Linux system with an os-release file and a
 * primary screen.
 */
#include "hostsystem.h"
#include "platformutils.h"
#include "system.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

// Lets lists of this type be stored in a QVariant, which the "addresses" test column and its
// QFETCH rely on.
Q_DECLARE_METATYPE(DeviceIdentity::NetworkAddress)

class tst_PlatformUtils : public QObject
{
    Q_OBJECT

private slots:
    void windowsVersions_data();
    void windowsVersions();
    void runningLinux();
    void deviceId_data();
    void deviceId();
    void deviceUuidIsCached();
    void screen();
};

void tst_PlatformUtils::windowsVersions_data()
{
    QTest::addColumn<int>("qtValue");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("userAgent");

    QTest::newRow("XP") << 0x0030 << "Windows XP" << "Mozilla/5.0 (compatible; Windows NT 5.1)";
    QTest::newRow("2003") << 0x0040 << "Windows 2003" << "Mozilla/5.0 (compatible; Windows NT 5.2)";
    QTest::newRow("Vista") << 0x0080 << "Windows Vista" << "Mozilla/5.0 (compatible; Windows NT 6.0)";
    QTest::newRow("7") << 0x0090 << "Windows 7" << "Mozilla/5.0 (compatible; Windows NT 6.1)";
    QTest::newRow("8") << 0x00a0 << "Windows 8" << "Mozilla/5.0 (compatible; Windows NT 6.2)";
    QTest::newRow("8.1") << 0x00b0 << "Windows 8.1" << "Mozilla/5.0 (compatible; Windows NT 6.3)";
    QTest::newRow("10") << 0x00c0 << "Windows 10" << "Mozilla/5.0 (compatible; Windows NT 10.0)";
    // A version outside the table, like 0, still yields the "Windows " prefix with its trailing
    // space, and a user agent with nothing after "compatible; ".
    QTest::newRow("unlisted") << 0x0100 << "Windows " << "Mozilla/5.0 (compatible; )";
    QTest::newRow("unknown") << 0 << "Windows " << "Mozilla/5.0 (compatible; )";
}

void tst_PlatformUtils::windowsVersions()
{
    QFETCH(int, qtValue);
    QFETCH(QString, details);
    QFETCH(QString, userAgent);

    const PlatformUtils utils(HostSystem::forWindows(qtValue));
    QCOMPARE(utils.platformName(), QStringLiteral("Windows"));
    QCOMPARE(utils.platformDetails(), details);
    QCOMPARE(utils.userAgent(), userAgent);
}

void tst_PlatformUtils::runningLinux()
{
    // The distribution's own pretty name, read here independently of Qt.
    QFile osRelease(QStringLiteral("/etc/os-release"));
    QVERIFY(osRelease.open(QIODevice::ReadOnly));
    // The multiline option lets ^ and $ match at each line of the file, and the quotes are
    // optional and stay outside the capture. PRETTY_NAME="Debian GNU/Linux 12" captures Debian
    // GNU/Linux 12, so the details must read "Linux Debian GNU/Linux 12".
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^PRETTY_NAME=\"?([^\"\\n]*)\"?$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(osRelease.readAll()));
    QVERIFY(match.hasMatch());

    PlatformUtils *utils = PlatformUtils::instance();
    QCOMPARE(PlatformUtils::instance(), utils);
    QCOMPARE(utils->platformName(), QStringLiteral("Linux"));
    QCOMPARE(utils->platformDetails(), QStringLiteral("Linux ") + match.captured(1));
    // Only the beginning is compared; what follows "Linux " in the user agent is left open.
    QVERIFY2(utils->userAgent().startsWith(QLatin1String("Mozilla/5.0 (compatible; Linux ")), qPrintable(utils->userAgent()));
}

void tst_PlatformUtils::deviceId_data()
{
    using Addresses = QList<DeviceIdentity::NetworkAddress>;
    QTest::addColumn<Addresses>("addresses");
    QTest::addColumn<QString>("id");

    const QString mac = QStringLiteral("02:42:AC:11:00:02");
    // The id is the decimal text of the address's hash. The seed is fixed at 0 so that the value
    // does not depend on a per-process random seed.
    const QString id = QString::number(qHash(mac, 0U));
    QTest::newRow("nothing") << Addresses{} << QString();
    QTest::newRow("loopback only") << Addresses{{QStringLiteral("00:00:00:00:00:00"), true}} << QString();
    // The first usable address decides. The loopback entry is skipped by its flag and the second
    // because it is empty, so the one ending in 02 gives the id and the one ending in 03 has no
    // influence.
    QTest::newRow("skips loopback and empty addresses")
        << Addresses{{QStringLiteral("00:00:00:00:00:00"), true}, {QString(), false}, {mac, false},
                     {QStringLiteral("02:42:AC:11:00:03"), false}}
        << id;
}

void tst_PlatformUtils::deviceId()
{
    QFETCH(QList<DeviceIdentity::NetworkAddress>, addresses);
    QFETCH(QString, id);
    QCOMPARE(PlatformUtils::deviceIdFor(addresses), id);
}

void tst_PlatformUtils::deviceUuidIsCached()
{
    // The expected value is worked out afresh from the current network addresses. The Windows
    // instance must return the same id, so the id does not depend on the HostSystem passed in.
    const QString first = PlatformUtils::instance()->deviceUuid();
    QCOMPARE(first, PlatformUtils::deviceIdFor(DeviceIdentity::networkAddresses()));
    QCOMPARE(PlatformUtils(HostSystem::forWindows(0x00c0)).deviceUuid(), first);
    // The system service names this machine by the same rule.
    if (!first.isEmpty())
        QCOMPARE(System().udid(), first);
}

void tst_PlatformUtils::screen()
{
    // Whatever screen the tests run on: its size in device-independent pixels.
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // A 1920 by 1080 screen with a depth of 24 must give "1920x1080" here and "24-bits" below.
    QCOMPARE(PlatformUtils::instance()->screenResolution(),
             QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height()));
    QCOMPARE(PlatformUtils::instance()->screenColors(), QStringLiteral("%1-bits").arg(screen->depth()));
}

QTEST_MAIN(tst_PlatformUtils)
#include "tst_platformutils.moc"
