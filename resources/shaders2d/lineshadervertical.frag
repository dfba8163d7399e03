#version 440

// The vertical axis line: a bar of lineWidth pixels centred across the item,
// whose size is lineWidth + smoothing, with edges blended over smoothing.

layout(location = 0) in vec2 fragCoord;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec3 iResolution;
    vec4 color;
    float lineWidth;
    float smoothing;
};

void main()
{
    float spacing = iResolution.x * 0.5 + lineWidth + smoothing;
    float p = (lineWidth / spacing + smoothing / spacing) + fragCoord.x / spacing;
    float b = abs(2.0 * fract(p) - 1.0);
    float edge = 1.0 - lineWidth / spacing;
    float blend = max(smoothing, 0.0001) / spacing;
    float coverage = smoothstep(edge - blend, edge + blend, b);
    // The colour arrives premultiplied.
    fragColor = color * coverage * qt_Opacity;
}
