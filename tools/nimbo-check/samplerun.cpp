#include "samplerun.h"

#include "box2dbody.h"
#include "box2dworld.h"
#include "messagerecorder.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QTextStream>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

// The launcher's loader inside a window, as in the launcher: a sample's
// window shows once the item that declares it has a visible window.
const char *const hostQml =
    "import QtQuick 2.5\n"
    "import QtQuick.Window 2.2\n"
    "import \"qrc:/qml\"\n"
    "Window {\n"
    "    property alias loader: loader\n"
    "    visible: true; width: 160; height: 90\n"
    "    SampleLoader { id: loader; lastX: 350; lastY: 200 }\n"
    "}\n";
// Loader.Status
const int loaderReady = 1;
const int loaderLoading = 2;
const int loadSeconds = 30;
// Pixels beyond its world's edges that a body may stray, as a body
// bouncing off an edge does for a moment.
const qreal worldMargin = 100;
const int secondLookMilliseconds = 700;

} // namespace

SampleRun::SampleRun(QQmlApplicationEngine *engine, const QUrl &mainFile, double seconds)
    : m_engine(engine)
    , m_mainFile(mainFile)
    , m_seconds(seconds)
{
}

QStringList SampleRun::run(const QString &picturePath)
{
    MessageRecorder messages;
    QStringList findings;
    QQuickWindow *window = load(findings);
    if (window) {
        // A few frames, so that what the window shows first has been drawn.
        QTest::qWait(300);
        const QImage start = window->grabWindow();
        if (!picturePath.isEmpty())
            start.save(QString(picturePath).replace(QRegularExpression(QStringLiteral("\\.png$")), QStringLiteral("-start.png")));
        QPointer<QQuickWindow> played(window);
        play(played);
        if (!played || !played->isVisible()) {
            findings.append(QStringLiteral("its window closed while it was played"));
            window = nullptr;
        }
    }
    if (window) {
        // A body that wraps round the edges, or is thrown back in, is outside
        // for a moment only; one that has left its world is still out later.
        if (!bodiesOutsideTheirWorld(window).isEmpty()) {
            QTest::qWait(secondLookMilliseconds);
            findings += bodiesOutsideTheirWorld(window);
        }
        const QImage picture = window->grabWindow();
        if (!picturePath.isEmpty() && !picture.save(picturePath))
            findings.append(QStringLiteral("could not write its picture to %1").arg(picturePath));
        if (dominantColourShare(picture) >= blankShare)
            findings.append(QStringLiteral("its window is blank: one colour covers %1% of it")
                                .arg(qRound(dominantColourShare(picture) * 1000) / 10.0));
    }
    for (const QString &warning : messages.warnings())
        findings.append(QStringLiteral("warning: ") + warning);
    return findings;
}

QQuickWindow *SampleRun::load(QStringList &findings)
{
    m_engine->loadData(hostQml, QUrl(QStringLiteral("qrc:/nimbo-check/CheckHost.qml")));
    QObject *loader = m_engine->rootObjects().isEmpty()
        ? nullptr : m_engine->rootObjects().constFirst()->property("loader").value<QObject *>();
    if (!loader) {
        findings.append(QStringLiteral("the launcher's sample loader did not load"));
        return nullptr;
    }
    QMetaObject::invokeMethod(loader, "open", Q_ARG(QVariant, m_mainFile));
    if (!QTest::qWaitFor([&] { return loader->property("status").toInt() != loaderLoading; }, loadSeconds * 1000)) {
        findings.append(QStringLiteral("it did not finish loading in %1 s").arg(loadSeconds));
        return nullptr;
    }
    if (loader->property("status").toInt() != loaderReady) {
        findings.append(QStringLiteral("it failed to load"));
        return nullptr;
    }
    auto *window = qobject_cast<QQuickWindow *>(loader->property("item").value<QObject *>());
    if (!window) {
        findings.append(QStringLiteral("its main file makes no window"));
        return nullptr;
    }
    if (!QTest::qWaitForWindowExposed(window, loadSeconds * 1000)) {
        findings.append(QStringLiteral("its window was never shown"));
        return nullptr;
    }
    window->requestActivate();
    // The display's doing, not the sample's: the keys are lost, the check goes on.
    if (!QTest::qWaitForWindowActive(window, loadSeconds * 1000))
        QTextStream(stderr) << "nimbo-check: the window never took the keyboard focus; keys will not reach it\n";
    return window;
}

// What a user tries first, spread over the run: a click in the middle, a
// little right and left, and Space, which starts most games.
void SampleRun::play(const QPointer<QQuickWindow> &window)
{
    QElapsedTimer clock;
    clock.start();
    // The sample may close or destroy its window at any of these inputs.
    const auto until = [&](double seconds) {
        const qint64 left = qint64(seconds * m_seconds / 4.0 * 1000) - clock.elapsed();
        if (left > 0)
            QTest::qWait(int(left));
        return window && window->isVisible();
    };
    if (until(0.5))
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(window->width() / 2, window->height() / 2));
    if (until(1.0))
        QTest::keyPress(window, Qt::Key_Right);
    if (until(1.3)) {
        QTest::keyRelease(window, Qt::Key_Right);
        QTest::keyPress(window, Qt::Key_Left);
    }
    if (until(1.6))
        QTest::keyRelease(window, Qt::Key_Left);
    if (until(1.8))
        QTest::keyClick(window, Qt::Key_Space);
    until(4.0);
}

QStringList SampleRun::bodiesOutsideTheirWorld(QQuickWindow *window)
{
    QStringList findings;
    const QList<Box2DWorld *> worlds = window->findChildren<Box2DWorld *>();
    for (Box2DBody *body : window->findChildren<Box2DBody *>()) {
        Box2DWorld *world = body->world();
        QQuickItem *target = body->target();
        // A body switched off (a pooled entity's, say) takes no part in its world.
        if (body->bodyType() != Box2DBody::Dynamic || !body->isActive() || !target || !worlds.contains(world))
            continue;
        const QRectF bounds = QRectF(0, 0, world->width(), world->height())
                                  .adjusted(-worldMargin, -worldMargin, worldMargin, worldMargin);
        const QPointF centre = target->mapToItem(world, QPointF(target->width() / 2, target->height() / 2));
        if (!bounds.contains(centre)) {
            // A QML type's class name is its file's name with a suffix: Ball_QMLTYPE_2.
            const QString name = target->objectName().isEmpty()
                ? QString::fromLatin1(target->metaObject()->className()).section(QStringLiteral("_QML"), 0, 0)
                : target->objectName();
            findings.append(QStringLiteral("a dynamic body (%1) has left its world: its centre is at (%2, %3), the world is %4 x %5")
                                .arg(name).arg(qRound(centre.x())).arg(qRound(centre.y()))
                                .arg(world->width()).arg(world->height()));
        }
    }
    return findings;
}

double SampleRun::dominantColourShare(const QImage &image)
{
    if (image.isNull())
        return 1.0;
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    int most = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            most = qMax(most, ++counts[line[x]]);
    }
    return double(most) / (double(pixels.width()) * pixels.height());
}
