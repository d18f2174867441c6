/*
 * Sets up a QML engine for the game: creates the services, publishes them as root-context
 * properties, registers the native types and prepares import paths, image variants and the URL
 * interceptor. The order of the steps in initialize() carries dependencies: m_engine is set first
 * because the helper methods reach the root context through it, the scheduler exists before the
 * step driver that takes it, and the file selector before the interceptor. The game loop itself
 * starts later, from objectCreatedHandler().
 */
#include "nbapplication.h"

#include "box2dplugin.h"
#include "globalkeyforwarder.h"
#include "itemeditor.h"
#include "movementanimation.h"
#include "nativeutils.h"
#include "nbstepdriver.h"
#include "nimbofileutils.h"
#include "nimboscheduler.h"
#include "nimbourlinterceptor.h"
#include "particleitem.h"
#include "steertopointbehavior.h"
#include "system.h"
#include "texturepackersprite.h"
#include "typewriteritem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileSelector>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>
#include <QUrl>

#include <limits>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initEngineResources()
{
    // Registers the resource collections explicitly, which is needed when they are linked in from
    // a static library, where nothing else refers to them.
    Q_INIT_RESOURCE(nimbo_qml);
    Q_INIT_RESOURCE(nimbo_apps);
    Q_INIT_RESOURCE(nimbo_plugins);
    Q_INIT_RESOURCE(nimbo_items);
}

namespace {

// The logical scene that games are laid out for, in pixels.
const int defaultSceneWidth = 480;
// Only published to QML; the content scale is worked out from the width alone.
const int defaultSceneHeight = 320;

// One image variant: the content scale from which it is active, and the factor published to QML
// when it is the best active one.
QVariantMap imageSelector(const QVariant &scaleThreshold, const QVariant &internalContentScaleFactor)
{
    return QVariantMap{{QStringLiteral("scaleThreshold"), scaleThreshold},
                       {QStringLiteral("internalContentScaleFactor"), internalContentScaleFactor}};
}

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

// Lets QML refer to the type, for instance to its enums, while an attempt to create one there
// fails with the reason text.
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
    m_imageSelectorDefinitions.insert(QStringLiteral("sd"), imageSelector(1, 1));
    m_imageSelectorDefinitions.insert(QStringLiteral("hd"), imageSelector(2, 2));
    // The threshold lies below the factor: at a content scale of 3, hd2 is the first choice and
    // its factor 4 is published as the image factor, not 3.
    m_imageSelectorDefinitions.insert(QStringLiteral("hd2"), imageSelector(2.8, 4));
}

// Defaulted here, where NimboUrlInterceptor is a complete type, as deleting it through the
// unique_ptr requires.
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
    // Pixels rather than points, so that the size does not follow the screen's dpi.
    font.setPixelSize(14);
    const QString fontPath = NimboFileUtils::findFileOrDirectoryIncludingResources(
        QStringLiteral("qml/Nimbo/fonts/pts-regular.ttf"));
    // If the font file is not found or cannot be loaded, the id is -1 and the default family
    // stays, at 14 pixels.
    const int fontId = fontPath.isEmpty() ? -1 : QFontDatabase::addApplicationFont(fontPath);
    if (fontId >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
        if (!families.isEmpty())
            font.setFamily(families.first());
    }
    QGuiApplication::setFont(font);

    // 4. Services and the native types.
    QQmlContext *root = engine->rootContext();
    // A context property does not own its object. Services created with this object as parent die
    // with it, so it has to outlive the QML that uses them.
    root->setContextProperty(QStringLiteral("system"), m_system);
    m_fileUtils = new NimboFileUtils(this);
    root->setContextProperty(QStringLiteral("fileUtils"), m_fileUtils);

    // FileUtils is registered under "Nimbo" whatever uri the caller passes; the types below follow
    // uri.
    registerService<NimboFileUtils>("Nimbo", "FileUtils");
    registerService<System>(uri, "System");
    registerService<NativeUtils>(uri, "NativeUtils");
    registerService<NimboScheduler>(uri, "NimboScheduler");
    qmlRegisterType<MovementAnimation>(uri, 2, 0, "MovementAnimation");
    qmlRegisterType<SteerToPointBehavior>(uri, 2, 0, "MoveToPointHelper");
    qmlRegisterType<ItemEditor>(uri, 2, 0, "ItemEditorBase");
    qmlRegisterType<ParticleItem>(uri, 2, 0, "ParticleNimboBase");
    qmlRegisterType<TypeWriterItem>(uri, 2, 0, "TypeWriterItem");
    qmlRegisterType<TexturePackerSprite>(uri, 2, 0, "TexturePackerSprite");

    // 5. The physics types.
    Box2DPlugin().registerTypes(uri);

    // 6. The scheduler.
    m_scheduler = new NimboScheduler(this);
    root->setContextProperty(QStringLiteral("nimboScheduler"), m_scheduler);

    // 7. Native dialogs and desktop hand-off.
    root->setContextProperty(QStringLiteral("nativeUtils"), new NativeUtils(engine, this));

    // 8. Key presses that no item of any window handled.
    m_globalKeyForwarder = new GlobalKeyForwarder(this);
    root->setContextProperty(QStringLiteral("globalKeyForwarder"), m_globalKeyForwarder);

    // 9. The step driver; started when the first root object exists.
    m_stepDriver = new NBStepDriver(m_scheduler);
    // With a loop count of -1 an animation runs until it is stopped instead of ending after one
    // pass.
    m_stepDriver->setLoopCount(-1);
    root->setContextProperty(QStringLiteral("stepDriver"), m_stepDriver);

    // 10. Import paths.
    setImportPaths();

    // 11. Content scaling for the primary screen.
    initializeContentScaling();

    // 12. Image variants and resources missing from the resources, for every URL.
    if (!m_urlInterceptor)
        m_urlInterceptor = std::make_unique<NimboUrlInterceptor>();
    // Relies on step 11, which creates the selector on its first call and afterwards updates that
    // same object.
    m_urlInterceptor->setFileSelector(m_fileSelector);
    m_urlInterceptor->setBaseUrl(engine->baseUrl().toString());
    // The engine does not take ownership; the interceptor stays with m_urlInterceptor and must
    // live as long as the engine resolves URLs.
    engine->setUrlInterceptor(m_urlInterceptor.get());

    // 13. The game loop starts with the first root object.
    if (auto *applicationEngine = qobject_cast<QQmlApplicationEngine *>(engine)) {
        // A plain QQmlEngine has no objectCreated signal, so with one the loop is not started from
        // here.
        connect(applicationEngine, &QQmlApplicationEngine::objectCreated,
                this, &NBApplication::objectCreatedHandler);
    }

    // 14. Render on the GUI thread, where the game loop and physics run.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Apps read the files they ship with XMLHttpRequest, as Qt Quick has
    // always let them; newer Qt warns on every such read unless told so.
    // Writing files that way (PUT) stays off.
    if (!qEnvironmentVariableIsSet("QML_XHR_ALLOW_FILE_READ"))
        qputenv("QML_XHR_ALLOW_FILE_READ", "1");
}

void NBApplication::initializeContentScaling()
{
    const double ratio = qApp->devicePixelRatio();
    const QScreen *screen = QGuiApplication::primaryScreen();
    setContentScaleAndFileSelectors(contentScaleFactorForScreen(screen->size(), ratio));

    QQmlContext *root = m_engine->rootContext();
    root->setContextProperty(QStringLiteral("defaultSceneWidth"), defaultSceneWidth);
    root->setContextProperty(QStringLiteral("defaultSceneHeight"), defaultSceneHeight);
    // The logical value times the pixel ratio: 96 at a ratio of 2 is published as 192.
    root->setContextProperty(QStringLiteral("screenDpi"), screen->logicalDotsPerInch() * ratio);
    root->setContextProperty(QStringLiteral("devicePixelRatio"), ratio);
    root->setContextProperty(QStringLiteral("devicePixelRatioInverse"), 1.0 / ratio);
}

double NBApplication::contentScaleFactorForScreen(const QSize &screenSize, double devicePixelRatio)
{
    // Converts to device pixels first, so a 960 x 540 screen at ratio 2 counts as 1920 x 1080.
    const int width = int(screenSize.width() * devicePixelRatio);
    const int height = int(screenSize.height() * devicePixelRatio);
    // The longer side decides, so portrait and landscape screens scale alike.
    const double factor = qMax(width, height) / double(defaultSceneWidth);
    // A longer side of 1920 gives 1920 / 480 = 4. One of 400 would give 0.83 and is raised to 1,
    // which keeps the sd selector, with its threshold of 1, active.
    return qMax(factor, 1.0);
}

void NBApplication::setContentScaleAndFileSelectors(double contentScaleFactor)
{
    // An unknown selector or key reads as 0, by way of an empty QVariant.
    const auto selectorValue = [this](const QString &selector, const char *key) {
        return m_imageSelectorDefinitions.value(selector).toMap().value(QLatin1String(key)).toReal();
    };

    QStringList active;
    for (auto it = m_imageSelectorDefinitions.cbegin(); it != m_imageSelectorDefinitions.cend(); ++it) {
        const qreal threshold = selectorValue(it.key(), "scaleThreshold");
        // A scale equal to the threshold counts as reached.
        if (threshold > contentScaleFactor)
            continue;
        // Best first: before the first listed selector with a smaller threshold.
        int position = 0;
        // At a scale of 3 the list ends up as hd2, hd, sd, in whatever order the definitions are
        // visited. The >= places a selector after those already listed with the same threshold.
        while (position < active.size() && selectorValue(active.at(position), "scaleThreshold") >= threshold)
            ++position;
        active.insert(position, it.key());
    }

    QQmlContext *root = m_engine->rootContext();
    double imageFactor = 0;
    // With nothing active, fileSelectorForImages is not touched, while the list below is still
    // published, empty.
    if (!active.isEmpty()) {
        root->setContextProperty(QStringLiteral("fileSelectorForImages"), active.first());
        imageFactor = selectorValue(active.first(), "internalContentScaleFactor");
    }
    root->setContextProperty(QStringLiteral("fileSelectorListForImages"), active);
    m_imageFileSelectors = active;

    // One selector object for the whole run: the interceptor keeps a pointer to it.
    if (!m_fileSelector)
        m_fileSelector = new QFileSelector(this);
    // QFileSelector tries extra selectors in list order, so the best-first sorting above decides
    // which variant of an image wins.
    m_fileSelector->setExtraSelectors(active);

    // With no active selector the factor is 0 and its inverse positive infinity.
    const double inverse = imageFactor > 0 ? 1.0 / imageFactor : std::numeric_limits<double>::infinity();
    // For hd2 this property gets 0.25 and the next one 4.
    root->setContextProperty(QStringLiteral("internalContentScaleFactorForImages"), inverse);
    root->setContextProperty(QStringLiteral("contentScaleFactorForImages"), imageFactor);
    root->setContextProperty(QStringLiteral("contentScaleFactorDefault"), contentScaleFactor);
}

void NBApplication::setImportPaths()
{
    const QString qmlDir = NimboFileUtils::findFileOrDirectoryIncludingResources(QStringLiteral("qml"));
    const QString pluginsDir = NimboFileUtils::findFileOrDirectoryIncludingResources(QStringLiteral("plugins"));

    QStringList paths{qmlDir};
    // When the lookup itself returned the resource folder, it is not listed twice.
    if (!paths.contains(QStringLiteral(":/qml")))
        paths.append(QStringLiteral(":/qml"));
    // Each added path goes to the front, so walk backwards to keep this order.
    for (int i = paths.size() - 1; i >= 0; --i) {
        // The lookup may have found no qml folder; an empty path is left out.
        if (!paths.at(i).isEmpty())
            m_engine->addImportPath(paths.at(i));
    }

    QStringList importPaths = m_engine->importPathList();
    // Appended to the full list and set as a whole, because addImportPath() would put the plugins
    // folder ahead of the qml folders.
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
        // Turns a resource path into a URL: ":/plugins" becomes "qrc:/plugins".
        result.prepend(QStringLiteral("qrc"));
        return result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    // A drive letter parses as a one-letter scheme, so "C:/plugins" is taken as a path if it
    // exists. canonicalPath() resolves links and "..", and is empty for a folder that does not
    // exist.
    if (url.isRelative() || (url.scheme().size() == 1 && QFile::exists(text)))
        return QDir(text).canonicalPath();
    return result.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void NBApplication::setMainQmlFileName(const QString &fileName)
{
    const bool isResource = fileName.startsWith(QLatin1String(":/"))
        || fileName.startsWith(QLatin1String("qrc:/"));
    // The warning does not stop anything; the name is stored either way. Before initialize() there
    // is no system service to ask, so no warning is given then.
    if (!isResource && m_system && m_system->publishBuild())
        qWarning("%s", publishBuildDiskMainFileWarning);
    m_mainQmlFileName = fileName;
}

QString NBApplication::mainQmlFileName() const
{
    return m_mainQmlFileName;
}

// KeepWhenStopped leaves the driver alive after a stop, so m_stepDriver and the "stepDriver"
// property stay valid. Starting an animation that already runs has no effect, so later root
// objects do not restart the loop.
void NBApplication::objectCreatedHandler(QObject *object, const QUrl &url)
{
    Q_UNUSED(object)
    Q_UNUSED(url)
    m_stepDriver->start(QAbstractAnimation::KeepWhenStopped);
}
