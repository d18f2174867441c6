#include "launcherengine.h"

#include "cataloguesearch.h"
#include "frameratemeter.h"
#include "launchersettings.h"
#include "sampleinspector.h"
#include "samplesupervisor.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>
#include <QUrl>

// Outside any namespace, as Q_INIT_RESOURCE requires; the resources live in a
// static library, so they must be pulled in by name.
static void initLauncherResources()
{
    Q_INIT_RESOURCE(launcher_qml);
}

void prepareLauncherEngine(QQmlEngine *engine)
{
    initLauncherResources();
    engine->setBaseUrl(QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QLatin1Char('/')));
    engine->rootContext()->setContextProperty(QStringLiteral("launcherSettings"),
                                              new LauncherSettings(engine));
    qmlRegisterType<CatalogueSearch>("NimboLauncher", 1, 0, "CatalogueSearch");
    qmlRegisterType<SampleSupervisor>("NimboLauncher", 1, 0, "SampleSupervisor");
    qmlRegisterType<SampleInspector>("NimboLauncher", 1, 0, "SampleInspector");
    qmlRegisterType<FrameRateMeter>("NimboLauncher", 1, 0, "FrameRateMeter");
}
