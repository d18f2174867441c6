// Frame times of the game demos during busy play: each demo runs in its own
// window as a player starts it, is made busy (a late stage of a round, with
// the player acting every few frames), and the time between frames shown is
// recorded for a while. The window draws continuously, as fast as it can,
// so the figures are what a frame costs. A small timed harness, not a Google Benchmark: the
// figure is the frame pacing of the whole window, which only a run of real
// seconds shows.
//
//   bench_demoframes [SECONDS] [DEMO ...]   (10 s each, every demo by default)

#include "nbapplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace {

struct Demo
{
    const char *name;
    const char *mainFile; // below samples/demos/
    const char *busy;     // evaluated on the window once, after it is shown
    const char *act;      // evaluated on the window every actInterval ms
};

const int actInterval = 150;

const Demo demos[] = {
    {"BalloonPop", "BalloonPop/qml/BalloonPopMain.qml",
     // Late in a round: balloons rise often and fast; lives do not run out.
     "start(); playTime = 60; lives = 1000000",
     "var b = entityManager.getEntityArrayByType('balloon'); if (b.length > 6) popBalloon(b[b.length - 1])"},
    {"TowerStack", "TowerStack/qml/TowerStackMain.qml",
     "start()",
     // A crate whenever the claw is free, mostly onto the tower; a new round when one ends.
     "if (phase !== 'playing') start(); swing = Math.asin((Math.random() - 0.5) * 0.2); drop()"},
    {"Pong", "Pong/qml/PongMain.qml",
     "start()",
     // Both paddles follow the ball, so rallies go on and the ball gets quick.
     "var b = currentBall(); if (b) { leftPaddle.y = rightPaddle.y = Math.max(0, Math.min(500, b.y - 38)) }"},
    {"Snake", "Snake/qml/SnakeMain.qml",
     // A long snake at full speed.
     "start(); score = 30; growing = 60",
     // Round and round the field's edge, a new round after a crash.
     "if (phase !== 'playing') { start(); score = 30; growing = 60 }"
     " else if (direction === 'right' && head.column >= columns - 2) turn('down');"
     " else if (direction === 'down' && head.row >= rows - 2) turn('left');"
     " else if (direction === 'left' && head.column <= 1) turn('up');"
     " else if (direction === 'up' && head.row <= 1) turn('right')"},
    {"Chopper", "Chopper/qml/ChopperMain.qml",
     // Far into the cave: fast, long columns.
     "press(); helicopter.x += 20000; nextPillarX = helicopter.x + 300",
     // Holds the helicopter in the middle of the cave and flies through the rocks unharmed.
     "if (phase !== 'playing') press(); helicopter.y = 275; helicopter.collider.linearVelocity.y = 0;"
     " var p = entityManager.getEntityArrayByType('pillar'); for (var i = 0; i < p.length; ++i)"
     " if (p[i].x < helicopter.x + 120) p[i].y = -1000"},
    {"Memory", "Memory/qml/MemoryMain.qml",
     "start()",
     // Turns a card at random, and deals again when all pairs are found.
     "if (phase !== 'playing') start(); var c = cards().filter(function(k) { return !k.matched && !k.faceUp });"
     " if (c.length) cardTouched(c[Math.floor(Math.random() * c.length)])"},
    {"Match3", "Match3/qml/Match3Main.qml",
     "start(); movesLeft = 1000000",
     // A swap of two random neighbours whenever the board is at rest.
     "if (!busy) { var c = Math.floor(Math.random() * 7), r = Math.floor(Math.random() * 8);"
     " jewelTouched(jewelAt(c, r)); jewelTouched(jewelAt(c + 1, r)) }"},
    {"MoleMayhem", "MoleMayhem/qml/MoleMayhemMain.qml",
     // Late in a round: moles come quickly, and a blow falls on a hole at random.
     "start(); timeLeft = roundLength / 5",
     "if (phase !== 'playing') { start(); timeLeft = roundLength / 5 } whackHole(Math.floor(Math.random() * 9))"},
    {"SlingSiege", "SlingSiege/qml/SlingSiegeMain.qml",
     // The fortress with stones enough: a throw whenever the sling is ready, a new siege when one ends.
     "startLevel(5); shotsLeft = 1000000",
     "if (phase === 'won' || phase === 'lost') { startLevel(5); shotsLeft = 1000000 }"
     " else if (phase === 'aiming') { aimAngle = 15 + Math.random() * 30; aimPull = 45 + Math.random() * 30; launchByKeys() }"},
};

void evaluate(QObject *root, const char *code)
{
    if (!code || !*code)
        return;
    QQmlExpression expression(qmlContext(root), root, QString::fromUtf8(code));
    expression.evaluate();
    if (expression.hasError())
        QTextStream(stderr) << "bench_demoframes: " << expression.error().toString() << "\n";
}

bool measure(const Demo &demo, double seconds)
{
    QTemporaryDir storage;
    NBApplication nimbo;
    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->setOfflineStoragePath(storage.path());
    nimbo.initialize(engine.get());
    engine->load(QUrl::fromLocalFile(QStringLiteral(NIMBO_SOURCE_DIR "/samples/demos/") + QLatin1String(demo.mainFile)));
    auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().value(0));
    if (!window) {
        QTextStream(stderr) << "bench_demoframes: " << demo.name << " did not load\n";
        return false;
    }
    // Let it settle: pictures and sounds load with the first frames.
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();
    evaluate(window, demo.busy);

    std::vector<double> intervals;
    double worstAt = 0; // seconds into the run
    QElapsedTimer clock;
    qint64 last = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0) {
            intervals.push_back((now - last) / 1e6);
            if (intervals.back() >= *std::max_element(intervals.begin(), intervals.end()))
                worstAt = now / 1e9;
        }
        last = now;
        // Drawn again at once: a still moment must not count as one long frame.
        window->update();
    });
    QTimer act;
    QObject::connect(&act, &QTimer::timeout, window, [&] { evaluate(window, demo.act); });
    act.start(actInterval);
    clock.start();
    QEventLoop run;
    QTimer::singleShot(int(seconds * 1000), &run, &QEventLoop::quit);
    run.exec();
    act.stop();

    if (intervals.empty()) {
        QTextStream(stderr) << "bench_demoframes: " << demo.name << " drew no frames\n";
        return false;
    }
    const double mean = std::accumulate(intervals.begin(), intervals.end(), 0.0) / intervals.size();
    const double worst = *std::max_element(intervals.begin(), intervals.end());
    std::sort(intervals.begin(), intervals.end());
    const double p99 = intervals[std::min(intervals.size() - 1, size_t(intervals.size() * 0.99))];
    QTextStream(stdout) << demo.name << ": " << intervals.size() << " frames in " << seconds << " s, mean "
                        << QString::number(mean, 'f', 2) << " ms (" << QString::number(1000 / mean, 'f', 1)
                        << " fps), 99th percentile " << QString::number(p99, 'f', 2) << " ms, worst "
                        << QString::number(worst, 'f', 2) << " ms (at " << QString::number(worstAt, 'f', 1) << " s)\n";
    delete window;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    bool isNumber = false;
    const double seconds = arguments.value(0).toDouble(&isNumber);
    if (isNumber)
        arguments.removeFirst();
    bool ok = true;
    for (const Demo &demo : demos) {
        if (arguments.isEmpty() || arguments.contains(QLatin1String(demo.name)))
            ok = measure(demo, isNumber ? seconds : 10.0) && ok;
    }
    return ok ? 0 : 1;
}
