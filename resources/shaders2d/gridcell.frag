#version 440

// What the grid shader gives a pixel that no line reaches, computed the same
// way: the background colour (premultiplied) at the item's opacity.

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec3 iResolution;
    int origo;
    vec4 gridVisibility;
    float gridWidth;
    float gridHeight;
    vec2 gridMovement;
    vec4 subGridColor;
    vec4 gridColor;
    float subGridLineWidth;
    float gridLineWidth;
    float smoothing;
    float verticalSubGridScale;
    float horizontalSubGridScale;
    vec4 plotAreaBackgroundColor;
};

void main()
{
    fragColor = vec4(plotAreaBackgroundColor.rgb, min(1.0, plotAreaBackgroundColor.a))
            * qt_Opacity;
}
