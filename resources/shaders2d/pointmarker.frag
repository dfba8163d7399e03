#version 440

// A square marker has a border inside its edges. A fragment within the
// border width of an edge takes the border colour, the others the point's
// fill. A fragment on the inner edge itself goes to the fill where the fill
// of a Rectangle would take it: at its left edge, and at its top edge in the
// raster's row order (item rows may run either way there). The other shapes
// (shape 1 circle, 2 diamond, 3 triangle, 4 cross, 5 plus) fill the square
// as far as their outline and take the border colour within the border
// width inside it. Colours are premultiplied.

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
    float shape;
};

// Signed distance of p from a box of half extents b around the origin.
float boxDistance(vec2 p, vec2 b)
{
    vec2 d = abs(p) - b;
    return length(max(d, vec2(0.0))) + min(max(d.x, d.y), 0.0);
}

// Signed distance of a point of the marker (from its centre, y down) from
// the outline of the shape that fills a square of half side h; negative
// inside.
float shapeDistance(vec2 p, float h)
{
    // Strokes of crosses and plus signs: a quarter of the size thick.
    float t = max(0.5, h * 0.25);
    if (shape < 1.5)
        return length(p) - h;
    if (shape < 2.5)
        return (abs(p.x) + abs(p.y) - h) * 0.70710678;
    if (shape < 3.5) {
        // Apex at the top centre, base along the bottom edge.
        float sides = (2.0 * abs(p.x) - p.y - h) * 0.4472136;
        return max(sides, p.y - h);
    }
    if (shape < 4.5) {
        vec2 r = vec2(p.x + p.y, p.y - p.x) * 0.70710678;
        float strokes = min(boxDistance(r, vec2(2.0 * h, t)), boxDistance(r, vec2(t, 2.0 * h)));
        return max(strokes, boxDistance(p, vec2(h)));
    }
    return min(boxDistance(p, vec2(h, t)), boxDistance(p, vec2(t, h)));
}

void main()
{
    vec4 fill = vSelected > 0.5 ? selectedColor : fillColor;
    if (shape < 0.5) {
        float inner = size - borderWidth;
        bool borderX = vLocal.x < borderWidth || vLocal.x >= inner;
        bool borderY = rowsAlongRaster > 0.5
                ? (vLocal.y < borderWidth || vLocal.y >= inner)
                : (vLocal.y <= borderWidth || vLocal.y > inner);
        fragColor = (borderX || borderY ? borderColor : fill) * qt_Opacity;
        return;
    }
    // Other shapes are smoothed over one pixel across their outline, and
    // across the inner edge of their border.
    float h = size * 0.5;
    float d = shapeDistance(vLocal - vec2(h), h);
    float inside = clamp(0.5 - d, 0.0, 1.0);
    float core = clamp(0.5 - (d + borderWidth), 0.0, 1.0);
    fragColor = mix(borderColor, fill, core) * (inside * qt_Opacity);
}
