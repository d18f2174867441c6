uniform sampler2D sheet;
uniform lowp float qt_Opacity;
uniform highp vec3 animData;

varying highp vec2 currentTexCoord;
varying highp vec2 nextTexCoord;

void main()
{
    // The sheet holds premultiplied colour, so a plain mix blends right.
    lowp vec4 current = texture2D(sheet, currentTexCoord);
    lowp vec4 next = texture2D(sheet, nextTexCoord);
    gl_FragColor = mix(current, next, animData.z) * qt_Opacity;
}
