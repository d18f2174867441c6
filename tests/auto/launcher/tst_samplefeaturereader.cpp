/*
 * Writes small QML trees into a temporary folder and compares what SampleFeatureReader returns
 * with complete, sorted lists, so a missing name, an extra one or a repeated one fails alike.
 * featuresOfText is tried on plain strings; featuresOf is given a sample folder and the root it
 * has to lie in. The tests that touch the disk share one temporary folder and keep apart by using
 * top-level names of their own, and none of them depends on another having run.
 */
#include "samplefeaturereader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Reading the engine features of a sample from its QML files: what counts as
// a feature, and what the reader refuses to read.
class tst_SampleFeatureReader : public QObject
{
    Q_OBJECT

private slots:
    void featuresOfText_data();
    void featuresOfText();
    void followsRelativeImportsInsideTheSamples();
    void refusesOddFiles();
    void refusesFoldersOutsideTheSamples();

private:
    bool write(const QString &path, const QByteArray &text);

    QTemporaryDir m_dir;
};

// Makes the missing parent folders first and truncates an existing file. A folder that could not
// be made shows as a failed open, so callers need only check the one result.
bool tst_SampleFeatureReader::write(const QString &path, const QByteArray &text)
{
    const QString full = m_dir.filePath(path);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

void tst_SampleFeatureReader::featuresOfText_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QStringList>("features");
    // Modules count by name without their version, and a type counts wherever it is declared:
    // nested, after a property name as in "fixtures: Box { }", or with no space before its brace.
    QTest::newRow("imports and declarations")
        << QByteArray("import QtQuick 2.5\nimport Nimbo 2.0\nimport QtQuick.Particles 2.0\n"
                      "Scene { World { Body { fixtures: Box { } } } RevoluteJoint{} }")
        << QStringList{"Body", "Box", "Nimbo", "QtQuick", "QtQuick.Particles", "RevoluteJoint", "Scene", "World"};
    // The alias N is dropped on both sides: the import counts as its module and N.World as World.
    QTest::newRow("qualified types count by their own name")
        << QByteArray("import Nimbo 2.0 as N\nN.World { Behavior on x { NumberAnimation {} } }")
        << QStringList{"Behavior", "Nimbo", "NumberAnimation", "World"};
    QTest::newRow("comments and strings name nothing")
        << QByteArray("Item {\n// Ghost { }\n/* Phantom {\n} */ property string s: \"Fake { }\"\n"
                      "property string t: 'Other {'\n}")
        << QStringList{"Item"};
    // A and Key begin with capitals like types do, but stand in script, so only Item is left.
    QTest::newRow("script blocks are not types")
        << QByteArray("Item { function f(a) { if (a) { return A.b } var o = { Key: 1 } } onX: { g() } }")
        << QStringList{"Item"};
}

void tst_SampleFeatureReader::featuresOfText()
{
    QFETCH(QByteArray, qml);
    QFETCH(QStringList, features);
    QCOMPARE(SampleFeatureReader::featuresOfText(QString::fromUtf8(qml)), features);
}

void tst_SampleFeatureReader::followsRelativeImportsInsideTheSamples()
{
    QVERIFY(write("samples/examples/Group/One/Main.qml",
                  "import QtQuick 2.5\nimport \"../common\"\nimport \"../../../outside\"\n"
                  "Item { Crate { } }"));
    // Nothing imports this folder, so Gear in the result shows that subfolders of the sample are
    // read as well.
    QVERIFY(write("samples/examples/Group/One/parts/Part.qml", "Item { Gear { } }"));
    QVERIFY(write("samples/examples/Group/common/Crate.qml",
                  "import \"../common\"\nBody { WeldJoint { } }")); // imports itself: read once
    QVERIFY(write("outside/Secret.qml", "Item { Secret { } }"));

    const QStringList expected{"Body", "Crate", "Gear", "Item", "QtQuick", "WeldJoint"};
    QCOMPARE(SampleFeatureReader::featuresOf(m_dir.filePath("samples/examples/Group/One"), m_dir.filePath("samples")),
             expected);
    // A build tree links its category folders to the sources.
    QVERIFY(QDir().mkpath(m_dir.filePath("build")));
    QVERIFY(QFile::link(m_dir.filePath("samples/examples"), m_dir.filePath("build/examples")));
    // Here the link stands directly below the root and is followed. One deeper down, inside a
    // category, is refused in refusesFoldersOutsideTheSamples.
    QCOMPARE(SampleFeatureReader::featuresOf(m_dir.filePath("build/examples/Group/One"), m_dir.filePath("build")),
             expected);
}

void tst_SampleFeatureReader::refusesOddFiles()
{
    const QString folder = m_dir.filePath("odd/Sample");
    QVERIFY(write("odd/Sample/Main.qml", "Item { Plain { } }"));
    // The length is given because a plain literal would end at its zero byte: 19 characters of
    // text and 3 control bytes make 22.
    QVERIFY(write("odd/Sample/Binary.qml", QByteArray("Item { Binary { } }\0\x01\x02", 22)));
    // The 18 bytes of text come on top of maxFileBytes spaces, so the file is just over the limit.
    // Huge stands at its start, where a reader that merely cut the file short would still find it.
    QVERIFY(write("odd/Sample/Huge.qml", "Item { Huge { } }\n"
                  + QByteArray(int(SampleFeatureReader::maxFileBytes), ' ')));
    QVERIFY(write("odd/Sample/notes.txt", "Item { Notes { } }"));
    QVERIFY(write("odd/Elsewhere/Linked.qml", "Item { Linked { } }"));
    // The target lies inside the root, so it is being a link that excludes the file, not its
    // place.
    QVERIFY(QFile::link(m_dir.filePath("odd/Elsewhere/Linked.qml"), folder + "/Linked.qml"));
    QVERIFY(QFile::link(m_dir.filePath("odd/Elsewhere"), folder + "/linkedFolder"));
    // A link back to the folder itself must not make the walk endless.
    QVERIFY(QFile::link(folder, folder + "/loop"));
    // Not even a device pretending to be a small QML file.
    QFile::link(QStringLiteral("/dev/zero"), folder + "/Zero.qml");

    // The inner parentheses keep the comma of the list from splitting the macro's arguments.
    QCOMPARE(SampleFeatureReader::featuresOf(folder, m_dir.filePath("odd")), (QStringList{"Item", "Plain"}));
}

void tst_SampleFeatureReader::refusesFoldersOutsideTheSamples()
{
    QVERIFY(write("root/samples/Inside/Main.qml", "Item { }"));
    QVERIFY(write("root/Outside/Main.qml", "Item { Outside { } }"));
    const QString samples = m_dir.filePath("root/samples");
    QCOMPARE(SampleFeatureReader::featuresOf(m_dir.filePath("root/Outside"), samples), QStringList());
    // This path begins with the text of the root, so comparing prefixes without resolving ".."
    // would let it in.
    QCOMPARE(SampleFeatureReader::featuresOf(samples + "/../Outside", samples), QStringList());
    QCOMPARE(SampleFeatureReader::featuresOf(m_dir.filePath("root/missing"), samples), QStringList());
    QCOMPARE(SampleFeatureReader::featuresOf(m_dir.filePath("root/samples/Inside"), QString()), QStringList());
    QCOMPARE(SampleFeatureReader::featuresOf(samples, samples), QStringList());
    // A sample folder that is a link out of its category.
    QVERIFY(QFile::link(m_dir.filePath("root/Outside"), samples + "/Inside/Linked"));
    QCOMPARE(SampleFeatureReader::featuresOf(samples + "/Inside/Linked", samples), QStringList());
    // The sample holding the outward link is still read, without what lies behind the link.
    QCOMPARE(SampleFeatureReader::featuresOf(samples + "/Inside", samples), QStringList{"Item"});
}

QTEST_GUILESS_MAIN(tst_SampleFeatureReader)
#include "tst_samplefeaturereader.moc"
