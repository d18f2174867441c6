/*
 * Declares a Quick item that holds a particle effect's settings as QML properties and has no
 * drawing code. Getters are inline and return the members; writes go through setters in
 * particleitem.cpp, which emit the property's signal on a change. m_explicitValues and m_loading
 * are shared by these setters and by the position and rotation hooks, and together decide whether
 * a value from a definition file may replace the current one. componentComplete is the turning
 * point: it finds System, loads the file named by then and starts the effect if autoStart is set.
 */
#ifndef PARTICLEITEM_H
#define PARTICLEITEM_H

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QUrl>

class System;

// The description of one particle effect in the particle-designer vocabulary
// (emission, lifespan, gravity and radius modes, colours, sizes, spin, each
// with a variance). It draws nothing: the QML ParticleNimbo drives a Qt Quick
// particle system from these values. What it adds is the rule that a value the
// user gave is never replaced by a definition file, loading such a file
// (JSON), exporting the effect as a property list, and the running state.
//
// Units: pixels, seconds, degrees; colour channels 0 to 1.
class ParticleItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QPointF gravity READ gravity WRITE setGravity NOTIFY gravityChanged)
    Q_PROPERTY(qreal speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(qreal speedVariance READ speedVariance WRITE setSpeedVariance NOTIFY speedVarianceChanged)
    Q_PROPERTY(qreal radialAcceleration READ radialAcceleration WRITE setRadialAcceleration NOTIFY radialAccelerationChanged)
    Q_PROPERTY(qreal radialAccelVariance READ radialAccelVariance WRITE setRadialAccelVariance NOTIFY radialAccelVarianceChanged)
    Q_PROPERTY(qreal tangentialAcceleration READ tangentialAcceleration WRITE setTangentialAcceleration NOTIFY tangentialAccelerationChanged)
    Q_PROPERTY(qreal tangentialAccelVariance READ tangentialAccelVariance WRITE setTangentialAccelVariance NOTIFY tangentialAccelVarianceChanged)
    Q_PROPERTY(qreal rotatePerSecond READ rotatePerSecond WRITE setRotatePerSecond NOTIFY rotatePerSecondChanged)
    Q_PROPERTY(qreal rotatePerSecondVariance READ rotatePerSecondVariance WRITE setRotatePerSecondVariance NOTIFY rotatePerSecondVarianceChanged)
    Q_PROPERTY(qreal minRadius READ minRadius WRITE setMinRadius NOTIFY minRadiusChanged)
    Q_PROPERTY(qreal minRadiusVariance READ minRadiusVariance WRITE setMinRadiusVariance NOTIFY minRadiusVarianceChanged)
    Q_PROPERTY(qreal maxRadius READ maxRadius WRITE setMaxRadius NOTIFY maxRadiusChanged)
    Q_PROPERTY(qreal maxRadiusVariance READ maxRadiusVariance WRITE setMaxRadiusVariance NOTIFY maxRadiusVarianceChanged)
    Q_PROPERTY(qreal emissionRate READ emissionRate WRITE setEmissionRate NOTIFY emissionRateChanged)
    Q_PROPERTY(qreal maxParticles READ maxParticles WRITE setMaxParticles NOTIFY maxParticlesChanged)
    Q_PROPERTY(qreal particleLifespan READ particleLifespan WRITE setParticleLifespan NOTIFY particleLifespanChanged)
    Q_PROPERTY(qreal particleLifespanVariance READ particleLifespanVariance WRITE setParticleLifespanVariance NOTIFY particleLifespanVarianceChanged)
    Q_PROPERTY(qreal duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(qreal blendFuncSource READ blendFuncSource WRITE setBlendFuncSource NOTIFY blendFuncSourceChanged)
    Q_PROPERTY(qreal blendFuncDestination READ blendFuncDestination WRITE setBlendFuncDestination NOTIFY blendFuncDestinationChanged)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY startColorChanged)
    Q_PROPERTY(qreal startColorAlpha READ startColorAlpha WRITE setStartColorAlpha NOTIFY startColorAlphaChanged)
    Q_PROPERTY(QColor startColorVariance READ startColorVariance WRITE setStartColorVariance NOTIFY startColorVarianceChanged)
    Q_PROPERTY(qreal startColorVarianceAlpha READ startColorVarianceAlpha WRITE setStartColorVarianceAlpha NOTIFY startColorVarianceAlphaChanged)
    Q_PROPERTY(QColor finishColor READ finishColor WRITE setFinishColor NOTIFY finishColorChanged)
    Q_PROPERTY(qreal finishColorAlpha READ finishColorAlpha WRITE setFinishColorAlpha NOTIFY finishColorAlphaChanged)
    Q_PROPERTY(QColor finishColorVariance READ finishColorVariance WRITE setFinishColorVariance NOTIFY finishColorVarianceChanged)
    Q_PROPERTY(qreal finishColorVarianceAlpha READ finishColorVarianceAlpha WRITE setFinishColorVarianceAlpha NOTIFY finishColorVarianceAlphaChanged)
    Q_PROPERTY(qreal startParticleSize READ startParticleSize WRITE setStartParticleSize NOTIFY startParticleSizeChanged)
    Q_PROPERTY(qreal startParticleSizeVariance READ startParticleSizeVariance WRITE setStartParticleSizeVariance NOTIFY startParticleSizeVarianceChanged)
    Q_PROPERTY(qreal finishParticleSize READ finishParticleSize WRITE setFinishParticleSize NOTIFY finishParticleSizeChanged)
    Q_PROPERTY(qreal finishParticleSizeVariance READ finishParticleSizeVariance WRITE setFinishParticleSizeVariance NOTIFY finishParticleSizeVarianceChanged)
    Q_PROPERTY(QPointF sourcePositionVariance READ sourcePositionVariance WRITE setSourcePositionVariance NOTIFY sourcePositionVarianceChanged)
    Q_PROPERTY(qreal angle READ angle WRITE setAngle NOTIFY angleChanged)
    Q_PROPERTY(qreal angleVariance READ angleVariance WRITE setAngleVariance NOTIFY angleVarianceChanged)
    Q_PROPERTY(qreal rotationStart READ rotationStart WRITE setRotationStart NOTIFY rotationStartChanged)
    Q_PROPERTY(qreal rotationStartVariance READ rotationStartVariance WRITE setRotationStartVariance NOTIFY rotationStartVarianceChanged)
    Q_PROPERTY(qreal rotationEnd READ rotationEnd WRITE setRotationEnd NOTIFY rotationEndChanged)
    Q_PROPERTY(qreal rotationEndVariance READ rotationEndVariance WRITE setRotationEndVariance NOTIFY rotationEndVarianceChanged)
    Q_PROPERTY(QUrl textureFileName READ textureFileName WRITE setTextureFileName NOTIFY textureFileNameChanged)
    Q_PROPERTY(int positionType READ positionType WRITE setPositionType NOTIFY positionTypeChanged)
    Q_PROPERTY(int emitterType READ emitterType WRITE setEmitterType NOTIFY emitterTypeChanged)
    Q_PROPERTY(QUrl fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(bool autoStart READ autoStart WRITE setAutoStart NOTIFY autoStartChanged)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)

public:
    // The positionType property is a plain int: these names only give QML readable values for it,
    // and a definition file gives the number.
    enum PositionType { Free = 0, Relative = 1, Grouped = 2 };
    Q_ENUM(PositionType)
    enum EmitterType { Gravity = 0, Radius = 1 };
    Q_ENUM(EmitterType)
    enum Duration { Infinite = 0 };
    // Infinite is also the initial m_duration, so an effect counts as endless until a duration is
    // given.
    Q_ENUM(Duration)
    // QML names the blend functions as OpenGL does; OpenGL's headers define
    // those names as macros, so they are set aside around the enumeration
    // (and in the meta-object code, see the end of particleitem.cpp).
#pragma push_macro("GL_ZERO")
#undef GL_ZERO
#pragma push_macro("GL_ONE")
#undef GL_ONE
#pragma push_macro("GL_SRC_COLOR")
#undef GL_SRC_COLOR
#pragma push_macro("GL_ONE_MINUS_SRC_COLOR")
#undef GL_ONE_MINUS_SRC_COLOR
#pragma push_macro("GL_SRC_ALPHA")
#undef GL_SRC_ALPHA
#pragma push_macro("GL_ONE_MINUS_SRC_ALPHA")
#undef GL_ONE_MINUS_SRC_ALPHA
#pragma push_macro("GL_DST_ALPHA")
#undef GL_DST_ALPHA
#pragma push_macro("GL_ONE_MINUS_DST_ALPHA")
#undef GL_ONE_MINUS_DST_ALPHA
#pragma push_macro("GL_DST_COLOR")
#undef GL_DST_COLOR
#pragma push_macro("GL_ONE_MINUS_DST_COLOR")
#undef GL_ONE_MINUS_DST_COLOR
#pragma push_macro("GL_SRC_ALPHA_SATURATE")
#undef GL_SRC_ALPHA_SATURATE
    enum BlendFunction {
        // These are OpenGL's own numbers, so a definition file's blend values need no translation.
        // A further name needs its push, undef and pop around this enumeration and an undef at the
        // end of particleitem.cpp.
        GL_ZERO = 0,
        GL_ONE = 1,
        GL_SRC_COLOR = 768,
        GL_ONE_MINUS_SRC_COLOR = 769,
        GL_SRC_ALPHA = 770,
        GL_ONE_MINUS_SRC_ALPHA = 771,
        GL_DST_ALPHA = 772,
        GL_ONE_MINUS_DST_ALPHA = 773,
        GL_DST_COLOR = 774,
        GL_ONE_MINUS_DST_COLOR = 775,
        GL_SRC_ALPHA_SATURATE = 776
    };
    // The macros come back below, so a source file that included OpenGL's headers before this one
    // keeps them.
    Q_ENUM(BlendFunction)
#pragma pop_macro("GL_ZERO")
#pragma pop_macro("GL_ONE")
#pragma pop_macro("GL_SRC_COLOR")
#pragma pop_macro("GL_ONE_MINUS_SRC_COLOR")
#pragma pop_macro("GL_SRC_ALPHA")
#pragma pop_macro("GL_ONE_MINUS_SRC_ALPHA")
#pragma pop_macro("GL_DST_ALPHA")
#pragma pop_macro("GL_ONE_MINUS_DST_ALPHA")
#pragma pop_macro("GL_DST_COLOR")
#pragma pop_macro("GL_ONE_MINUS_DST_COLOR")
#pragma pop_macro("GL_SRC_ALPHA_SATURATE")

    explicit ParticleItem(QQuickItem *parent = nullptr);

    // Getters return what the setter kept, which may differ from what was written: a point within
    // 1e-12 of the old one is not taken over.
    QPointF gravity() const { return m_gravity; }
    void setGravity(const QPointF &gravity);
    qreal speed() const { return m_speed; }
    void setSpeed(qreal speed);
    qreal speedVariance() const { return m_speedVariance; }
    void setSpeedVariance(qreal speedVariance);
    qreal radialAcceleration() const { return m_radialAcceleration; }
    void setRadialAcceleration(qreal radialAcceleration);
    qreal radialAccelVariance() const { return m_radialAccelVariance; }
    void setRadialAccelVariance(qreal radialAccelVariance);
    qreal tangentialAcceleration() const { return m_tangentialAcceleration; }
    void setTangentialAcceleration(qreal tangentialAcceleration);
    qreal tangentialAccelVariance() const { return m_tangentialAccelVariance; }
    void setTangentialAccelVariance(qreal tangentialAccelVariance);
    qreal rotatePerSecond() const { return m_rotatePerSecond; }
    void setRotatePerSecond(qreal rotatePerSecond);
    qreal rotatePerSecondVariance() const { return m_rotatePerSecondVariance; }
    void setRotatePerSecondVariance(qreal rotatePerSecondVariance);
    qreal minRadius() const { return m_minRadius; }
    void setMinRadius(qreal minRadius);
    qreal minRadiusVariance() const { return m_minRadiusVariance; }
    void setMinRadiusVariance(qreal minRadiusVariance);
    qreal maxRadius() const { return m_maxRadius; }
    void setMaxRadius(qreal maxRadius);
    qreal maxRadiusVariance() const { return m_maxRadiusVariance; }
    void setMaxRadiusVariance(qreal maxRadiusVariance);
    // Particles per second; infinite once computed with a zero lifespan.
    qreal emissionRate() const { return m_emissionRate; }
    // A rate written here lasts until maxParticles or particleLifespan is next changed from
    // outside a load, which computes it anew.
    void setEmissionRate(qreal emissionRate);
    // Typed qreal for QML and definition files but held as an int, so 12.7 reads back as 12.
    qreal maxParticles() const { return m_maxParticles; }
    void setMaxParticles(qreal maxParticles);
    qreal particleLifespan() const { return m_particleLifespan; }
    void setParticleLifespan(qreal particleLifespan);
    qreal particleLifespanVariance() const { return m_particleLifespanVariance; }
    void setParticleLifespanVariance(qreal particleLifespanVariance);
    // Seconds; 0 is Infinite, and the property list has -1 for it and for negative values.
    qreal duration() const { return m_duration; }
    void setDuration(qreal duration);
    qreal blendFuncSource() const { return m_blendFuncSource; }
    void setBlendFuncSource(qreal blendFuncSource);
    qreal blendFuncDestination() const { return m_blendFuncDestination; }
    void setBlendFuncDestination(qreal blendFuncDestination);
    QColor startColor() const { return m_startColor; }
    void setStartColor(const QColor &startColor);
    // Read out of the colour, which holds it in 16 bits, so 0.3 may come back slightly different.
    qreal startColorAlpha() const { return m_startColor.alphaF(); }
    // Values outside 0 to 1 are clamped. Red, green and blue stay as they are.
    void setStartColorAlpha(qreal startColorAlpha);
    QColor startColorVariance() const { return m_startColorVariance; }
    void setStartColorVariance(const QColor &startColorVariance);
    qreal startColorVarianceAlpha() const { return m_startColorVariance.alphaF(); }
    void setStartColorVarianceAlpha(qreal startColorVarianceAlpha);
    QColor finishColor() const { return m_finishColor; }
    void setFinishColor(const QColor &finishColor);
    qreal finishColorAlpha() const { return m_finishColor.alphaF(); }
    // Enters finishColor as written, not a name of its own, so a definition can then replace
    // neither the colour nor its alpha.
    void setFinishColorAlpha(qreal finishColorAlpha);
    QColor finishColorVariance() const { return m_finishColorVariance; }
    void setFinishColorVariance(const QColor &finishColorVariance);
    qreal finishColorVarianceAlpha() const { return m_finishColorVariance.alphaF(); }
    void setFinishColorVarianceAlpha(qreal finishColorVarianceAlpha);
    qreal startParticleSize() const { return m_startParticleSize; }
    void setStartParticleSize(qreal startParticleSize);
    qreal startParticleSizeVariance() const { return m_startParticleSizeVariance; }
    void setStartParticleSizeVariance(qreal startParticleSizeVariance);
    qreal finishParticleSize() const { return m_finishParticleSize; }
    void setFinishParticleSize(qreal finishParticleSize);
    qreal finishParticleSizeVariance() const { return m_finishParticleSizeVariance; }
    void setFinishParticleSizeVariance(qreal finishParticleSizeVariance);
    QPointF sourcePositionVariance() const { return m_sourcePositionVariance; }
    void setSourcePositionVariance(const QPointF &sourcePositionVariance);
    // Direction of emission in degrees, clockwise on the screen; propertyListText mirrors it, so
    // 90 is exported as 270.
    qreal angle() const { return m_angle; }
    void setAngle(qreal angle);
    qreal angleVariance() const { return m_angleVariance; }
    void setAngleVariance(qreal angleVariance);
    qreal rotationStart() const { return m_rotationStart; }
    void setRotationStart(qreal rotationStart);
    qreal rotationStartVariance() const { return m_rotationStartVariance; }
    void setRotationStartVariance(qreal rotationStartVariance);
    qreal rotationEnd() const { return m_rotationEnd; }
    void setRotationEnd(qreal rotationEnd);
    qreal rotationEndVariance() const { return m_rotationEndVariance; }
    void setRotationEndVariance(qreal rotationEndVariance);
    QUrl textureFileName() const { return m_textureFileName; }
    // Stored as given; only a loaded definition has its texture name resolved first.
    void setTextureFileName(const QUrl &textureFileName);
    int positionType() const { return m_positionType; }
    void setPositionType(int positionType);
    // Chooses between the EmitterType modes; this class only stores and exports the number.
    int emitterType() const { return m_emitterType; }
    void setEmitterType(int emitterType);
    QUrl fileName() const { return m_fileName; }
    // Before completion this only stores the URL. Afterwards it loads at once, but the URL already
    // set is ignored, so a file changed on disk is not read again that way.
    void setFileName(const QUrl &fileName);
    // Looked at once, in componentComplete; setting it later starts nothing.
    bool autoStart() const { return m_autoStart; }
    void setAutoStart(bool autoStart);
    // State only: this class emits runningChanged, and the emitting is up to those who listen.
    // Nothing here clears it when duration has passed.
    bool isRunning() const { return m_running; }
    // Neither this nor autoStart goes through mayWrite, since a definition cannot set them:
    // applyDefinition skips both.
    void setRunning(bool running);

    // The property list of the current values, as saveAsPList writes it.
    QString propertyListText() const;

public slots:
    // Notices moves made with the item's x and y; a change of size alone enters nothing.
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value) override;
    void start();
    void stop();
    // stop only clears running; this also asks the QML side to act, through its method
    // stopEmitter.
    void stopLivingParticles();
    // Needs a completed item that found System, and a non-empty URL; otherwise nothing is written.
    void saveAsPList(const QUrl &file);

signals:
    // Change signals are emitted after the member is stored, so a handler reads the new value. A
    // write of an equal value is silent.
    void gravityChanged();
    void speedChanged();
    void speedVarianceChanged();
    void radialAccelerationChanged();
    void radialAccelVarianceChanged();
    void tangentialAccelerationChanged();
    void tangentialAccelVarianceChanged();
    void rotatePerSecondChanged();
    void rotatePerSecondVarianceChanged();
    void minRadiusChanged();
    void minRadiusVarianceChanged();
    void maxRadiusChanged();
    void maxRadiusVarianceChanged();
    // Can also follow a write to maxParticles or particleLifespan, and then comes before their own
    // signals.
    void emissionRateChanged();
    void maxParticlesChanged();
    void particleLifespanChanged();
    void particleLifespanVarianceChanged();
    void durationChanged();
    void blendFuncSourceChanged();
    void blendFuncDestinationChanged();
    void startColorChanged();
    // Unlike the others, the alpha signals come with each call of their setter, changed or not.
    void startColorAlphaChanged();
    void startColorVarianceChanged();
    void startColorVarianceAlphaChanged();
    void finishColorChanged();
    void finishColorAlphaChanged();
    void finishColorVarianceChanged();
    void finishColorVarianceAlphaChanged();
    void startParticleSizeChanged();
    void startParticleSizeVarianceChanged();
    void finishParticleSizeChanged();
    void finishParticleSizeVarianceChanged();
    void sourcePositionVarianceChanged();
    void angleChanged();
    void angleVarianceChanged();
    void rotationStartChanged();
    void rotationStartVarianceChanged();
    void rotationEndChanged();
    void rotationEndVarianceChanged();
    void textureFileNameChanged();
    void positionTypeChanged();
    void emitterTypeChanged();
    // Comes after the load, and also when the file could not be read.
    void fileNameChanged();
    void autoStartChanged();
    // Carries the new state; a start while running is silent.
    void runningChanged(bool running);

protected:
    void componentComplete() override;

private:
    // The explicit-value rule: outside a load every write enters its name and
    // is allowed; during a load a name the user wrote is refused.
    bool mayWrite(const char *name);
    // Called by the two setters whose values make up the rate. The result passes through
    // setEmissionRate, so it is subject to mayWrite like a direct write.
    void updateEmissionRate();
    // Returns without a change if a load is under way, System is not found yet or no file is
    // named. An unreadable file leaves a warning and the old values.
    void loadDefinitionFile();
    // Expects m_loading to be set, otherwise the file's values would be entered as the user's.
    void applyDefinition(const QVariantMap &definition);

    // Initial values bypass the setters, so no default counts as given by the user and a
    // definition may replace it.
    QPointF m_gravity;
    qreal m_speed = 0;
    qreal m_speedVariance = 0;
    qreal m_radialAcceleration = 0;
    qreal m_radialAccelVariance = 0;
    qreal m_tangentialAcceleration = 0;
    qreal m_tangentialAccelVariance = 0;
    qreal m_rotatePerSecond = 0;
    qreal m_rotatePerSecondVariance = 0;
    qreal m_minRadius = 0;
    qreal m_minRadiusVariance = 0;
    qreal m_maxRadius = 0;
    qreal m_maxRadiusVariance = 0;
    // Starts at 0, not at the infinity a zero lifespan would give, as nothing is computed until
    // maxParticles or particleLifespan changes.
    qreal m_emissionRate = 0;
    int m_maxParticles = 0;
    qreal m_particleLifespan = 0;
    qreal m_particleLifespanVariance = 0;
    qreal m_duration = 0;
    // GL_ONE, with GL_ONE_MINUS_SRC_ALPHA below: the usual pair for colours already multiplied by
    // their alpha.
    int m_blendFuncSource = 1;
    int m_blendFuncDestination = 771;
    // Transparent black rather than a default QColor, which is invalid and reports alpha 1.
    QColor m_startColor = QColor::fromRgbF(0, 0, 0, 0);
    QColor m_startColorVariance = QColor::fromRgbF(0, 0, 0, 0);
    QColor m_finishColor = QColor::fromRgbF(0, 0, 0, 0);
    QColor m_finishColorVariance = QColor::fromRgbF(0, 0, 0, 0);
    qreal m_startParticleSize = 0;
    qreal m_startParticleSizeVariance = 0;
    qreal m_finishParticleSize = 0;
    qreal m_finishParticleSizeVariance = 0;
    QPointF m_sourcePositionVariance;
    qreal m_angle = 0;
    qreal m_angleVariance = 0;
    qreal m_rotationStart = 0;
    qreal m_rotationStartVariance = 0;
    qreal m_rotationEnd = 0;
    qreal m_rotationEndVariance = 0;
    QUrl m_textureFileName;
    int m_positionType = 0;
    int m_emitterType = 0;
    // Base for the texture lookup during a load; kept even if the file could not be read.
    QUrl m_fileName;
    bool m_autoStart = false;
    bool m_running = false;

    // Set only while applyDefinition runs. It turns mayWrite from entering names into refusing
    // those entered, and blocks a nested load.
    bool m_loading = false;
    // Names written from outside a load, including x, y and rotation, which have no setter in this
    // class. Names are never taken out.
    QSet<QString> m_explicitValues;
    // Null before completion, and again if System is destroyed. Only tested, never called through:
    // it decides whether loading and saving are possible.
    QPointer<System> m_system;
};

#endif // PARTICLEITEM_H
