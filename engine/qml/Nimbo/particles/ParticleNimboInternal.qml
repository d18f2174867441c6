import QtQuick 2.15
import QtQuick.Particles 2.15
import Nimbo 2.0
import "particleshaders.js" as Shaders

// A particle effect in a scene: the description of ParticleNimboBase turned
// into a Qt Quick particle system with an emitter, a gravity affector and a
// custom particle that computes size, spin, colour and the radius-mode orbit.
// The game window's settings.particlesEnabled switches every effect off.
ParticleNimboBase {
    id: root

    property bool __initialized: false
    // Particles of lifespan 0 still need an emission rate.
    readonly property real lifeSpanBug: particleLifespan > 0 ? particleLifespan : particleLifespanVariance
    property string mode: "normal"
    property var target: parent

    // The game window's settings; without a game window (a bare test, an app)
    // particles count as enabled.
    readonly property var _settings: typeof settings !== "undefined" ? settings : null
    readonly property bool _particlesEnabled: !_settings || _settings.particlesEnabled
    readonly property bool _followsTarget: positionType === ParticleNimboBase.Free && target && target !== root
    // What one custom particle can draw at once.
    readonly property int _particleCapacity: 16383
    readonly property int _maximumEmitted: Math.min(maxParticles, _particleCapacity)

    function stopEmitter() {
        mainEmitter.enabled = false
        newParticleSystem.restart()
        newParticleSystem.stop()
    }

    function _startEmitting() {
        mainEmitter.enabled = true
        newParticleSystem.restart()
        if (duration > 0)
            durationTimer.restart()
    }

    function _stopEmitting() {
        mainEmitter.enabled = false
        durationTimer.stop()
    }

    function _followTarget() {
        if (!_followsTarget)
            return
        newParticleSystem.x = -target.x
        newParticleSystem.y = -target.y
        root.rotation = -target.rotation
    }

    function _warnAboutCapacity() {
        if (maxParticles > _particleCapacity)
            console.warn("ParticleNimbo: maxParticles", maxParticles, "is more than one effect can show; capped at",
                         _particleCapacity)
    }

    // Colours as straight (not premultiplied) vectors for the shader.
    function _straight(color) {
        return Qt.vector4d(color.r, color.g, color.b, color.a)
    }

    function _truncatedDegrees(y, x) {
        return Math.trunc(Math.atan2(y, x) * 180 / Math.PI)
    }

    Component.onCompleted: {
        _warnAboutCapacity()
        _followTarget()
        if (autoStart && _particlesEnabled)
            _startEmitting()
        else
            mainEmitter.enabled = false
        __initialized = true
    }
    onMaxParticlesChanged: if (__initialized) _warnAboutCapacity()
    onRunningChanged: {
        if (running && _particlesEnabled)
            _startEmitting()
        else
            _stopEmitting()
    }
    on_ParticlesEnabledChanged: {
        if (!__initialized)
            return
        console.debug("Particle: particle changed to", _particlesEnabled)
        if (_particlesEnabled && running)
            _startEmitting()
        else if (!_particlesEnabled)
            mainEmitter.enabled = false
    }

    ParticleSystem {
        id: newParticleSystem
        objectName: "newParticleSystem"
    }

    Timer {
        id: durationTimer
        objectName: "durationTimer"
        interval: root.duration * 1000
        onTriggered: root.stop()
    }

    // The particle's image reaches the shader as a texture; the image itself
    // is not drawn, and the source item has no size of its own on screen.
    ShaderEffectSource {
        id: shaderEffectSource
        width: 0
        height: 0
        sourceItem: imageSourceItem
        hideSource: true
    }

    Image {
        id: imageSourceItem
        source: root.textureFileName.toString() !== "" ? root.textureFileName : "images/particle.png"
    }

    CustomParticle {
        objectName: "customParticle"
        system: newParticleSystem

        property var source: shaderEffectSource
        property vector4d startColor: root._straight(root.startColor)
        property vector4d startColorVariance: root._straight(root.startColorVariance)
        property vector4d endColor: root._straight(root.finishColor)
        property vector4d endColorVariance: root._straight(root.finishColorVariance)
        property real endSizeVariance: root.finishParticleSizeVariance
        property bool emitterType: root.emitterType === ParticleNimboBase.Radius
        property real startRadius: root.minRadius
        property real startRadiusVariance: root.minRadiusVariance
        property real endRadius: root.maxRadius
        property real endRadiusVariance: root.maxRadiusVariance
        property real degreesPerSecond: root.rotatePerSecond
        property real degreesPerSecondVariance: root.rotatePerSecondVariance
        property real rotationStart: root.rotationStart
        property real rotationStartVariance: root.rotationStartVariance
        property real rotationEnd: root.rotationEnd
        property real rotationEndVariance: root.rotationEndVariance
        property real angle: root.rotation
        property real angleVariance: root.angleVariance
        property real speed: root.speed
        property real speedVariance: root.speedVariance
        property real radialAcceleration: root.radialAcceleration
        property real radialAccelerationVariance: root.radialAccelVariance
        property real tangentialAcceleration: root.tangentialAcceleration
        property real tangentialAccelerationVariance: root.tangentialAccelVariance
        property point gravity: root.gravity

        vertexShader: Shaders.vertex
        fragmentShader: Shaders.fragment
    }

    Gravity {
        objectName: "gravityAffector"
        system: newParticleSystem
        enabled: root.emitterType === ParticleNimboBase.Gravity && (root.gravity.x !== 0 || root.gravity.y !== 0)
        magnitude: Math.sqrt(root.gravity.x * root.gravity.x + root.gravity.y * root.gravity.y)
        angle: root._truncatedDegrees(-root.gravity.y, root.gravity.x)
    }

    Connections {
        target: root._followsTarget ? root.target : null
        function onXChanged() { newParticleSystem.x = -root.target.x }
        function onYChanged() { newParticleSystem.y = -root.target.y }
        function onRotationChanged() { root.rotation = -root.target.rotation }
    }

    Emitter {
        id: mainEmitter
        objectName: "mainEmitter"
        system: newParticleSystem
        enabled: false
        x: -root.sourcePositionVariance.x
        y: -root.sourcePositionVariance.y
        width: 2 * root.sourcePositionVariance.x
        height: 2 * root.sourcePositionVariance.y
        emitRate: root.maxParticles / (root.lifeSpanBug > 0 ? root.lifeSpanBug : 1)
        lifeSpan: root.particleLifespan * 1000
        // The shaders seed their random numbers with the lifespan.
        lifeSpanVariation: root.particleLifespanVariance === 0 ? 77 : root.particleLifespanVariance * 1000
        velocity: AngleDirection {
            magnitude: root.speed
            magnitudeVariation: root.speedVariance
            angle: !root.__initialized ? 0
                   : root._followsTarget ? root.angle + root.target.rotation : root.angle
            angleVariation: root.angleVariance
        }
        acceleration: AngleDirection {
            magnitude: Math.sqrt(root.radialAcceleration * root.radialAcceleration
                                 + root.tangentialAcceleration * root.tangentialAcceleration)
            magnitudeVariation: Math.sqrt(root.radialAccelVariance * root.radialAccelVariance
                                          + root.tangentialAccelVariance * root.tangentialAccelVariance)
            angle: root._truncatedDegrees(-root.tangentialAcceleration, root.radialAcceleration)
            angleVariation: root._truncatedDegrees(-root.tangentialAccelVariance, root.radialAccelVariance)
        }
        velocityFromMovement: 1
        size: root.startParticleSize
        sizeVariation: root.startParticleSizeVariance
        endSize: root.finishParticleSize
        maximumEmitted: root._maximumEmitted
    }
}
