#version 440

// The vertical axis line: passes the pixel position unchanged.

layout(location = 0) in vec4 qt_Vertex;
// Part of the effect's mesh; unused here.
layout(location = 1) in vec2 qt_MultiTexCoord0;
layout(location = 0) out vec2 fragCoord;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec3 iResolution;
    vec4 color;
    float lineWidth;
    float smoothing;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    fragCoord = qt_Vertex.xy;
    gl_Position = qt_Matrix * qt_Vertex;
}
