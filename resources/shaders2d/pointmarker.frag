#version 440

// A marker's border (slot 0), fill (1) or selected fill (2), in colours
// that are premultiplied.

layout(location = 0) in float vSlot;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    vec4 fillColor;
    vec4 selectedColor;
    vec4 borderColor;
    float qt_Opacity;
};

void main()
{
    vec4 color = vSlot < 0.5 ? borderColor : (vSlot < 1.5 ? fillColor : selectedColor);
    fragColor = color * qt_Opacity;
}
