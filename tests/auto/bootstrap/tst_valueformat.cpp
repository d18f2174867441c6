/*
 * Runs System's static text functions against fixed tables: values go through stringify and are
 * compared character for character, texts go through parse and are compared with an expected map.
 * Qt Test calls a test function once per row of the table that its _data partner fills, and the
 * columns are fetched by name. Warnings of a failing call are announced beforehand with
 * ignoreMessage, so a warning that stays away fails the test just as a wrong result does. The
 * System instance made in initTestCase serves typeOfTagsQmlValues, which needs an object that QML
 * can call.
 */
#include "system.h"

#include <QColor>
#include <QJSValue>
#include <QPointF>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

// The engine's own text format: what the writer produces byte for byte, and
// how leniently the reader takes text back.
class tst_ValueFormat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesExactText_data();
    void writesExactText();
    void writesOnlyIncludedKeysInTheirOrder();
    void failedWriteWarnsAndGivesEmptyText();
    void writesUrlsRelativeToBaseFolder_data();
    void writesUrlsRelativeToBaseFolder();
    void readsValuesWithTheirTypes();
    void readsLeniently_data();
    void readsLeniently();
    void readFailuresWarnAndGiveEmptyMap_data();
    void readFailuresWarnAndGiveEmptyMap();
    void roundTripsAwkwardStrings();
    void badInputsLoseNothing_data();
    void badInputsLoseNothing();
    void typeOfTagsQmlValues_data();
    void typeOfTagsQmlValues();
    void objectPropertiesBecomeAMap();
    void resolvedMapsAreAlwaysEmpty();

private:
    // Lives for the whole run and is lent to the QML engine of each typeOf row as a context
    // property, so it has to outlive those engines.
    QScopedPointer<System> m_system;
};

void tst_ValueFormat::initTestCase()
{
    // No project configuration here; the service says so once.
    QTest::ignoreMessage(QtWarningMsg, "WARNING: cant find config.json file");
    // The announced warning has to appear during this construction: Qt Test fails a function that
    // ends with an expected message still outstanding.
    m_system.reset(new System);
}

void tst_ValueFormat::writesExactText_data()
{
    QTest::addColumn<QVariant>("value");
    // The rows stream plain char literals into this column; Qt Test's overload for them stores a
    // QString, so the stored type matches the declared one.
    QTest::addColumn<QString>("text");

    QTest::newRow("null") << QVariant() << "null";
    // Both inner blanks are written even with nothing between them: one after the opening bracket,
    // one before the closing one.
    QTest::newRow("empty list") << QVariant(QVariantList()) << "[  ]";
    QTest::newRow("empty map") << QVariant(QVariantMap()) << "{  }";
    // A whole double keeps its ".0". Without it parse would give the number back as an integer, as
    // readsValuesWithTheirTypes shows for 2.0 and 2.
    QTest::newRow("double 2") << QVariant(2.0) << "2.0";
    // Doubles carry up to 20 significant digits, more than the 17 that bring back the same double;
    // trailing zeros are cut, as in 2.0.
    QTest::newRow("double 0.1") << QVariant(0.1) << "0.10000000000000000555";
    // The point matters to the reader: an exponent without one reads as 0, see the 1e5 row in
    // readsLeniently_data.
    QTest::newRow("double 1e21 keeps a point") << QVariant(1e21) << "1.0e+21";
    QTest::newRow("double 5e-324") << QVariant(5e-324) << "4.9406564584124654418e-324";
    QTest::newRow("int 2") << QVariant(2) << "2";
    QTest::newRow("negative int") << QVariant(qlonglong(-7)) << "-7";
    // The largest 64-bit unsigned value; going through a signed type would turn it into -1.
    QTest::newRow("unsigned") << QVariant(qulonglong(18446744073709551615ull)) << "18446744073709551615";
    QTest::newRow("bools") << QVariant(QVariantList{true, false}) << "[ true, false ]";
    // Quotes, backslashes and the five control characters get a backslash, while the slash and the
    // non-ASCII letter are written as they are.
    QTest::newRow("escapes")
        << QVariant(QStringLiteral("a\"b\\c\nd\re\tf\bg\fh/ü"))
        << QStringLiteral("\"a\\\"b\\\\c\\nd\\re\\tf\\bg\\fh/ü\"");
    QTest::newRow("string list") << QVariant(QStringList{"x", "y"}) << "[ \"x\", \"y\" ]";
    // A point becomes one string, with each coordinate formatted like a double, so 3 turns into
    // 3.0.
    QTest::newRow("point") << QVariant(QPointF(3, 4.5)) << "\"3.0, 4.5\"";
    // Red 255, green 0 and blue 128 give ff, 00 and 80; the alpha of 10 leaves no trace in the
    // text.
    QTest::newRow("colour keeps no alpha") << QVariant(QColor(255, 0, 128, 10)) << "\"#ff0080\"";
    // "b" is listed first here, but QVariantMap keeps its keys sorted, so "a" is written first.
    QTest::newRow("map sorted by key")
        << QVariant(QVariantMap{{"b", "x"}, {"a", 1}}) << "{ \"a\" : 1, \"b\" : \"x\" }";
    QTest::newRow("nested")
        << QVariant(QVariantMap{{"list", QVariantList{1.5, QVariantMap()}}, {"n", QVariant()}})
        << "{ \"list\" : [ 1.5, {  } ], \"n\" : null }";
    QTest::newRow("url without base") << QVariant(QUrl("qrc:/qml/a.png")) << "\"qrc:/qml/a.png\"";
    QTest::newRow("other number type") << QVariant(short(5)) << "5";
}

void tst_ValueFormat::writesExactText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(System::stringify(value), text);
}

void tst_ValueFormat::writesOnlyIncludedKeysInTheirOrder()
{
    const QVariantMap map{{"a", 1}, {"b", "x"}, {"c", true}};
    // Without a list of keys, all members are written in the map's own sorted order.
    QCOMPARE(System::stringify(map), QStringLiteral("{ \"a\" : 1, \"b\" : \"x\", \"c\" : true }"));
    QCOMPARE(System::stringify(map, {"a", "b"}), QStringLiteral("{ \"a\" : 1, \"b\" : \"x\" }"));
    // The list sets the order, so "c" comes before "a". A listed key that the map lacks is written
    // as null instead of being left out.
    QCOMPARE(System::stringify(map, {"c", "missing", "a"}),
             QStringLiteral("{ \"c\" : true, \"missing\" : null, \"a\" : 1 }"));
}

void tst_ValueFormat::failedWriteWarnsAndGivesEmptyText()
{
    // A pointer to a QObject stands for a value the writer has no text for.
    QObject object;
    const QVariant pointer = QVariant::fromValue(&object);
    QTest::ignoreMessage(QtWarningMsg, "[WARNING]: serializeData can't load ");
    // One element that can't be written empties the whole result; the 1 before it is not kept.
    QCOMPARE(System::stringify(QVariantList{1, pointer}), QString());

    // With includes, only the failing member loses its text.
    QTest::ignoreMessage(QtWarningMsg, "[WARNING]: serializeData can't load ");
    // The two blanks before the brace are the one after the colon and the one that closes the map,
    // with nothing between them.
    QCOMPARE(System::stringify(QVariantMap{{"a", 1}, {"p", pointer}}, {"a", "p"}),
             QStringLiteral("{ \"a\" : 1, \"p\" :  }"));
}

void tst_ValueFormat::writesUrlsRelativeToBaseFolder_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("basePath");
    QTest::addColumn<QString>("text");

    // The base ends in a slash, so cutting it off leaves a relative path without a leading slash.
    QTest::newRow("two folders below a file base")
        << QUrl("file:///home/u/game/levels/one/a.json") << "file:///home/u/game/"
        << "\"levels/one/a.json\"";
    // "qrc:" is shortened to ":", the form QFile opens, although the base has nothing in common
    // with the url.
    QTest::newRow("resource url becomes resource path")
        << QUrl("qrc:/qml/img/c.png") << "file:///elsewhere/" << "\":/qml/img/c.png\"";
    // With no shared base, just the leading "file:" goes; all three slashes and the full path
    // remain.
    QTest::newRow("outside the base stays whole")
        << QUrl("file:///other/d.png") << "file:///home/u/game/" << "\"///other/d.png\"";
}

void tst_ValueFormat::writesUrlsRelativeToBaseFolder()
{
    QFETCH(QUrl, url);
    QFETCH(QString, basePath);
    QFETCH(QString, text);
    QCOMPARE(System::stringifyWithBasePath(QVariant(url), {}, basePath), text);
}

void tst_ValueFormat::readsValuesWithTheirTypes()
{
    // One text covers every kind of value. The key "a" appears twice on purpose, for the last
    // check below.
    const QVariantMap map = System::parse(QStringLiteral(
        "{ \"d\" : 2.0, \"i\" : 2, \"neg\" : -3, \"t\" : true, \"f\" : false, \"n\" : null,"
        " \"s\" : \"x\", \"l\" : [ 1, \"y\" ], \"m\" : { \"k\" : 0.5 }, \"a\" : 1, \"a\" : 9 }"));

    QCOMPARE(map.value("d").userType(), int(QMetaType::Double));
    QCOMPARE(map.value("d").toDouble(), 2.0);
    // The sign picks the integer type: 2 is read as unsigned, -3 further down as signed. Code that
    // looks at userType has to expect both.
    QCOMPARE(map.value("i").userType(), int(QMetaType::ULongLong));
    QCOMPARE(map.value("i").toULongLong(), 2ull);
    QCOMPARE(map.value("neg").userType(), int(QMetaType::LongLong));
    QCOMPARE(map.value("neg").toLongLong(), -3ll);
    QCOMPARE(map.value("t"), QVariant(true));
    QCOMPARE(map.value("f"), QVariant(false));
    // value() gives an invalid QVariant for an absent key too, so contains() is needed to tell a
    // null member from a missing one.
    QVERIFY(map.contains("n"));
    QVERIFY(!map.value("n").isValid());
    QCOMPARE(map.value("s"), QVariant("x"));
    QCOMPARE(map.value("l").toList(), (QVariantList{1ull, "y"}));
    QCOMPARE(map.value("m").toMap().value("k").toDouble(), 0.5);
    QCOMPARE(map.value("a").toULongLong(), 9ull); // the last of repeated keys wins
}

void tst_ValueFormat::readsLeniently_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantMap>("expected");

    // Shared by the next two rows: different separators have to give the same three numbers.
    const QVariantMap list{{"l", QVariantList{1ull, 2ull, 3ull}}};
    QTest::newRow("array separated by blanks") << "{\"l\":[1 2 3]}" << list;
    // Commas are skipped wherever they stand, before the first element, doubled or before a
    // closing bracket, and none of them adds an empty element.
    QTest::newRow("repeated and trailing commas") << "{,\"l\":[,1,,2,3,],,}" << list;
    QTest::newRow("members without commas") << "{\"a\":1 \"b\":2}" << QVariantMap{{"a", 1ull}, {"b", 2ull}};
    // Reading ends with the brace that closes the top-level object, so the stray opening brace
    // behind it is no error.
    QTest::newRow("text after the value ignored") << "{\"a\":1} trailing {" << QVariantMap{{"a", 1ull}};
    // Pins the counterpart of the writer's "1.0e+21": with no point the number is treated as an
    // integer, and the result is 0 instead of 100000.
    QTest::newRow("exponent without point reads 0") << "{\"e\":1e5}" << QVariantMap{{"e", 0ull}};
    QTest::newRow("exponent with point") << "{\"e\":1.5e2}" << QVariantMap{{"e", 150.0}};
    QTest::newRow("unicode and unknown escapes")
        << "{\"s\":\"\\u0041\\q\\/\\u00zz\"}" << QVariantMap{{"s", QStringLiteral("A/") + QChar(0)}};
    // The result type is a map, so a list at the top has no place in it and an empty map comes
    // back.
    QTest::newRow("top-level array") << "[1, 2]" << QVariantMap();
    QTest::newRow("whitespace everywhere") << " \t\r\n{ \"a\" :\n 1 }" << QVariantMap{{"a", 1ull}};
}

void tst_ValueFormat::readsLeniently()
{
    QFETCH(QString, text);
    QFETCH(QVariantMap, expected);
    QCOMPARE(System::parse(text), expected);
}

void tst_ValueFormat::readFailuresWarnAndGiveEmptyMap_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("unterminated object") << "{\"a\":1";
    QTest::newRow("missing colon") << "{\"a\" 1}";
    QTest::newRow("unterminated string") << "{\"a\":\"x}";
    QTest::newRow("bare word") << "{\"a\":yes}";
    QTest::newRow("short unicode escape") << "{\"a\":\"\\u41\"}";
    // The failure inside "b" discards the whole result, including "a", which had been read by
    // then.
    QTest::newRow("broken inner array") << "{\"a\":1, \"b\":[1, 2}";
    QTest::newRow("empty text") << "";
}

void tst_ValueFormat::readFailuresWarnAndGiveEmptyMap()
{
    QFETCH(QString, text);
    // The warning quotes the complete input, so the expected message is put together anew for each
    // row.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("[System]- [WARNING]: System can't parse stringData file " + text));
    QCOMPARE(System::parse(text), QVariantMap());
}

void tst_ValueFormat::roundTripsAwkwardStrings()
{
    const QString awkward = QStringLiteral("say \"hi\"\\ then\nnext line\ttab ü €");
    // The string sits both directly in the map and inside a list, so both paths through writer and
    // reader have to escape and unescape it.
    const QVariantMap map{{"s", awkward}, {"nested", QVariantList{awkward}}};
    QCOMPARE(System::parse(System::stringify(map)), map);

    // A null string is no text at all: an empty map and no warning.
    QCOMPARE(System::parse(QString()), QVariantMap());
}

// Texts and values that once lost data or crashed the reader: each row is
// written (when it starts as a value) and read back in this process.
void tst_ValueFormat::badInputsLoseNothing_data()
{
    QTest::addColumn<QVariant>("value");       // written first when valid
    QTest::addColumn<QString>("text");         // the text read (the written one when empty)
    QTest::addColumn<QString>("warning");      // expected while reading, besides parse's own
    QTest::addColumn<QVariantMap>("expected"); // what the text reads as

    const QString tooDeep = QStringLiteral("[System]- [WARNING]: value nested deeper than 512 levels, text not read");
    // None of these brackets is closed. A reader that recursed into each of them could use up the
    // stack, so it has to give up at the cap and not at the end of the text.
    QTest::newRow("100,000 nested brackets")
        << QVariant() << "{\"a\":" + QString(100000, '[') << tooDeep << QVariantMap();
    // The outer object counts as a level as well: 1 object and 512 lists make 513, one more than
    // allowed.
    QTest::newRow("nesting just over the cap")
        << QVariant() << "{\"a\":" + QString(512, '[') + QString(512, ']') + "}" << tooDeep << QVariantMap();
    // Builds the expected value for 511 brackets: the innermost empty list, wrapped 510 times.
    // With the outer object that is exactly 512 levels.
    QVariant deepest = QVariantList();
    for (int level = 0; level < 510; ++level)
        deepest = QVariantList{deepest};
    QTest::newRow("nesting at the cap")
        << QVariant() << "{\"a\":" + QString(511, '[') + QString(511, ']') + "}" << QString()
        << QVariantMap{{"a", deepest}};
    // Doubles end near 1.8e308. Both numbers read as 0.0, not as infinity, and the members stay in
    // the map.
    QTest::newRow("double that does not fit")
        << QVariant() << "{\"big\":1.0e400, \"small\":-1.0e400}" << QString()
        << QVariantMap{{"big", 0.0}, {"small", 0.0}};
    // The first is 2^64, one above the unsigned range; the second is one below the signed range.
    // Each reads as 0 in the type its sign selects.
    QTest::newRow("integer that does not fit")
        << QVariant() << "{\"big\":18446744073709551616, \"small\":-9223372036854775809}" << QString()
        << QVariantMap{{"big", 0ull}, {"small", 0ll}};
    // Infinity and NaN have no number text here. Their keys survive with an invalid value, and the
    // finite neighbour is untouched.
    QTest::newRow("non-finite numbers written as null")
        << QVariant(QVariantMap{{"inf", qInf()}, {"nan", qQNaN()}, {"kept", 1.5}}) << QString() << QString()
        << QVariantMap{{"inf", QVariant()}, {"nan", QVariant()}, {"kept", 1.5}};
    // A QString knows its length, so a NUL must not end it. The member "t" after it shows that the
    // rest of the text isn't cut off either.
    const QString withNul = QStringLiteral("before") + QChar(0) + QStringLiteral("after");
    QTest::newRow("string holding a NUL")
        << QVariant(QVariantMap{{"s", withNul}, {"t", "tail"}}) << QString() << QString()
        << QVariantMap{{"s", withNul}, {"t", "tail"}};
    // A high surrogate without its partner has no valid UTF-8 form; a detour through UTF-8 would
    // replace it with another character.
    const QString halfPair = QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b");
    QTest::newRow("doubles written with an exponent")
        << QVariant(QVariantMap{{"big", 1e21}, {"huge", 2e300}, {"tiny", -1e-300}}) << QString() << QString()
        << QVariantMap{{"big", 1e21}, {"huge", 2e300}, {"tiny", -1e-300}};
    QTest::newRow("half of a surrogate pair")
        << QVariant(QVariantMap{{"s", halfPair}}) << QString() << QString() << QVariantMap{{"s", halfPair}};
}

void tst_ValueFormat::badInputsLoseNothing()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QFETCH(QString, warning);
    QFETCH(QVariantMap, expected);

    if (value.isValid()) {
        text = System::stringify(value);
        // Catches a failed write here, before the reader is asked, so that the failure points to
        // the writer.
        QVERIFY(!text.isEmpty());
    }
    // A row with its own warning expects two messages: the specific one, and parse's general one,
    // which quotes the text.
    if (!warning.isEmpty()) {
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("[System]- [WARNING]: System can't parse stringData file " + text));
    }
    QCOMPARE(System::parse(text), expected);
}

void tst_ValueFormat::typeOfTagsQmlValues_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("tag");

    QTest::newRow("object literal") << "({a: 1})" << "map";
    QTest::newRow("array") << "[1, 2]" << "list";
    QTest::newRow("colour") << "Qt.rgba(1, 0, 0, 1)" << "color";
    // A declared property hands over a typed value, whereas Qt.rgba() above returns one from a
    // call; both have to get the same tag.
    QTest::newRow("colour property") << "root.c" << "color";
    QTest::newRow("point") << "Qt.point(1, 2)" << "point";
    QTest::newRow("url property") << "root.u" << "url";
    QTest::newRow("string") << "'text'" << "string";
    QTest::newRow("number") << "1.5" << "double";
    QTest::newRow("boolean") << "true" << "boolean";
    // The tag does not tell undefined from null.
    QTest::newRow("undefined") << "undefined" << "null";
    QTest::newRow("null") << "null" << "null";
}

void tst_ValueFormat::typeOfTagsQmlValues()
{
    QFETCH(QString, expression);
    QFETCH(QString, tag);
    // Called the way a game calls it: from QML, on the system service.
    QQmlEngine engine;
    // Set before the component is created, because the binding on "tag" looks up "system" during
    // creation.
    engine.rootContext()->setContextProperty("system", m_system.data());
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.5\n"
                      "QtObject { id: root; property color c: 'red'; property url u: 'file:///a.png'\n"
                      "  property string tag: system.typeOf(" + expression.toUtf8() + ") }",
                      QUrl());
    // Declared after the engine, so it is destroyed before the engine that its bindings run in.
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("tag").toString(), tag);
}

void tst_ValueFormat::objectPropertiesBecomeAMap()
{
    QObject object;
    object.setObjectName("hero");
    object.setProperty("dynamic", 3); // dynamic properties are not meta-object properties

    // An empty list of names means all properties, and objectName is the one that QObject itself
    // declares.
    QCOMPARE(System::qobject2qvariant(&object, {}).toMap(), (QVariantMap{{"objectName", "hero"}}));
    // An unknown name is left out here, unlike in stringify, which writes null for a missing key.
    QCOMPARE(System::qobject2qvariant(&object, {"nothing"}).toMap(), QVariantMap());
    // A null object gives an invalid value, which callers can tell from the empty map above.
    QVERIFY(!System::qobject2qvariant(nullptr, {}).isValid());
    QCOMPARE(System::stringifyObject(&object), QStringLiteral("{ \"objectName\" : \"hero\" }"));
}

void tst_ValueFormat::resolvedMapsAreAlwaysEmpty()
{
    const QVariant data(QVariantMap{{"a", 1}});
    QCOMPARE(System::jsonMapWithPropertiesResolved(data, {"a"}), QVariantMap());
    QCOMPARE(System::jsonMapForObjectWithPropertiesResolved(data, {"a"}), QVariantMap());
}

// Creates the application object that the QtQuick types in typeOfTagsQmlValues need.
QTEST_MAIN(tst_ValueFormat)
#include "tst_valueformat.moc"
