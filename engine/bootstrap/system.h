#ifndef SYSTEM_H
#define SYSTEM_H

#include <QObject>
#include <QStringList>
#include <QVariant>

// The engine's one-per-application service for facts about the running
// program, the project configuration and the value text format.
class System : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool publishBuild READ publishBuild CONSTANT)
    Q_PROPERTY(ScreenOrientation screenOrientation READ screenOrientation CONSTANT)
    Q_PROPERTY(QString appIdentifier READ appIdentifier CONSTANT)
    Q_PROPERTY(int appVersionCode READ appVersionCode CONSTANT)

public:
    enum Platform {
        Unknown = 0,
        IOS = 1,
        Android = 2,
        Mac = 3,
        Windows = 4,
        Symbian = 5,
        Meego = 6,
        Linux = 7,
        BlackBerry = 8,
        WindowsPhone = 9,
        WindowsRT = 10
    };
    Q_ENUM(Platform)

    enum ScreenOrientation {
        ScreenOrientationPortrait = 0,
        ScreenOrientationLandscape = 1,
        ScreenOrientationAuto = 2,
        ScreenOrientationSensorPortrait = 3,
        ScreenOrientationSensorLandscape = 4
    };
    Q_ENUM(ScreenOrientation)

    explicit System(QObject *parent = nullptr);

    bool publishBuild() const { return m_publishBuild; }
    ScreenOrientation screenOrientation() const { return m_screenOrientation; }
    QString appIdentifier() const { return m_appIdentifier; }
    int appVersionCode() const { return m_appVersionCode; }

    Q_INVOKABLE static QVariant getConfigValue(const QString &configPath);

    Q_INVOKABLE static QVariantMap parse(const QString &stringData);
    Q_INVOKABLE static QString stringify(const QVariant &data,
                                         const QStringList &includes = QStringList(),
                                         QObject *sourceObject = nullptr);
    Q_INVOKABLE static QString stringifyWithBasePath(const QVariant &data,
                                                     const QStringList &includes = QStringList(),
                                                     const QString &basePath = QString());
    Q_INVOKABLE static QString stringifyObject(QObject *data,
                                               const QStringList &includedProperties = QStringList());
    Q_INVOKABLE static QVariantMap jsonMapWithPropertiesResolved(const QVariant &data,
                                                                 const QStringList &includes,
                                                                 QObject *sourceObject = nullptr);
    Q_INVOKABLE static QVariantMap jsonMapForObjectWithPropertiesResolved(const QVariant &data,
                                                                          const QStringList &includes,
                                                                          QObject *sourceObject = nullptr);
    Q_INVOKABLE static QString typeOf(const QVariant &variant);

    // The readable properties of `object` (all, or those named) as a map.
    Q_INVOKABLE static QVariant qobject2qvariant(const QObject *object,
                                                 const QStringList &includedProperties);

private:
    static ScreenOrientation orientationFromText(const QString &text);

    QString m_appIdentifier;
    int m_appVersionCode = -1;
    ScreenOrientation m_screenOrientation = ScreenOrientationAuto;
    bool m_publishBuild = false;
};

#endif // SYSTEM_H
