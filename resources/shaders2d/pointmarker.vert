#version 440

// The default point markers: the corners of their border and fill quads,
// each with the colour slot it takes.

layout(location = 0) in vec4 position;
layout(location = 1) in float slot;

layout(location = 0) out float vSlot;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    vec4 fillColor;
    vec4 selectedColor;
    vec4 borderColor;
    float qt_Opacity;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    vSlot = slot;
    gl_Position = qt_Matrix * position;
}
