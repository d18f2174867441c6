uniform highp mat4 qt_Matrix;

attribute highp vec2 vPos;
attribute highp vec2 vTex; // corner of the untrimmed box, 0 to 1

varying highp vec2 boxCoord;

void main()
{
    boxCoord = vTex;
    gl_Position = qt_Matrix * vec4(vPos, 0.0, 1.0);
}
