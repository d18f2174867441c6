uniform highp mat4 qt_Matrix;
uniform highp vec3 animData; // frame width and height in the sheet (normalised), blend weight
uniform highp vec4 animPos;  // origin of the current frame, origin of the next frame

attribute highp vec2 vPos;
attribute highp vec2 vTex;

varying highp vec2 currentTexCoord;
varying highp vec2 nextTexCoord;

void main()
{
    currentTexCoord = animPos.xy + vTex * animData.xy;
    nextTexCoord = animPos.zw + vTex * animData.xy;
    gl_Position = qt_Matrix * vec4(vPos, 0.0, 1.0);
}
