#version 440

// A marker is a square with a border inside its edges: a fragment within the
// border width of any edge takes the border colour, the others the fill of
// the point (selected or not). Colours are premultiplied.

layout(location = 0) in vec2 vLocal;
layout(location = 1) in float vSelected;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    vec4 fillColor;
    vec4 selectedColor;
    vec4 borderColor;
    float qt_Opacity;
    float borderWidth;
    float size;
};

void main()
{
    float inner = size - borderWidth;
    bool border = vLocal.x < borderWidth || vLocal.y < borderWidth
            || vLocal.x >= inner || vLocal.y >= inner;
    vec4 fill = vSelected > 0.5 ? selectedColor : fillColor;
    fragColor = (border ? borderColor : fill) * qt_Opacity;
}
