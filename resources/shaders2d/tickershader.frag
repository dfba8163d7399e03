#version 440

// Ticks of the vertical axis, one every spacing pixels upward: main ticks
// across the whole item, sub ticks only on the part next to the plot area.

layout(location = 0) in vec2 fragCoord;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec3 iResolution;
    int origo;
    int subTicksVisible;
    float spacing;
    float subTickLength;
    float displacement;
    vec4 subTickColor;
    vec4 tickColor;
    float subTickLineWidth;
    float tickLineWidth;
    float smoothing;
    float subTickScale;
};

// Coverage of ticks of the given width, one every step pixels, centred on
// step * k + tickLineWidth / 2, with edges blended over smoothing pixels.
float bars(float coordinate, float step, float width)
{
    if (step <= 0.0)
        return 0.0;
    float p = coordinate / step - (tickLineWidth / step) * 0.5;
    float b = abs(2.0 * fract(p) - 1.0);
    float edge = 1.0 - width / step;
    float blend = max(smoothing, 0.0001) / step;
    return smoothstep(edge - blend, edge + blend, b);
}

void main()
{
    float ticks = bars(fragCoord.y, spacing, tickLineWidth);
    float subTicks = 0.0;
    if (subTicksVisible != 0 && fragCoord.x > iResolution.x * (1.0 - subTickLength))
        subTicks = bars(fragCoord.y, spacing * subTickScale, subTickLineWidth);

    float subAlpha = subTicks * subTickColor.a;
    float tickAlpha = ticks * tickColor.a;
    vec3 color = mix(vec3(0.0), subTickColor.rgb, subAlpha);
    color = mix(color, tickColor.rgb, tickAlpha);
    fragColor = vec4(color, min(1.0, subAlpha + tickAlpha)) * qt_Opacity;
}
