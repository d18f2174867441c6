/*
 * Loads samples into windows of one engine and drives the current window with QTest events.
 * start() makes a fresh engine, opens the file and only then starts the game loop; the input
 * methods find their items by object name.
 */
#include "samplewindow.h"

#include "windowitems.h"

#include <QQuickItem>
#include <QtTest>

SampleWindow::SampleWindow(const QString &storagePath)
    : m_storagePath(storagePath)
{
}

SampleWindow::~SampleWindow()
{
    stop();
}

QQuickWindow *SampleWindow::start(const QString &mainFile)
{
    stop();
    m_nimbo = std::make_unique<TestEngine>();
    m_nimbo->engine()->setOfflineStoragePath(m_storagePath);
    // On failure the new engine stays alive, without a game loop, until the next start() or
    // stop().
    if (!open(mainFile))
        return nullptr;
    m_nimbo->startGameLoop();
    return m_window.get();
}

std::unique_ptr<QQuickWindow> SampleWindow::startAnother(const QString &mainFile)
{
    // Released first, or the reset in open() would delete it. The caller should let it go before
    // stop() or start() ends its engine.
    std::unique_ptr<QQuickWindow> earlier(m_window.release());
    open(mainFile);
    return earlier;
}

QQuickWindow *SampleWindow::open(const QString &mainFile)
{
    m_window.reset(qobject_cast<QQuickWindow *>(
        m_nimbo->create(QUrl::fromLocalFile(QStringLiteral(NIMBO_SOURCE_DIR "/samples/") + mainFile))));
    if (!m_window)
        return nullptr;
    m_window->requestActivate();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("sample window not active");
    return m_window.get();
}

void SampleWindow::stop()
{
    // The window's QML objects depend on the engine, so the window goes first.
    m_window.reset();
    m_nimbo.reset();
}

void SampleWindow::close()
{
    m_window.reset();
}

QQuickItem *SampleWindow::item(const char *name) const
{
    return m_window ? findItem(m_window->contentItem(), QString::fromLatin1(name)) : nullptr;
}

void SampleWindow::click(const char *name)
{
    // List delegates come with the view's next layout.
    QTRY_VERIFY2(item(name), name);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centreInWindow(item(name)));
}

void SampleWindow::typeInto(const char *name, const QString &text)
{
    click(name);
    // The item is checked again because a failed check inside click() returns only from click().
    QTRY_VERIFY2(item(name) && item(name)->property("activeFocus").toBool(), name);
    QTest::keyClick(m_window.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_window.get(), Qt::Key_Backspace);
    typeText(text);
}

// QTest has no keyClicks for windows in Qt 5.
void SampleWindow::typeText(const QString &text)
{
    // toLatin1() gives 0 for a character outside Latin-1, so the text must stay within it.
    for (const QChar character : text)
        QTest::keyClick(m_window.get(), character.toLatin1());
}
