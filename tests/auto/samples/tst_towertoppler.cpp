#include "messagelog.h"
#include "testengine.h"
#include "windowitems.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Tower Toppler played through its real window on the engine's game loop:
// the first level is won with the sling's default throw, the best score is
// kept, and a level built in the workshop is saved and played again.
class tst_TowerToppler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstLevelIsWonWithTheSling();
    void workshopLevelIsSavedAndPlayed();

private:
    bool start();
    QQuickItem *item(const char *name) const { return findItem(m_window->contentItem(), QLatin1String(name)); }
    void click(const char *name) const
    {
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centreInWindow(item(name)));
    }
    void space() const
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(item("scene"), &press);
    }
    // Space throws with the sling's own aim, stone after stone, until the
    // level ends or the stones are used up.
    void throwUntilTheLevelEnds()
    {
        const auto flying = [this] { return m_window->property("stone").value<QObject *>() != nullptr; };
        for (int stone = 0; stone < 3; ++stone) {
            QTRY_VERIFY_WITH_TIMEOUT(!flying(), 20000);
            if (phase() != QLatin1String("playing"))
                return;
            space();
            QTRY_VERIFY(flying());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!flying(), 20000);
    }
    QString phase() const { return m_window->property("phase").toString(); }

    QTemporaryDir m_storage;
    std::unique_ptr<TestEngine> m_nimbo;
    std::unique_ptr<QQuickWindow> m_window;
};

void tst_TowerToppler::init()
{
    m_nimbo = std::make_unique<TestEngine>();
}

void tst_TowerToppler::cleanup()
{
    m_window.reset();
    m_nimbo.reset();
}

bool tst_TowerToppler::start()
{
    m_nimbo->engine()->setOfflineStoragePath(m_storage.path());
    const QString file = QStringLiteral(NIMBO_SOURCE_DIR "/samples/demos/TowerToppler/qml/TowerTopplerMain.qml");
    m_window.reset(qobject_cast<QQuickWindow *>(m_nimbo->create(QUrl::fromLocalFile(file))));
    if (!m_window || !QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    m_nimbo->startGameLoop();
    return true;
}

void tst_TowerToppler::firstLevelIsWonWithTheSling()
{
    auto log = std::make_unique<MessageLog>();
    QVERIFY(start());
    QCOMPARE(phase(), QStringLiteral("title"));
    click("playButton");
    QCOMPARE(phase(), QStringLiteral("playing"));
    QObject *parser = findNamed<QObject>(m_window.get(), "parser");
    QTRY_VERIFY(!parser->property("loading").toBool());

    // The camera follows the first stone out of the sling's view.
    QQuickItem *playfield = item("playfield");
    space();
    QTRY_VERIFY(playfield->x() < -50);
    throwUntilTheLevelEnds();
    QTRY_COMPARE(phase(), QStringLiteral("cleared"));
    QVERIFY(m_window->property("score").toInt() >= 100);
    QCOMPARE(m_window->property("best"), m_window->property("score"));

    const QStringList warnings = log->warnings();
    log.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void tst_TowerToppler::workshopLevelIsSavedAndPlayed()
{
    auto log = std::make_unique<MessageLog>();
    QVERIFY(start());
    click("workshopButton");
    QCOMPARE(phase(), QStringLiteral("building"));
    QQuickItem *playfield = item("playfield");
    // A target on the ground where the sling's stones land.
    click("targetTool");
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier,
                      playfield->mapToScene(QPointF(760, 432)).toPoint());
    click("saveLevelButton");
    QObject *editor = findNamed<QObject>(m_window.get(), "levelEditor");
    QTRY_COMPARE(editor->property("authorGeneratedLevels").toList().size(), 1);
    QCOMPARE(editor->property("currentLevelData").toMap().value("entityData").toMap().size(), 1);

    // Played again from its store: the scene comes first, then the level's entities.
    click("playItButton");
    QCOMPARE(phase(), QStringLiteral("playing"));
    QCOMPARE(m_window->property("playingOwnLevel").toBool(), true);
    QTRY_VERIFY(m_window->property("pendingOwnLevel").isNull());
    throwUntilTheLevelEnds();
    QTRY_COMPARE(phase(), QStringLiteral("won"));

    const QStringList warnings = log->warnings();
    log.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(tst_TowerToppler)
#include "tst_towertoppler.moc"
