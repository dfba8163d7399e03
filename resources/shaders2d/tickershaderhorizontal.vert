#version 440

// Ticks of the horizontal axis, one every spacing pixels to the right. Passes the
// pixel position, counted from the corner that origo names (0: bottom left),
// shifted along the axis by the tick displacement.

layout(location = 0) in vec4 qt_Vertex;
// Part of the effect's mesh; unused here.
layout(location = 1) in vec2 qt_MultiTexCoord0;
layout(location = 0) out vec2 fragCoord;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec3 iResolution;
    int origo;
    int subTicksVisible;
    float spacing;
    float subTickLength;
    float displacement;
    vec4 subTickColor;
    vec4 tickColor;
    float subTickLineWidth;
    float tickLineWidth;
    float smoothing;
    float subTickScale;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    vec2 position = qt_Vertex.xy;
    if (origo == 0)
        fragCoord = vec2(position.x, iResolution.y - position.y);
    else if (origo == 1)
        fragCoord = position;
    else if (origo == 2)
        fragCoord = vec2(iResolution.x - position.x, position.y);
    else
        fragCoord = iResolution.xy - position;
    fragCoord.x += displacement;
    gl_Position = qt_Matrix * qt_Vertex;
}
