#version 440

// The plot-area grid: passes the pixel position, counted from the corner
// that origo names (0: bottom left), shifted by the grid's movement.

layout(location = 0) in vec4 qt_Vertex;
// Part of the effect's mesh; unused here.
layout(location = 1) in vec2 qt_MultiTexCoord0;
layout(location = 0) out vec2 fragCoord;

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
    fragCoord += gridMovement;
    gl_Position = qt_Matrix * qt_Vertex;
}
