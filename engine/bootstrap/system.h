/*
 * Declares the object QML reads program facts from and sends pause, log and text requests to. The
 * constructor settles the CONSTANT properties before any binding can see them, except the Qt
 * version, which is fetched on first reading; only logOutputEnabled and gamePaused change later
 * and have signals. The static functions need no state of the object. pauseGameForObject() and
 * resumeGameForObject() work as a pair through the m_paused lists.
 */
#ifndef SYSTEM_H
#define SYSTEM_H

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QVariant>

class QAbstractAnimation;
class QTimer;

// The engine's one-per-application service for facts about the running
// program, the project configuration, the log output, pausing the game and
// the value text format.
class System : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Platform platform READ platform CONSTANT)
    Q_PROPERTY(bool debugBuild READ debugBuild CONSTANT)
    Q_PROPERTY(bool publishBuild READ publishBuild CONSTANT)
    Q_PROPERTY(bool logOutputEnabled READ logOutputEnabled WRITE setLogOutputEnabled NOTIFY logOutputEnabledChanged)
    // Never change; constant so that bindings on them stay quiet.
    Q_PROPERTY(bool cocosRenderer READ cocosRenderer CONSTANT)
    Q_PROPERTY(bool desktopPlatform READ desktopPlatform CONSTANT)
    Q_PROPERTY(ScreenOrientation screenOrientation READ screenOrientation CONSTANT)
    Q_PROPERTY(int maxTextureSize READ maxTextureSize CONSTANT)
    Q_PROPERTY(bool gamePaused READ gamePaused NOTIFY gamePausedChanged)
    Q_PROPERTY(QString macAddress READ macAddress CONSTANT)
    Q_PROPERTY(QString UDID READ udid CONSTANT)
    Q_PROPERTY(QString qtVersion READ qtVersion CONSTANT)
    Q_PROPERTY(int nimboVersionNumber READ nimboVersionNumber CONSTANT)
    Q_PROPERTY(QString nimboVersion READ nimboVersion CONSTANT)
    Q_PROPERTY(QString appIdentifier READ appIdentifier CONSTANT)
    Q_PROPERTY(int appVersionCode READ appVersionCode CONSTANT)

public:
    // buildPlatform() yields just Unknown, IOS, Android, Mac, Windows or Linux; for the other
    // values isPlatform() is false in each build.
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
        // Also stands for a missing or unrecognised orientation in the configuration.
        ScreenOrientationAuto = 2,
        ScreenOrientationSensorPortrait = 3,
        ScreenOrientationSensorLandscape = 4
    };
    Q_ENUM(ScreenOrientation)

    explicit System(QObject *parent = nullptr);

    Platform platform() const { return m_platform; }
    bool debugBuild() const { return m_debugBuild; }
    bool publishBuild() const { return m_publishBuild; }
    bool logOutputEnabled() const { return m_logOutputEnabled; }
    // In a publish build a call with true is ignored, so the property can stay false after being
    // set to true.
    void setLogOutputEnabled(bool enabled);
    bool cocosRenderer() const { return m_cocosRenderer; }
    bool desktopPlatform() const { return m_desktopPlatform; }
    ScreenOrientation screenOrientation() const { return m_screenOrientation; }
    // A fixed limit, not asked from the graphics driver.
    int maxTextureSize() const { return 2048; }
    bool gamePaused() const { return m_gamePaused; }
    QString macAddress() const { return m_macAddress; }
    QString udid() const { return m_udid; }
    QString qtVersion() const;
    // Same digits as the text in nimboVersion(), 271 for "2.7.1"; the two are separate literals
    // and have to be changed together.
    int nimboVersionNumber() const { return 271; }
    QString nimboVersion() const { return QStringLiteral("2.7.1"); }
    QString appIdentifier() const { return m_appIdentifier; }
    int appVersionCode() const { return m_appVersionCode; }

    Q_INVOKABLE static QVariant getConfigValue(const QString &configPath);

    Q_INVOKABLE static QVariantMap parse(const QString &stringData);
    // An empty `includes` writes the whole value, otherwise just the named members. `sourceObject`
    // is used for nothing but finding the base path.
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
    // Gives a lower-case type name such as "map", "string" or "number"; null, undefined and types
    // without a match all give "null".
    Q_INVOKABLE static QString typeOf(const QVariant &variant);

    // The readable properties of `object` (all, or those named) as a map.
    Q_INVOKABLE static QVariant qobject2qvariant(const QObject *object,
                                                 const QStringList &includedProperties);

    Q_INVOKABLE bool isPlatform(Platform platform) const;
    Q_INVOKABLE void quit();
    // Calls may be repeated before a resume: each adds what it newly stopped to the lists.
    Q_INVOKABLE void pauseGameForObject(QObject *object);
    Q_INVOKABLE void resumeGameForObject(QObject *object);
    Q_INVOKABLE static QPointF pointFFromString(const QString &source);
    // Coordinates and sizes in pixels.
    Q_INVOKABLE void captureScreenshot(const QString &fileName, float x, float y, float width,
                                       float height);
    Q_INVOKABLE void recreateSprite(QObject *object);

signals:
    // Emitted only when the stored value changes; gamePausedChanged() also comes without a change,
    // so its receivers have to read the value.
    void logOutputEnabledChanged();
    void gamePausedChanged();

private:
    static ScreenOrientation orientationFromText(const QString &text);
    // The driver is looked up anew on each call; no pointer to it is kept.
    void setStepDriverPaused(QObject *object, bool paused);
    void setGamePaused(bool paused);

    QString m_macAddress;
    QString m_udid;
    // Mutable because the const getter fills it on first use; null until then.
    mutable QString m_qtVersion;
    QString m_appIdentifier;
    // Stays -1 when the configuration has no "versioncode".
    int m_appVersionCode = -1;
    Platform m_platform = Unknown;
    ScreenOrientation m_screenOrientation = ScreenOrientationAuto;
    bool m_debugBuild = false;
    bool m_publishBuild = false;
    // Nothing assigns this after the initialiser, so cocosRenderer reads false.
    bool m_cocosRenderer = false;
    bool m_desktopPlatform = false;
    // Starts as true because messages flow until a publish build's constructor or a caller turns
    // them off.
    bool m_logOutputEnabled = true;
    // Holds the latest request, whichever object it was made for.
    bool m_gamePaused = false;
    // What a pause stopped, so that resuming restarts exactly that; weak, as
    // the game may destroy any of them in between.
    QList<QPointer<QTimer>> m_pausedTimers;
    QList<QPointer<QAbstractAnimation>> m_pausedAnimations;
    QList<QPointer<QObject>> m_pausedQmlTimers;     // QML Timer
    QList<QPointer<QObject>> m_pausedQmlAnimations; // QML animations
    QList<QPointer<QObject>> m_pausedSprites;       // AnimatedSprite, SpriteSequence
};

#endif // SYSTEM_H
