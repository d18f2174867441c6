#ifndef NBAPPLICATION_H
#define NBAPPLICATION_H

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class QFileSelector;
class QQmlEngine;
class NBStepDriver;
class NimboFileUtils;
class NimboScheduler;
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
};

#endif // NBAPPLICATION_H
