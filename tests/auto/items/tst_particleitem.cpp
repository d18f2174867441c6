/*
 * Checks the C++ item behind ParticleNimboBase by its property values, its signals and the
 * property list it exports, without drawing anything. A test typically builds an item from a line
 * of QML with create(), then acts on it through C++ and reads the getters or a signal spy. The
 * tests that load definition files turn on where a value came from: one set in QML or by script
 * outlives a load, one brought in by a file gives way to the next file. One test builds its own
 * engine, to see the item without the "system" context property.
 */
#include "messagelog.h"
#include "particleitem.h"
#include "testengine.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

// QtTest calls the private slots in the order they are declared, on one object of this class, so
// the engine is shared by all tests. A slot ending in _data supplies the rows for the slot of the
// same name.
class tst_ParticleItem : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void emissionRateFollowsMaxParticlesAndLifespan_data();
    void emissionRateFollowsMaxParticlesAndLifespan();
    void definitionFileKeepsTheUsersValues();
    void secondFileReplacesTheFirstFilesValues();
    void definitionMembersOfTheItemsLifeAreSkipped();
    void missingDefinitionFileWarnsAndChangesNothing();
    void alphaPropertiesLiveInTheirColours();
    void gravityIgnoresTinyChanges();
    void runningState();
    void withoutSystemNothingIsLoaded();
    void propertyListReadByAPropertyListParser();
    void propertyListText();

private:
    // Returns null when the QML fails to load or its root is not a ParticleItem, which is why
    // callers check the result first. The reset deletes the item made before, so a pointer from an
    // earlier call must not be used after a new one.
    ParticleItem *create(const QByteArray &qml)
    {
        auto *item = qobject_cast<ParticleItem *>(m_engine.create(qml));
        m_created.reset(item);
        return item;
    }
    // The URL is encoded, a space becoming %20, so that it can be pasted into a QML string and
    // also matched in an expected warning.
    static QByteArray dataUrl(const char *file)
    {
        return QUrl::fromLocalFile(QStringLiteral(NIMBO_TEST_DATA_DIR "/") + QLatin1String(file)).toEncoded();
    }

    // Declared before m_created and therefore destroyed after it: the last item goes while its
    // engine still exists.
    TestEngine m_engine;
    QScopedPointer<ParticleItem> m_created;
};

void tst_ParticleItem::defaults()
{
    ParticleItem *item = create("ParticleNimboBase {}");
    QVERIFY(item);
    QCOMPARE(item->blendFuncSource(), 1.0);
    QCOMPARE(item->blendFuncDestination(), 771.0);
    QCOMPARE(item->positionType(), int(ParticleItem::Free));
    QCOMPARE(item->emitterType(), int(ParticleItem::Gravity));
    QCOMPARE(item->startColor(), QColor::fromRgbF(0, 0, 0, 0));
    QCOMPARE(item->emissionRate(), 0.0);
    QVERIFY(!item->isRunning());
    // propertyCount() includes inherited properties, so the difference is what the item adds to
    // QQuickItem. Adding or removing a property means changing this number.
    QCOMPARE(item->metaObject()->propertyCount() - QQuickItem::staticMetaObject.propertyCount(), 45);
}

// The rate is the particle count, cut to a whole number, divided by the lifespan: 10.9 over 1 s
// gives 10 particles and a rate of 10.
void tst_ParticleItem::emissionRateFollowsMaxParticlesAndLifespan_data()
{
    QTest::addColumn<QByteArray>("assignments");
    QTest::addColumn<qreal>("maxParticles");
    QTest::addColumn<qreal>("emissionRate");
    const qreal infinity = std::numeric_limits<qreal>::infinity();
    QTest::newRow("100 over 2 s") << QByteArray("maxParticles: 100; particleLifespan: 2") << 100.0 << 50.0;
    QTest::newRow("truncated") << QByteArray("maxParticles: 10.9; particleLifespan: 1") << 10.0 << 10.0;
    QTest::newRow("truncated towards zero") << QByteArray("maxParticles: -3.7; particleLifespan: 1") << -3.0 << -3.0;
    // The lifespan is left at its default, and the rate is expected to come out as infinity rather
    // than as 0 or an error.
    QTest::newRow("lifespan 0") << QByteArray("maxParticles: 100") << 100.0 << infinity;
    QTest::newRow("NaN") << QByteArray("maxParticles: NaN; particleLifespan: 1") << 0.0 << 0.0;
    // Values outside the range of int are clamped to its nearest limit instead of overflowing.
    // With a lifespan of 1 the rate equals the clamped count.
    QTest::newRow("above int") << QByteArray("maxParticles: 1e20; particleLifespan: 1")
                               << qreal(std::numeric_limits<int>::max()) << qreal(std::numeric_limits<int>::max());
    QTest::newRow("below int") << QByteArray("maxParticles: -1e20; particleLifespan: 1")
                               << qreal(std::numeric_limits<int>::min()) << qreal(std::numeric_limits<int>::min());
}

void tst_ParticleItem::emissionRateFollowsMaxParticlesAndLifespan()
{
    QFETCH(QByteArray, assignments);
    QFETCH(qreal, maxParticles);
    QFETCH(qreal, emissionRate);
    ParticleItem *item = create("ParticleNimboBase { " + assignments + " }");
    QVERIFY(item);
    QCOMPARE(item->maxParticles(), maxParticles);
    QCOMPARE(item->emissionRate(), emissionRate);
}

// Speed is assigned in the QML and stays 10, while members the QML leaves alone come from the
// file. The rate of 200 fits 300 particles over a lifespan of 1.5 s.
void tst_ParticleItem::definitionFileKeepsTheUsersValues()
{
    ParticleItem *item = create("ParticleNimboBase { speed: 10; fileName: '" + dataUrl("first.json") + "' }");
    QVERIFY(item);
    QCOMPARE(item->speed(), 10.0);
    QCOMPARE(item->maxParticles(), 300.0);
    QCOMPARE(item->emissionRate(), 200.0);
    QCOMPARE(item->angle(), 45.0);
    QCOMPARE(item->gravity(), QPointF(0, -100));
    QCOMPARE(item->sourcePositionVariance(), QPointF(4, 8));
    QCOMPARE(item->x(), 12.0);
    QCOMPARE(item->textureFileName(), QUrl::fromLocalFile(QStringLiteral(NIMBO_TEST_DATA_DIR "/spark.png")));
    // Set after the load, by script: the user's as well.
    item->setProperty("maxParticles", 20);
    // The second file asks for 50 particles, as the next test shows, but the script's 20 must win.
    item->setFileName(QUrl(QString::fromUtf8(dataUrl("second.json"))));
    QCOMPARE(item->maxParticles(), 20.0);
}

// Same start as the test before, but nothing is set by script, so the first file's 300 particles
// give way to the second's 50. A malformed gravity in the second file resets the point to (0, 0)
// instead of leaving the first file's (0, -100).
void tst_ParticleItem::secondFileReplacesTheFirstFilesValues()
{
    ParticleItem *item = create("ParticleNimboBase { speed: 10; fileName: '" + dataUrl("first.json") + "' }");
    QVERIFY(item);
    item->setFileName(QUrl(QString::fromUtf8(dataUrl("second.json"))));
    QCOMPARE(item->speed(), 10.0);
    QCOMPARE(item->maxParticles(), 50.0);
    // Not a point of two numbers.
    QCOMPARE(item->gravity(), QPointF(0, 0));
    // No such file beside the definition: resolved against the item's QML file.
    QCOMPARE(item->textureFileName(), QUrl(QStringLiteral("qrc:/elsewhere.png")));
    // The first file's values the second does not name stay.
    QCOMPARE(item->angle(), 45.0);
}

void tst_ParticleItem::definitionMembersOfTheItemsLifeAreSkipped()
{
    // Created before the item, so that the empty list expected further down covers both loads.
    MessageLog log;
    ParticleItem *item = create("ParticleNimboBase { fileName: '" + dataUrl("loop/a.json") + "' }");
    QVERIFY(item);
    // The item still names the file it was given, and autoStart and running stay false: a
    // definition describes the effect, not which file is loaded or whether it plays.
    QCOMPARE(item->fileName(), QUrl(QString::fromUtf8(dataUrl("loop/a.json"))));
    QCOMPARE(item->speed(), 1.0);
    QVERIFY(!item->autoStart());
    QVERIFY(!item->isRunning());
    // Loading b.json next replaces a.json's speed: the loads did not mark it the user's.
    item->setFileName(QUrl(QString::fromUtf8(dataUrl("loop/b.json"))));
    QCOMPARE(item->speed(), 2.0);
    QCOMPARE(log.warnings(), QStringList());

    // "running" in a file does not start the effect.
    ParticleItem *first = create("ParticleNimboBase { fileName: '" + dataUrl("first.json") + "' }");
    QVERIFY(!first->isRunning());
}

void tst_ParticleItem::missingDefinitionFileWarnsAndChangesNothing()
{
    ParticleItem *item = create("ParticleNimboBase { speed: 5 }");
    QVERIFY(item);
    const QByteArray missing = dataUrl("missing.json");
    // QtTest wants the message announced before the call that logs it, and fails the test if it
    // never arrives. The text is compared whole, including the encoded URL.
    QTest::ignoreMessage(QtWarningMsg,
                         "[ParticleItem] WARNING: Particle definition file could not be read: " + missing);
    // Attached after creation, so the QML's own assignment of 5 is not counted.
    QSignalSpy speedSpy(item, &ParticleItem::speedChanged);
    item->setFileName(QUrl(QString::fromUtf8(missing)));
    QCOMPARE(item->speed(), 5.0);
    QCOMPARE(item->maxParticles(), 0.0);
    QCOMPARE(speedSpy.count(), 0);
}

void tst_ParticleItem::alphaPropertiesLiveInTheirColours()
{
    ParticleItem *item = create("ParticleNimboBase { startColor: '#40ff0000'; finishColor: 'red' }");
    QVERIFY(item);
    // The colour is written as #AARRGGBB, so 0x40 = 64 is the alpha, about 0.25 of 255.
    QCOMPARE(item->startColorAlpha(), 64 / 255.0);
    QCOMPARE(item->finishColorAlpha(), 1.0);

    QSignalSpy colourSpy(item, &ParticleItem::finishColorChanged);
    QSignalSpy alphaSpy(item, &ParticleItem::finishColorAlphaChanged);
    item->setFinishColorAlpha(0.5);
    QCOMPARE(item->finishColor().red(), 255);
    // 0.5 * 255 = 127.5, which rounds to 128. Red stays 255, so only the alpha part of the colour
    // was replaced.
    QCOMPARE(item->finishColor().alpha(), 128);
    QCOMPARE(colourSpy.count(), 1);
    QCOMPARE(alphaSpy.count(), 1);
    // Setting the same alpha again leaves the colour as it was, so the colour signal stays at 1,
    // but the alpha signal is sent once more.
    item->setFinishColorAlpha(0.5);
    QCOMPARE(colourSpy.count(), 1);
    QCOMPARE(alphaSpy.count(), 2);
}

void tst_ParticleItem::gravityIgnoresTinyChanges()
{
    ParticleItem *item = create("ParticleNimboBase { gravity: Qt.point(1, 2) }");
    QSignalSpy spy(item, &ParticleItem::gravityChanged);
    // A step of 1e-13 counts as no change and 1e-9 as a real one. Comparing points is tolerant
    // too, so it is the signal count that shows the first call was ignored.
    item->setGravity(QPointF(1 + 1e-13, 2));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(item->gravity(), QPointF(1, 2));
    item->setGravity(QPointF(1 + 1e-9, 2));
    QCOMPARE(spy.count(), 1);
}

void tst_ParticleItem::runningState()
{
    // The item calls the stopEmitter() function that its QML declares. Here that function only
    // counts its calls, so the test can see them without an emitter.
    ParticleItem *item = create("ParticleNimboBase { property int emitterStops: 0\n"
                                "  function stopEmitter() { emitterStops++ } }");
    QVERIFY(item);
    QSignalSpy spy(item, &ParticleItem::runningChanged);
    item->stop();
    QCOMPARE(spy.count(), 0);
    // Even when nothing is running the emitter is told to stop, but runningChanged is sent only
    // when the state really changes. The two start() calls below likewise give one signal.
    item->stopLivingParticles();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(item->property("emitterStops").toInt(), 1);
    item->start();
    item->start();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    item->stopLivingParticles();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QCOMPARE(item->property("emitterStops").toInt(), 2);

    ParticleItem *autoStarted = create("ParticleNimboBase { autoStart: true }");
    // No start() call is needed: the item already runs when create() returns.
    QVERIFY(autoStarted->isRunning());
}

void tst_ParticleItem::withoutSystemNothingIsLoaded()
{
    // An engine the bootstrap did not set up has no "system".
    QQmlEngine bare;
    QQmlComponent component(&bare);
    // The import is written out because this text goes straight to a QQmlComponent and not through
    // create().
    component.setData("import Nimbo 2.0\nParticleNimboBase { fileName: '" + dataUrl("first.json") + "' }",
                      QUrl("qrc:/bare.qml"));
    QTest::ignoreMessage(QtWarningMsg, "[ParticleItem] WARNING: System Context Property was not found!");
    // Held locally rather than in m_created, because the item has to be destroyed before the local
    // engine.
    QScopedPointer<QObject> item(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));
    // first.json would give 300, so 0 shows that the file was not applied.
    QCOMPARE(item->property("maxParticles").toReal(), 0.0);
}

// The effect both property-list tests export.
static const QByteArray exportedEffect =
    "ParticleNimboBase { x: 10; y: 20; angle: 90; angleVariance: 15; maxParticles: 250\n"
    "  particleLifespan: 0.5; particleLifespanVariance: 0.25; speed: 120; speedVariance: 1234567\n"
    "  gravity: Qt.point(0, -30); sourcePositionVariance: Qt.point(6, 7); radialAcceleration: 0.0000001\n"
    "  startColor: 'red'; startColorVariance: '#00000000'; finishColor: '#8000ff00'\n"
    "  startParticleSize: 32; finishParticleSize: 8; emitterType: ParticleNimboBase.Radius\n"
    "  minRadius: 1; maxRadius: 2; rotatePerSecond: 3\n"
    "  textureFileName: 'textures/fire&smoke.png' }";

// Exports the effect and has Python's plistlib read it back, so the format is judged by an
// independent parser. The script prints each key with its type name and value, since the test must
// tell integers from reals. It needs python3 on the path.
void tst_ParticleItem::propertyListReadByAPropertyListParser()
{
    ParticleItem *item = create(exportedEffect);
    QVERIFY(item);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("effect.plist"));
    item->saveAsPList(QUrl::fromLocalFile(file));

    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json, plistlib, sys\n"
                                 "with open(sys.argv[1], 'rb') as f: d = plistlib.load(f)\n"
                                 "print(json.dumps({k: [type(v).__name__, v] for k, v in d.items()}))"),
                  file});
    QVERIFY(python.waitForFinished());
    QCOMPARE(python.exitCode(), 0);
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();

    // The C++ type of each value chooses the check made below: 771 must be read as an integer,
    // 270.0 as a real, a string as a string. The angle of 90 is exported as 270, x and y become
    // the source position, and the texture loses its folder.
    const QVariantMap expected{
        {"angle", 270.0}, {"angleVariance", 15.0}, {"blendFuncDestination", 771}, {"blendFuncSource", 1},
        {"duration", -1.0}, {"emitterType", 1.0},
        {"finishColorAlpha", 128 / 255.0}, {"finishColorBlue", 0.0}, {"finishColorGreen", 1.0}, {"finishColorRed", 0.0},
        {"finishColorVarianceAlpha", 0.0}, {"finishColorVarianceBlue", 0.0}, {"finishColorVarianceGreen", 0.0},
        {"finishColorVarianceRed", 0.0}, {"finishParticleSize", 8.0}, {"finishParticleSizeVariance", 0.0},
        {"gravityx", 0.0}, {"gravityy", -30.0}, {"maxParticles", 250.0}, {"maxRadius", 2.0},
        {"maxRadiusVariance", 0.0}, {"minRadius", 1.0}, {"minRadiusVariance", 0.0},
        {"particleLifespan", 0.5}, {"particleLifespanVariance", 0.25},
        {"radialAccelVariance", 0.0}, {"radialAcceleration", 1e-07},
        {"rotatePerSecond", 3.0}, {"rotatePerSecondVariance", 0.0},
        {"sourcePositionVariancex", 6.0}, {"sourcePositionVariancey", 7.0},
        {"sourcePositionx", 10.0}, {"sourcePositiony", 20.0}, {"speed", 120.0}, {"speedVariance", 1.23457e+06},
        {"startColorAlpha", 1.0}, {"startColorBlue", 0.0}, {"startColorGreen", 0.0}, {"startColorRed", 1.0},
        {"startColorVarianceAlpha", 0.0}, {"startColorVarianceBlue", 0.0}, {"startColorVarianceGreen", 0.0},
        {"startColorVarianceRed", 0.0}, {"startParticleSize", 32.0}, {"startParticleSizeVariance", 0.0},
        {"tangentialAccelVariance", 0.0}, {"tangentialAcceleration", 0.0},
        {"textureFileName", QStringLiteral("fire&smoke.png")}, {"textureImageData", QString()}};
    // Both key lists are sorted, so they can be compared directly, and a missing or an additional
    // key fails here.
    QCOMPARE(QStringList(read.keys()), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QJsonArray entry = read.value(it.key()).toArray();
        const QString type = entry.at(0).toString();
        switch (it.value().type()) {
        case QVariant::Double:
            QVERIFY2(type == QLatin1String("float"), qPrintable(it.key()));
            // The margin is 1e-5 up to a magnitude of 1 and grows with the value above that.
            // 1234567 may thus be written as 1.23457e+06: it is off by 3, and about 12 is allowed.
            QVERIFY2(qAbs(entry.at(1).toDouble() - it.value().toDouble())
                         <= 1e-5 * qMax(1.0, qAbs(it.value().toDouble())),
                     qPrintable(it.key()));
            break;
        case QVariant::Int:
            QVERIFY2(type == QLatin1String("int"), qPrintable(it.key()));
            QCOMPARE(entry.at(1).toInt(), it.value().toInt());
            break;
        default:
            QVERIFY2(type == QLatin1String("str"), qPrintable(it.key()));
            QCOMPARE(entry.at(1).toString(), it.value().toString());
        }
    }
}

// Compares the whole text with a stored file, so a change in order or spacing that a parser would
// accept still fails. The file is opened without text translation, which makes line endings count
// as well. A deliberate change of format needs effect.plist updated.
void tst_ParticleItem::propertyListText()
{
    ParticleItem *item = create(exportedEffect);
    QVERIFY(item);
    QFile expected(QStringLiteral(NIMBO_TEST_DATA_DIR "/effect.plist"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(item->propertyListText(), QString::fromUtf8(expected.readAll()));
}

// Supplies main() with the application object. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_ParticleItem)
#include "tst_particleitem.moc"
