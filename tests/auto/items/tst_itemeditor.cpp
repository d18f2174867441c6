/*
 * Checks two things an ItemEditor offers to QML: component properties that signal real changes,
 * and functions that split a colour into its parts. Both cases build an ItemEditorBase from QML
 * text in the shared engine and inspect the result from C++ through its properties.
 */
#include "itemeditor.h"
#include "testengine.h"

#include <QScopedPointer>
#include <QSignalSpy>
#include <QtTest>

class tst_ItemEditor : public QObject
{
    Q_OBJECT

private slots:
    void delegatesSignalOnlyChanges();
    void colourComponents();

private:
    TestEngine m_engine;
};

void tst_ItemEditor::delegatesSignalOnlyChanges()
{
    QScopedPointer<QObject> root(m_engine.create(
        "ItemEditorBase { property Component other: Component { Item {} }\n"
        "  numberDelegate: Component { Item {} } }"));
    auto *editor = qobject_cast<ItemEditor *>(root.data());
    QVERIFY(editor);
    QVERIFY(editor->numberDelegate());
    QVERIFY(!editor->contentDelegate());
    const QList<const char *> names{"contentDelegate", "groupDelegate", "boolDelegate", "numberDelegate",
                                    "stringDelegate", "pointDelegate", "colorDelegate", "textureDelegate",
                                    "arrayDelegate"};
    auto *other = root->property("other").value<QQmlComponent *>();
    for (const char *name : names) {
        // Going through the meta-object lets one loop cover all the names. The first write
        // replaces null or, for numberDelegate, a different component, so it signals; the second
        // writes the same pointer and must stay silent, which leaves a count of 1.
        const QMetaProperty property = editor->metaObject()->property(editor->metaObject()->indexOfProperty(name));
        QSignalSpy spy(editor, property.notifySignal());
        QVERIFY(property.write(editor, QVariant::fromValue(other)));
        QVERIFY(property.write(editor, QVariant::fromValue(other)));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(property.read(editor).value<QQmlComponent *>(), other);
    }
}

void tst_ItemEditor::colourComponents()
{
    QScopedPointer<QObject> root(m_engine.create(
        "ItemEditorBase { property var parts: [readColorPropertyWithRed('#80ff4000'),\n"
        "  readColorPropertyWithGreen('#80ff4000'), readColorPropertyWithBlue('#80ff4000'),\n"
        "  readColorPropertyWithAlpha('#80ff4000')] }"));
    QVERIFY(root);
    const QVariantList parts = root->property("parts").toList();
    QCOMPARE(parts.size(), 4);
    // Eight-digit colours are written alpha first: 80 is alpha 128, ff is red 255, 40 is green 64
    // and 00 is blue 0, each divided by 255.
    QCOMPARE(parts.at(0).toReal(), 1.0);
    QCOMPARE(parts.at(1).toReal(), 64 / 255.0);
    QCOMPARE(parts.at(2).toReal(), 0.0);
    QCOMPARE(parts.at(3).toReal(), 128 / 255.0);
}

QTEST_MAIN(tst_ItemEditor)
#include "tst_itemeditor.moc"
