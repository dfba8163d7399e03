#version 440

// A bar: a box with rounded corners, its border inside its edge, covered
// per pixel by the share of the pixel that lies inside (colours arrive
// premultiplied).

layout(location = 0) in vec2 local;
layout(location = 1) in vec2 halfSize;
layout(location = 2) in vec2 shape;
layout(location = 3) in vec4 fill;
layout(location = 4) in vec4 border;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

// Share of the pixel of size px around p that lies inside [-h, h], per axis.
vec2 spanCoverage(vec2 p, vec2 h, vec2 px)
{
    vec2 low = max(p - 0.5 * px, -h);
    vec2 high = min(p + 0.5 * px, h);
    return clamp((high - low) / px, 0.0, 1.0);
}

// Share of the pixel inside the box of half size h with corner radius r.
float boxCoverage(vec2 p, vec2 h, float r, vec2 px)
{
    vec2 span = spanCoverage(p, h, px);
    float coverage = span.x * span.y;
    vec2 q = abs(p) - (h - vec2(r));
    if (r > 0.0 && q.x > 0.0 && q.y > 0.0) {
        // In a corner: the distance to the arc decides.
        float distance = length(q) - r;
        coverage = min(coverage, clamp(0.5 - distance / (0.5 * (px.x + px.y)), 0.0, 1.0));
    }
    return coverage;
}

void main()
{
    vec2 px = max(fwidth(local), vec2(1e-6));
    float radius = shape.x;
    float borderWidth = shape.y;
    if (radius == 0.0 && borderWidth == 0.0) {
        // A plain box, as thin bars are: its coverage alone.
        vec2 span = spanCoverage(local, halfSize, px);
        fragColor = fill * (span.x * span.y * qt_Opacity);
        return;
    }
    float outer = boxCoverage(local, halfSize, radius, px);
    float inner = outer;
    if (borderWidth > 0.0) {
        vec2 innerHalf = max(halfSize - vec2(borderWidth), vec2(0.0));
        inner = min(outer, boxCoverage(local, innerHalf, max(radius - borderWidth, 0.0), px));
    }
    fragColor = (border * (outer - inner) + fill * inner) * qt_Opacity;
}
