#version 440

// A marker is a square with a border inside its edges. A fragment within the
// border width of an edge takes the border colour, the others the point's
// fill. A fragment on the inner edge itself goes to the fill where the fill
// of a Rectangle would take it: at its left edge, and at its top edge in the
// raster's row order (item rows may run either way there). Colours are
// premultiplied.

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
    float rowsAlongRaster;
};

void main()
{
    float inner = size - borderWidth;
    bool borderX = vLocal.x < borderWidth || vLocal.x >= inner;
    bool borderY = rowsAlongRaster > 0.5
            ? (vLocal.y < borderWidth || vLocal.y >= inner)
            : (vLocal.y <= borderWidth || vLocal.y > inner);
    vec4 fill = vSelected > 0.5 ? selectedColor : fillColor;
    fragColor = (borderX || borderY ? borderColor : fill) * qt_Opacity;
}
