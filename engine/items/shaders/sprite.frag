uniform sampler2D sheet;
uniform lowp float qt_Opacity;
uniform highp vec3 animData;  // frame area width and height in the sheet (normalised), blend weight
uniform highp vec4 animPos;   // origin of the current frame, origin of the next frame
uniform highp vec4 trim;      // where the trimmed frame lies in its untrimmed box, as fractions of the box
uniform highp float rotated;  // 1 when the frame is stored turned clockwise

varying highp vec2 boxCoord;

void main()
{
    // The quad covers the untrimmed box; only the trimmed part shows.
    highp vec2 local = (boxCoord - trim.xy) / max(trim.zw, vec2(0.000001));
    lowp float inside = step(0.0, local.x) * step(local.x, 1.0) * step(0.0, local.y) * step(local.y, 1.0);
    // A frame turned clockwise has its top-left corner at the area's top-right.
    highp vec2 inArea = mix(local, vec2(1.0 - local.y, local.x), rotated);
    // The sheet holds premultiplied colour, so a plain mix blends right.
    lowp vec4 current = texture2D(sheet, animPos.xy + inArea * animData.xy);
    lowp vec4 next = texture2D(sheet, animPos.zw + inArea * animData.xy);
    gl_FragColor = mix(current, next, animData.z) * (qt_Opacity * inside);
}
