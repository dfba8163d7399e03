#version 440

// The plot-area background with main and sub grid lines along both axes.

layout(location = 0) in vec2 fragCoord;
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

// Coverage of lines of the given width, one every spacing pixels, centred on
// spacing * k + gridLineWidth / 2, with edges blended over smoothing pixels.
float bars(float coordinate, float spacing, float width)
{
    if (spacing <= 0.0)
        return 0.0;
    float p = coordinate / spacing - (gridLineWidth / spacing) * 0.5;
    float b = abs(2.0 * fract(p) - 1.0);
    float edge = 1.0 - width / spacing;
    float blend = max(smoothing, 0.0001) / spacing;
    return smoothstep(edge - blend, edge + blend, b);
}

void main()
{
    float subX = gridVisibility.z > 0.5
            ? bars(fragCoord.x, gridWidth * horizontalSubGridScale, subGridLineWidth) : 0.0;
    float subY = gridVisibility.w > 0.5
            ? bars(fragCoord.y, gridHeight * verticalSubGridScale, subGridLineWidth) : 0.0;
    float mainX = gridVisibility.x > 0.5 ? bars(fragCoord.x, gridWidth, gridLineWidth) : 0.0;
    float mainY = gridVisibility.y > 0.5 ? bars(fragCoord.y, gridHeight, gridLineWidth) : 0.0;
    float subLines = subX + subY * (1.0 - subX);
    float mainLines = mainX + mainY * (1.0 - mainX);

    float subAlpha = subLines * subGridColor.a;
    float mainAlpha = mainLines * gridColor.a;
    vec3 color = mix(plotAreaBackgroundColor.rgb, subGridColor.rgb, subAlpha);
    color = mix(color, gridColor.rgb, mainAlpha);
    float alpha = min(1.0, subAlpha + mainAlpha + plotAreaBackgroundColor.a);
    fragColor = vec4(color, alpha) * qt_Opacity;
}
