#include "nbapplication.h"

#include "box2dplugin.h"
#include "nbstepdriver.h"
#include "nimbofileutils.h"
#include "nimboscheduler.h"
#include "system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initEngineResources()
{
    Q_INIT_RESOURCE(nimbo_qml);
    Q_INIT_RESOURCE(nimbo_apps);
    Q_INIT_RESOURCE(nimbo_plugins);
}

namespace {

const char *const publishBuildDiskMainFileWarning =
    "\n\n#####################################\n"
    "WARNING: you are building a publishBuild, but your mainQmlFile entry point is not loaded from "
    "RESOURCES but with DEPLOYMENTFOLDERS. This would allow others to inspect your QML sources! "
    "To avoid that and to secure your source code, perform the following steps:\n"
    "1.) Create a .qrc file similar to the ones from the Nimbo demos and enable RESOURCES += "
    "resources.qrc in your .pro file.\n"
    "2.)Remove the DEPLOYMENTFOLDERS += qmlFolder line from the .pro file\n"
    "3.)Set the main qml file to \"qrc:/qml/Main.qml\" in your main.cpp.\n"
    "#####################################\n\n";

template <typename T>
void registerService(const char *uri, const char *name)
{
    const QString reason = QStringLiteral("Creation of %1 is not allowed, this is set by the system "
                                          "and only exists once in the application.")
                               .arg(QLatin1String(name));
    qmlRegisterUncreatableType<T>(uri, 2, 0, name, reason);
}

} // namespace

NBApplication::NBApplication(QObject *parent)
    : QObject(parent)
{
    initEngineResources();
}

NBApplication::~NBApplication() = default;

void NBApplication::initialize(QQmlEngine *engine)
{
    initialize(engine, "Nimbo");
}

void NBApplication::initialize(QQmlEngine *engine, const char *uri)
{
    // 1. The system service; it loads the project configuration.
    m_engine = engine;
    m_system = new System(this);

    // 2. Application facts from the configuration.
    QCoreApplication::setApplicationName(System::getConfigValue(QStringLiteral("title")).toString());
    QCoreApplication::setOrganizationDomain(System::getConfigValue(QStringLiteral("identifier")).toString());
    QCoreApplication::setApplicationVersion(System::getConfigValue(QStringLiteral("versionname")).toString());

    // 3. The engine's default font.
    QFont font;
    font.setPixelSize(14);
    const QString fontPath = NimboFileUtils::findFileOrDirectoryIncludingResources(
        QStringLiteral("qml/Nimbo/fonts/pts-regular.ttf"));
    const int fontId = fontPath.isEmpty() ? -1 : QFontDatabase::addApplicationFont(fontPath);
    if (fontId >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
        if (!families.isEmpty())
            font.setFamily(families.first());
    }
    QGuiApplication::setFont(font);

    // 4. Services and the native types.
    QQmlContext *root = engine->rootContext();
    root->setContextProperty(QStringLiteral("system"), m_system);
    m_fileUtils = new NimboFileUtils(this);
    root->setContextProperty(QStringLiteral("fileUtils"), m_fileUtils);

    registerService<NimboFileUtils>("Nimbo", "FileUtils");
    registerService<System>(uri, "System");
    registerService<NimboScheduler>(uri, "NimboScheduler");

    // 5. The physics types.
    Box2DPlugin().registerTypes(uri);

    // 6. The scheduler.
    m_scheduler = new NimboScheduler(this);
    root->setContextProperty(QStringLiteral("nimboScheduler"), m_scheduler);

    // 9. The step driver; started when the first root object exists.
    m_stepDriver = new NBStepDriver(m_scheduler);
    m_stepDriver->setLoopCount(-1);
    root->setContextProperty(QStringLiteral("stepDriver"), m_stepDriver);

    // 10. Import paths.
    setImportPaths();

    // 13. The game loop starts with the first root object.
    if (auto *applicationEngine = qobject_cast<QQmlApplicationEngine *>(engine)) {
        connect(applicationEngine, &QQmlApplicationEngine::objectCreated,
                this, &NBApplication::objectCreatedHandler);
    }

    // 14. Render on the GUI thread, where the game loop and physics run.
    qputenv("QSG_RENDER_LOOP", "basic");
}

void NBApplication::setImportPaths()
{
    const QString qmlDir = NimboFileUtils::findFileOrDirectoryIncludingResources(QStringLiteral("qml"));
    const QString pluginsDir = NimboFileUtils::findFileOrDirectoryIncludingResources(QStringLiteral("plugins"));

    QStringList paths{qmlDir};
    if (!paths.contains(QStringLiteral(":/qml")))
        paths.append(QStringLiteral(":/qml"));
    // Each added path goes to the front, so walk backwards to keep this order.
    for (int i = paths.size() - 1; i >= 0; --i) {
        if (!paths.at(i).isEmpty())
            m_engine->addImportPath(paths.at(i));
    }

    QStringList importPaths = m_engine->importPathList();
    importPaths.append(importPathFromText(pluginsDir));
    m_engine->setImportPathList(importPaths);
}

QString NBApplication::importPathFromText(const QString &text)
{
    const QUrl url(text);
    if (url.scheme() == QLatin1String("file"))
        return url.toLocalFile();
    QString result = text;
    if (text.startsWith(QLatin1Char(':'))) {
        result.prepend(QStringLiteral("qrc"));
        return result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    if (url.isRelative() || (url.scheme().size() == 1 && QFile::exists(text)))
        return QDir(text).canonicalPath();
    return result.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void NBApplication::setMainQmlFileName(const QString &fileName)
{
    const bool isResource = fileName.startsWith(QLatin1String(":/"))
        || fileName.startsWith(QLatin1String("qrc:/"));
    if (!isResource && m_system && m_system->publishBuild())
        qWarning("%s", publishBuildDiskMainFileWarning);
    m_mainQmlFileName = fileName;
}

QString NBApplication::mainQmlFileName() const
{
    return m_mainQmlFileName;
}

void NBApplication::objectCreatedHandler(QObject *object, const QUrl &url)
{
    Q_UNUSED(object)
    Q_UNUSED(url)
    m_stepDriver->start(QAbstractAnimation::KeepWhenStopped);
}
