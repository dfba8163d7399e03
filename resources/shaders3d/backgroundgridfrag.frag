// Fragment stage of BackgroundMaterial: the graph box with its grid.
//
// gridTex holds the grid as intensities, 4096 texels per row: row 0 the main
// lines, row 1 the sub lines; red is X, green Y, blue Z. A texel is 1 at a
// line's centre and falls off to 0 at its edge, 100 / scale texels away
// (at least one), so that 1 - intensity is the distance from the line in
// units of that ramp.

const float PI = 3.14159265359;
const float GRID_TEXELS = 4096.0;
const float RAMP_TEXELS = 100.0;

// Handed from MAIN to POST_PROCESS.
float gridFactor;
vec3 gridColor;

// How far a line's ramp reaches along normalised coordinate t, for the
// axis of the given scale.
float rampOf(float axisScale)
{
    return max(1.0, floor(RAMP_TEXELS / axisScale)) / GRID_TEXELS;
}

// Strength of a line at dist (0 at its centre, in ramp units) whose width is
// width; footprint is the size of a pixel in the same units. The line is at
// least a pixel wide, so that it never breaks up, and its edge is smoothed
// over 1.5 pixels centred on half the width, so that it keeps its width.
float lineStrength(float dist, float width, float footprint)
{
    footprint = max(footprint, 1e-5);
    float halfWidth = 0.5 * max(width, footprint);
    return 1.0 - smoothstep(halfWidth - 0.75 * footprint, halfWidth + 0.75 * footprint, dist);
}

// The main and sub line strengths of one axis at normalised coordinate t.
// channel selects the axis' colour channel; footprint is the size of a pixel
// in ramp units and width the line width in the same units.
vec2 axisLines(float t, vec4 channel, float width, float footprint)
{
    float mainDist = 1.0 - dot(texture(gridTex, vec2(t, 0.1)), channel);
    float subDist = 1.0 - dot(texture(gridTex, vec2(t, 0.9)), channel);
    return vec2(lineStrength(mainDist, width, footprint), lineStrength(subDist, width, footprint));
}

// The size of a pixel along coordinate t, in ramp units. Taken from the
// continuous coordinate rather than the sampled distance, whose slope
// vanishes at line centres and beyond their ramps.
float footprintOf(float t, float ramp)
{
    return length(vec2(dFdx(t), dFdy(t))) / ramp;
}

void MAIN()
{
    vec3 pos = VAR_WORLD_POSITION / (2.0 * scale) + 0.5;
    vec3 faceNormal = abs(normalize(VAR_WORLD_NORMAL));
    bool floorFace = faceNormal.y >= faceNormal.x && faceNormal.y >= faceNormal.z;
    bool xWall = !floorFace && faceNormal.x >= faceNormal.z;
    bool zWall = !floorFace && !xWall;

    // Pixel sizes in ramp units, taken here where every fragment of a quad
    // computes them.
    float xFootprint = footprintOf(pos.x, rampOf(scale.x));
    float yFootprint = footprintOf(pos.y, rampOf(scale.y));
    float zFootprint = footprintOf(pos.z, rampOf(scale.z));
    float xWidth = gridWidth;

    // Polar graphs: x becomes the angle (0 to 1 round the circle, starting
    // on -Z as the spokes and labels do) and z the radius, 1 at the box's
    // half width. Their X and Z lines lie on the floor only.
    float radius = 0.0;
    if (polar) {
        float polarScale = min(scale.x, scale.z);
        vec2 xz = VAR_WORLD_POSITION.xz / polarScale;
        radius = length(xz);
        float angle = atan(xz.y, xz.x) / (2.0 * PI) + 0.5;
        // The angle jumps by 1 where atan wraps; its shifted copy does not.
        float angleStep = min(length(vec2(dFdx(angle), dFdy(angle))),
                              length(vec2(dFdx(fract(angle + 0.5)), dFdy(fract(angle + 0.5)))));
        pos.x = fract(angle + 0.75);
        pos.z = radius;
        xFootprint = angleStep / rampOf(scale.x);
        zFootprint = footprintOf(radius, rampOf(polarScale));
        // Spokes keep their width in the scene as they fan out.
        xWidth = gridWidth * polarScale / PI / max(radius, 1e-3);
    }

    vec2 lines = vec2(0.0);
    // Each face shows the lines of the two axes it spans; a grid that is
    // not visible draws none, and the box shows whole.
    if (gridVisible) {
        if (!xWall && !xCategory && !(polar && !floorFace)) {
            vec2 xLines = axisLines(pos.x, vec4(1.0, 0.0, 0.0, 0.0), xWidth, xFootprint);
            if (polar && radius > 1.0)
                xLines = vec2(0.0);
            lines += xLines;
        }
        if (!floorFace)
            lines += axisLines(pos.y, vec4(0.0, 1.0, 0.0, 0.0), gridWidth, yFootprint);
        if (!zWall && !zCategory && !(polar && !floorFace)) {
            vec2 zLines = axisLines(polar ? pos.z : 1.0 - pos.z, vec4(0.0, 0.0, 1.0, 0.0),
                                    gridWidth, zFootprint);
            if (polar && radius > 1.05)
                zLines = vec2(0.0);
            lines += zLines;
        }
        if (gridOnTop && floorFace && pos.y < 0.5)
            lines = vec2(0.0);
    }

    float mainLine = min(lines.x, 1.0);
    float subLine = min(lines.y, 1.0);
    vec3 color = mix(baseColor.rgb, subgridLineColor.rgb, subLine);
    color = mix(color, gridLineColor.rgb, mainLine);
    float total = min(mainLine + subLine, 1.0);
    gridFactor = baseVisible ? total : step(0.1, total);
    gridColor = color;

    float alpha = gridFactor > 0.0 ? 1.0 : (baseVisible ? 1.0 : 0.0);
    // A grid on top (the box's floor grid drawn on a face above) shows its
    // lines only.
    if (gridOnTop && floorFace && pos.y >= 0.5 && total <= 0.0)
        alpha = 0.0;
    if (alpha < 0.8)
        discard;

    BASE_COLOR = vec4(color, alpha);
    EMISSIVE_COLOR = color * 0.3;
    ROUGHNESS = 0.3;
    METALNESS = 0.0;
}

void POST_PROCESS()
{
    // Lines keep their colour whatever the light does.
    COLOR_SUM = vec4(mix(COLOR_SUM.rgb, gridColor, gridFactor), COLOR_SUM.a);
}
