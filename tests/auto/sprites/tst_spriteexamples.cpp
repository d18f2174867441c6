#include "spritesheetcache.h"
#include "testengine.h"
#include "texturepackersprite.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// The sprite examples run as the launcher starts them, game loop included.
// Each leaves a picture of itself in build/screenshots/ for a look by eye
// and checks what the example is there to show.
class tst_SpriteExamples : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void walkCycleIsDrivenByTheGameLoop();
    void rotatedAndTrimmedFramesKeepTheirLogicalSize();
    void stressSceneSharesOneSheet();

private:
    QQuickWindow *start(const QString &name);
    void shoot(const QString &fileName);
    // Repeaters' items are found through the item tree, not the object tree.
    QList<TexturePackerSprite *> sprites() const;
    template <class T>
    T *named(const char *name) const { return m_window->findChild<T *>(QLatin1String(name)); }

    QScopedPointer<TestEngine> m_nimbo;
    QScopedPointer<QQuickWindow> m_window;
};

void tst_SpriteExamples::cleanup()
{
    m_window.reset();
    m_nimbo.reset();
    SpriteSheetCache::clear();
}

QQuickWindow *tst_SpriteExamples::start(const QString &name)
{
    m_nimbo.reset(new TestEngine);
    m_window.reset(qobject_cast<QQuickWindow *>(m_nimbo->create(
        QUrl::fromLocalFile(QStringLiteral(NIMBO_SOURCE_DIR "/samples/examples/Sprites/%1/Main.qml").arg(name)))));
    if (!m_window)
        return nullptr;
    m_nimbo->startGameLoop();
    if (!QTest::qWaitForWindowExposed(m_window.data()))
        qWarning("example window not shown");
    return m_window.data();
}

QList<TexturePackerSprite *> tst_SpriteExamples::sprites() const
{
    QList<TexturePackerSprite *> found;
    QList<QQuickItem *> items{m_window->contentItem()};
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeFirst();
        if (auto *sprite = qobject_cast<TexturePackerSprite *>(item))
            found.append(sprite);
        items.append(item->childItems());
    }
    return found;
}

void tst_SpriteExamples::shoot(const QString &fileName)
{
    const QString folder = QStringLiteral(NIMBO_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    m_window->grabWindow().save(folder + QLatin1Char('/') + fileName);
}

void tst_SpriteExamples::walkCycleIsDrivenByTheGameLoop()
{
    QVERIFY(start("WalkCycle"));
    QQuickItem *walker = named<QQuickItem>("walker");
    QVERIFY(walker);
    auto *sprite = walker->findChild<TexturePackerSprite *>();
    QCOMPARE(sprite->getFrameNames().size(), 8);
    QCOMPARE(walker->width(), 160.0);
    QTRY_VERIFY(sprite->getCurrentFrame() > 0);

    // The game's pause stops the frames; so does the sprite's own.
    QObject *system = m_nimbo->engine()->rootContext()->contextProperty("system").value<QObject *>();
    QMetaObject::invokeMethod(system, "pauseGameForObject", Q_ARG(QObject *, m_window.data()));
    QObject *stepDriver = m_nimbo->engine()->rootContext()->contextProperty("stepDriver").value<QObject *>();
    QCOMPARE(stepDriver->property("state").toInt(), int(QAbstractAnimation::Paused));
    QMetaObject::invokeMethod(system, "resumeGameForObject", Q_ARG(QObject *, m_window.data()));
    const int frame = sprite->getCurrentFrame();
    QTRY_VERIFY(sprite->getCurrentFrame() != frame);

    QQuickItem *sequence = named<QQuickItem>("sequence");
    QCOMPARE(sequence->property("currentSprite").toString(), QStringLiteral("walk"));
    shoot("spritewalkcycle.png");

    // Single frames while paused.
    sprite->pause();
    sprite->setCurrentFrame(0);
    sprite->advance();
    QCOMPARE(sprite->getCurrentFrame(), 1);
}

void tst_SpriteExamples::rotatedAndTrimmedFramesKeepTheirLogicalSize()
{
    QVERIFY(start("RotatedAndTrimmed"));
    const QList<TexturePackerSprite *> all = sprites();
    // Three sheets of four frames, their three probes and the two fill modes.
    QCOMPARE(all.size(), 17);
    QMap<float, QSizeF> arrowSizes;
    for (TexturePackerSprite *sprite : all) {
        if (sprite->getFrameNames() == QStringList{"arrow"})
            arrowSizes.insert(sprite->getTextureScale(), QSizeF(sprite->getWidthScaled(), sprite->getHeightScaled()));
    }
    QVERIFY(arrowSizes.contains(0.5f) && arrowSizes.contains(0.25f));
    // Shown at twice its logical size of 24 x 56, whichever sheet it is cut from.
    for (const QSizeF &size : qAsConst(arrowSizes))
        QCOMPARE(size, QSizeF(48, 112));
    shoot("spriterotatedtrimmed.png");
}

void tst_SpriteExamples::stressSceneSharesOneSheet()
{
    QVERIFY(start("SpriteStress"));
    const QList<TexturePackerSprite *> all = sprites();
    QCOMPARE(all.size(), 2000);
    QCOMPARE(SpriteSheetCache::size(), 1);
    QTRY_VERIFY(all.first()->getCurrentFrame() > 0);
    shoot("spritestress.png");
}

QTEST_MAIN(tst_SpriteExamples)
#include "tst_spriteexamples.moc"
