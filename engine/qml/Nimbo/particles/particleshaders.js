.pragma library

// Shaders of ParticleNimbo's custom particle. Each particle's lifespan is its
// random seed (the emitter varies lifespans slightly so seeds differ).
// Colours arrive as straight vectors, are varied and clamped per channel, and
// are premultiplied only in the fragment shader, so a variance with alpha 0
// does not wipe out the colour.

var vertex = `
// CustomParticle puts its declarations in front: qt_ParticlePos,
// qt_ParticleTex, qt_ParticleData (birth time, lifespan, start size, end
// size), qt_ParticleVec (velocity x, y, acceleration x, y), qt_Matrix and
// qt_Timestamp.
uniform highp vec4 startColor;
uniform highp vec4 startColorVariance;
uniform highp vec4 endColor;
uniform highp vec4 endColorVariance;
uniform highp float endSizeVariance;
uniform bool emitterType;
uniform highp float startRadius;
uniform highp float startRadiusVariance;
uniform highp float endRadius;
uniform highp float endRadiusVariance;
uniform highp float degreesPerSecond;
uniform highp float degreesPerSecondVariance;
uniform highp float rotationStart;
uniform highp float rotationStartVariance;
uniform highp float rotationEnd;
uniform highp float rotationEndVariance;
uniform highp float angle;
uniform highp float angleVariance;

varying highp vec2 particleTexCoord;
varying highp vec4 particleColor;

highp float rnd(highp float x)
{
    return fract(sin(mod(dot(vec2(x, x), vec2(12.9898, 78.233)), 3.14)) * 43758.5453);
}

highp float r(highp float x)
{
    return 2.0 * rnd(x) - 1.0;
}

void main()
{
    highp float lifespan = qt_ParticleData.y;
    highp float age = qt_Timestamp - qt_ParticleData.x;
    highp float t = age / lifespan;
    highp float seed = lifespan;

    highp float size = 0.0;
    if (t >= 0.0 && t <= 1.0)
        size = mix(qt_ParticleData.z, qt_ParticleData.w + endSizeVariance * r(seed), t * t);

    highp float spin = radians(mix(rotationStart + rotationStartVariance * r(seed + 0.33),
                                   rotationEnd + rotationEndVariance * r(seed + 0.11), t * t));
    highp vec2 corner = qt_ParticleTex - vec2(0.5);
    particleTexCoord = vec2(corner.x * cos(spin) - corner.y * sin(spin),
                            corner.x * sin(spin) + corner.y * cos(spin)) + vec2(0.5);

    highp vec4 birth = clamp(startColor + startColorVariance
                             * vec4(r(seed + 0.10), r(seed + 0.20), r(seed + 0.30), r(seed + 0.40)), 0.0, 1.0);
    highp vec4 death = clamp(endColor + endColorVariance
                             * vec4(r(seed + 0.50), r(seed + 0.60), r(seed + 0.70), r(seed + 0.80)), 0.0, 1.0);
    particleColor = mix(birth, death, clamp(t, 0.0, 1.0));

    highp vec2 position = qt_ParticlePos + size * corner;
    if (emitterType) {
        highp float theta = radians(angle + angleVariance * r(seed));
        highp float r0 = startRadius + startRadiusVariance * r(seed + 0.55);
        highp float r1 = endRadius + endRadiusVariance * r(seed + 0.66);
        highp float omega = radians(degreesPerSecond + degreesPerSecondVariance * r(seed + 0.77));
        highp float radius = mix(r0, r1, t * t);
        position -= vec2(cos(theta + omega * age), sin(theta + omega * age)) * radius;
    } else {
        highp float time = t * lifespan;
        position += qt_ParticleVec.xy * time + 0.5 * qt_ParticleVec.zw * time * time;
    }
    gl_Position = qt_Matrix * vec4(position, 0.0, 1.0);
}
`

var fragment = `
uniform sampler2D source;
uniform lowp float qt_Opacity;
varying highp vec2 particleTexCoord;
varying highp vec4 particleColor;

void main()
{
    gl_FragColor = texture2D(source, particleTexCoord)
                   * vec4(particleColor.rgb * particleColor.a, particleColor.a) * qt_Opacity;
}
`
