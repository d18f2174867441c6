// What levels cost: importing a scene file of 500 bodies (each with a
// polygon or circle fixture and a picture, and a revolute joint for every
// tenth) through RubeParser, and saving and loading a level of 1,000
// entities with colliders through LevelEditor and its local store.
#include "nbapplication.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTemporaryDir>

#include <memory>

namespace {

QJsonObject vector(double x, double y)
{
    return QJsonObject{{"x", x}, {"y", y}};
}

// Bodies stand in rows of 25, one unit apart. Images and joints name a body by its index in the
// array, so bodies must be appended in loop order.
QJsonObject sceneOfBodies(int count)
{
    QJsonArray bodies, images, joints;
    for (int i = 0; i < count; ++i) {
        // The row uses integer division before the conversion to double: body 30 lands at x = 5, y
        // = 1.
        const double x = (i % 25) * 1.0, y = (i / 25) * 1.0;
        QJsonObject fixture{{"density", 1}, {"friction", 0.5}};
        // Odd bodies are circles and even ones squares, both reaching 0.4 from the centre, so
        // neighbours start 0.2 apart.
        if (i % 2)
            fixture["circle"] = QJsonObject{{"center", 0}, {"radius", 0.4}};
        else
            fixture["polygon"] = QJsonObject{{"vertices", QJsonObject{{"x", QJsonArray{-0.4, 0.4, 0.4, -0.4}},
                                                                      {"y", QJsonArray{-0.4, -0.4, 0.4, 0.4}}}}};
        bodies.append(QJsonObject{{"name", QStringLiteral("body%1").arg(i)}, {"type", i < 25 ? 0 : 2},
                                  {"position", vector(x, y)}, {"angle", 0}, {"fixture", QJsonArray{fixture}}});
        images.append(QJsonObject{{"body", i}, {"file", "images/block.png"}, {"renderOrder", 1}, {"filter", 1},
                                  {"corners", QJsonObject{{"x", QJsonArray{-0.4, 0.4, 0.4, -0.4}},
                                                          {"y", QJsonArray{-0.4, -0.4, 0.4, 0.4}}}}});
        // The first row has nothing beneath it, and i - 25 would be negative there. Body 30 is
        // joined to body 5 directly below; the anchors, 0.5 up from one and 0.5 down from the
        // other, meet at (5, 0.5). 500 bodies give 47 joints.
        if (i >= 25 && i % 10 == 0)
            joints.append(QJsonObject{{"type", "revolute"}, {"bodyA", i - 25}, {"bodyB", i},
                                      {"anchorA", vector(0, 0.5)}, {"anchorB", vector(0, -0.5)},
                                      {"enableLimit", true}, {"lowerLimit", -0.2}, {"upperLimit", 0.2}});
    }
    return QJsonObject{{"gravity", vector(0, -10)}, {"stepsPerSecond", 60},
                       {"body", bodies}, {"image", images}, {"joint", joints}};
}

struct Bench {
    // Members are destroyed in reverse order: the QML root goes before its engine, and the folder
    // holding the store and the scene file goes last.
    QTemporaryDir folder;
    NBApplication nimbo;
    QQmlApplicationEngine engine;
    std::unique_ptr<QObject> root;
    QUrl sceneUrl;

    Bench()
    {
        // Set before any QML is created, so that saved levels go to the temporary folder and not
        // to the user's own storage.
        engine.setOfflineStoragePath(folder.filePath(QStringLiteral("storage")));
        nimbo.initialize(&engine);
        QFile scene(folder.filePath(QStringLiteral("scene.json")));
        if (!scene.open(QIODevice::WriteOnly))
            qFatal("cannot write the scene file");
        scene.write(QJsonDocument(sceneOfBodies(500)).toJson(QJsonDocument::Compact));
        scene.close();
        sceneUrl = QUrl::fromLocalFile(scene.fileName());
        QQmlComponent component(&engine, QUrl::fromLocalFile(
            QStringLiteral(NIMBO_SOURCE_DIR "/benchmarks/data/levels/Bench.qml")));
        root.reset(component.create());
        if (!root)
            qFatal("%s", qPrintable(component.errorString()));
    }

    // An invalid argument means the QML function is called without one. A call that fails leaves
    // the result invalid, which reads as false or 0.
    QVariant call(const char *function, const QVariant &argument = QVariant())
    {
        QVariant result;
        if (argument.isValid())
            QMetaObject::invokeMethod(root.get(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
        else
            QMetaObject::invokeMethod(root.get(), function, Q_RETURN_ARG(QVariant, result));
        // Objects waiting for deleteLater() are freed within the call, so their cost counts here
        // and they don't pile up between iterations.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return result;
    }

    // The import goes on after startImport returns, so events must be processed until it ends.
    // There is no time limit.
    void importScene()
    {
        call("startImport", sceneUrl);
        while (call("importing").toBool())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
};

// Built on first use, which must come after main() has created the application; all three
// benchmarks share it.
Bench &bench()
{
    static Bench b;
    return b;
}

void importScene(benchmark::State &state)
{
    bench().importScene(); // warm the component cache
    for (auto _ : state)
        bench().importScene();
    state.counters["bodies"] = bench().call("importedBodies").toInt();
}

void saveLevel(benchmark::State &state)
{
    const int count = bench().call("fill", 1000).toInt();
    for (auto _ : state)
        bench().call("save");
    state.counters["entities"] = count;
}

// The level is saved once, and what save returns is the handle for every load.
void loadLevel(benchmark::State &state)
{
    bench().call("fill", 1000);
    const QVariant meta = bench().call("save");
    int count = 0;
    for (auto _ : state) {
        // Emptying the level is left out of the time, so each load starts without the entities of
        // the one before.
        state.PauseTiming();
        bench().call("clearEntities");
        state.ResumeTiming();
        count = bench().call("load", meta).toInt();
    }
    state.counters["entities"] = count;
}

} // namespace

BENCHMARK(importScene)->Unit(benchmark::kMillisecond);
BENCHMARK(saveLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(loadLevel)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
