#version 440

// The default point markers: one quad per marker, with the place of each
// corner within its marker.

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 local;
layout(location = 2) in float selected;

layout(location = 0) out vec2 vLocal;
layout(location = 1) out float vSelected;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    vec4 fillColor;
    vec4 selectedColor;
    vec4 borderColor;
    float qt_Opacity;
    float borderWidth;
    float size;
    float rowsAlongRaster;
    float shape;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    vLocal = local;
    vSelected = selected;
    gl_Position = qt_Matrix * position;
}
