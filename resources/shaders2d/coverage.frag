#version 440

layout(location = 0) in float coverage;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    // Premultiplied, with the item's opacity applied.
    vec4 color;
};

void main()
{
    fragColor = color * coverage;
}
