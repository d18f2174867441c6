/*
 * Runs two QML samples in a real window and checks them through their named items and properties.
 * Each test gets a fresh engine from init(), then start() loads the sample's Main.qml, waits until
 * the window is exposed and starts the game loop. From there the tests click items and poll with
 * QTRY macros, because the scene changes while the event loop runs. A message log opened before
 * loading covers the whole run, and a test passes only if it holds no warnings.
 */
#include "messagelog.h"
#include "testengine.h"
#include "windowitems.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The Levels and Scene Import examples as a user starts them, in a real
// window on the engine's game loop: the imported machine moves, and the
// level editor's buttons save, start, reload, remove and export levels.
class tst_LevelsAndScenes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sceneImportBuildsAMovingMachine();
    void levelEditorKeepsWhatWasBuilt();

private:
    QQuickWindow *start(const QString &name);
    // Needs a successful start() first, because m_window is dereferenced without a check.
    QQuickItem *item(const char *name) const { return findItem(m_window->contentItem(), QLatin1String(name)); }
    void click(const char *name) const
    {
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centreInWindow(item(name)));
    }

    // Shared by both tests, and declared first so that it is destroyed after the engine and window
    // that may still use it.
    QTemporaryDir m_storage;
    std::unique_ptr<TestEngine> m_nimbo;
    std::unique_ptr<QQuickWindow> m_window;
};

// The engine exists before each test's message log, which then sees only
// what the sample logs.
void tst_LevelsAndScenes::init()
{
    m_nimbo = std::make_unique<TestEngine>();
}

// Qt Test calls this after a failed test too, so a window left behind by an unsuccessful start()
// is also released. The window goes before the engine that created it.
void tst_LevelsAndScenes::cleanup()
{
    m_window.reset();
    m_nimbo.reset();
}

QQuickWindow *tst_LevelsAndScenes::start(const QString &name)
{
    // Set before the QML loads, so that storage opened during loading already lands in the
    // temporary directory.
    m_nimbo->engine()->setOfflineStoragePath(m_storage.path());
    const QString file = QStringLiteral(NIMBO_SOURCE_DIR "/samples/examples/LevelsAndScenes/%1/Main.qml").arg(name);
    // The cast gives null when the root object is not a window, and start() then returns null.
    m_window.reset(qobject_cast<QQuickWindow *>(m_nimbo->create(QUrl::fromLocalFile(file))));
    if (!m_window || !QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    m_nimbo->startGameLoop();
    return m_window.get();
}

void tst_LevelsAndScenes::sceneImportBuildsAMovingMachine()
{
    auto log = std::make_unique<MessageLog>();
    QVERIFY(start(QStringLiteral("SceneImport")));
    QObject *parser = findNamed<QObject>(m_window.get(), "parser");
    QVERIFY(parser);
    QTRY_COMPARE(parser->property("importedBodies").toList().size(), 16);
    QCOMPARE(parser->property("importedJoints").toList().size(), 2);

    // The motor turns the paddle wheel clockwise; the ball tips the seesaw.
    QQuickItem *wheel = item("wheel");
    QQuickItem *plank = item("plank");
    QVERIFY(wheel && plank);
    QTRY_VERIFY_WITH_TIMEOUT(wheel->rotation() > 90, 10000);
    // 0.35 rad is about 20.05 degrees, so the plank has to get past 15 but stay below about 21.05.
    QTRY_VERIFY_WITH_TIMEOUT(plank->rotation() > 15, 10000);
    // The limit holds the seesaw at 0.35 rad.
    QVERIFY2(plank->rotation() < 0.35 * 180 / M_PI + 1, qPrintable(QString::number(plank->rotation())));
    QQuickItem *bouncer = item("bouncer");
    QVERIFY(bouncer);
    QCOMPARE(bouncer->property("entityType").toString(), QStringLiteral("bouncer"));

    // The warnings are copied out first, since the reset destroys the log they come from.
    const QStringList warnings = log->warnings();
    log.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void tst_LevelsAndScenes::levelEditorKeepsWhatWasBuilt()
{
    auto log = std::make_unique<MessageLog>();
    QVERIFY(start(QStringLiteral("LevelEditor")));
    QObject *editor = findNamed<QObject>(m_window.get(), "levelEditor");
    QObject *manager = findNamed<QObject>(m_window.get(), "entityManager");
    QVERIFY(editor && manager);
    // If the call fails, the list stays invalid and counts as 0. The check for 10 blocks below
    // therefore also proves that the call works, before a later step expects 0.
    const auto blocks = [manager] {
        QVariant list;
        QMetaObject::invokeMethod(manager, "getEntityArrayByType", Q_RETURN_ARG(QVariant, list),
                                  Q_ARG(QVariant, QStringLiteral("block")));
        return list.toList().size();
    };
    const auto levels = [editor] { return editor->property("authorGeneratedLevels").toList(); };
    QCOMPARE(blocks(), 10); // the starter tower

    QQuickItem *area = item("levelArea");
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier,
                      area->mapToScene(QPointF(100, 100)).toPoint());
    QTRY_COMPARE(blocks(), 11);
    click("saveButton");
    QTRY_COMPARE(levels().size(), 1);
    // A copy of the level's data, which is handed back to loadSingleLevel after the editor has
    // moved on to a new level.
    const QVariant saved = levels().first();
    QCOMPARE(saved.toMap().value("levelName").toString(), QStringLiteral("Level 1"));

    click("newButton");
    QTRY_COMPARE(blocks(), 0);
    QCOMPARE(editor->property("currentLevelName").toString(), QStringLiteral("Level 2"));

    // 11 is the 10 starter blocks plus the clicked one, so the added block was saved too.
    QMetaObject::invokeMethod(editor, "loadSingleLevel", Q_ARG(QVariant, saved));
    QTRY_COMPARE(blocks(), 11);
    QCOMPARE(editor->property("currentLevelName").toString(), QStringLiteral("Level 1"));

    click("exportButton");
    const QString exported = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             + QStringLiteral("/Level 1.json");
    QTRY_VERIFY(QFile::exists(exported));
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("entityData").toObject().size(), 12); // and the ball

    click("duplicateButton");
    QTRY_COMPARE(levels().size(), 2);
    // One level stays in the list, yet none is current any more, which the placeholder name shows.
    click("removeButton");
    QTRY_COMPARE(levels().size(), 1);
    QCOMPARE(editor->property("currentLevelNameString").toString(), QStringLiteral("UndefinedLevel"));

    const QStringList warnings = log->warnings();
    log.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(tst_LevelsAndScenes)
#include "tst_levelsandscenes.moc"
