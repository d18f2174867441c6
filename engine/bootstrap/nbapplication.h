#ifndef NBAPPLICATION_H
#define NBAPPLICATION_H

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QFileSelector;
class QQmlEngine;
class QSize;
class GlobalKeyForwarder;
class NBStepDriver;
class NimboFileUtils;
class NimboScheduler;
class NimboUrlInterceptor;
class System;

// Switches the engine on inside a QML engine: creates the services, publishes
// them to QML, registers the native types under `Nimbo 2.0`, sets the import
// paths and starts the game loop once the first root object exists.
class NBApplication : public QObject
{
    Q_OBJECT

public:
    explicit NBApplication(QObject *parent = nullptr);
    ~NBApplication() override;

    void initialize(QQmlEngine *engine);
    void initialize(QQmlEngine *engine, const char *uri);

    void setMainQmlFileName(const QString &fileName);
    QString mainQmlFileName() const;

    // Measures the primary screen and chooses the image variants for it.
    void initializeContentScaling();
    // Chooses the image variants for a content scale factor and publishes the
    // scaling values to QML; a host may call it again to simulate another
    // screen. Needs the engine, so only after initialize().
    void setContentScaleAndFileSelectors(double contentScaleFactor);

    // How many times the logical scene of 480 x 320 fits the physical screen
    // along its longer side, never below 1.
    static double contentScaleFactorForScreen(const QSize &screenSize, double devicePixelRatio);

public slots:
    void objectCreatedHandler(QObject *object, const QUrl &url);

private:
    void setImportPaths();
    static QString importPathFromText(const QString &text);

    QQmlEngine *m_engine = nullptr;
    NimboScheduler *m_scheduler = nullptr;
    NBStepDriver *m_stepDriver = nullptr;
    System *m_system = nullptr;
    QStringList m_imageFileSelectors;
    QString m_mainQmlFileName;
    NimboFileUtils *m_fileUtils = nullptr;
    QFileSelector *m_fileSelector = nullptr;
    QVariantMap m_imageSelectorDefinitions;
    GlobalKeyForwarder *m_globalKeyForwarder = nullptr;
    // The engine does not own its interceptor; the host destroys the engine first.
    std::unique_ptr<NimboUrlInterceptor> m_urlInterceptor;
};

#endif // NBAPPLICATION_H
