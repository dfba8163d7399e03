// Fragment stage of BackgroundMaterial: the graph box with its grid.
//
// gridTex holds the grid as intensities, 4096 texels per row: row 0 the main
// lines, row 1 the sub lines; red is X, green Y, blue Z. A texel is 1 at a
// line's centre and falls off to 0 at its edge.

const float PI = 3.14159265359;

// Handed from MAIN to POST_PROCESS.
float gridFactor;
vec3 gridColor;

// Strength of a line at dist (0 at its centre) with width gridWidth,
// widened to at least the fragment's footprint and antialiased.
float lineStrength(float dist, float derivative)
{
    float width = max(gridWidth, derivative);
    return 1.0 - smoothstep(width * 0.5, width * 0.5 + 1.5 * derivative, dist);
}

// The main and sub line strengths of one axis at normalised coordinate t;
// channel selects the axis' colour channel.
vec2 axisLines(float t, vec4 channel)
{
    float mainDist = 1.0 - dot(texture(gridTex, vec2(t, 0.1)), channel);
    float subDist = 1.0 - dot(texture(gridTex, vec2(t, 0.9)), channel);
    return vec2(lineStrength(mainDist, length(vec2(dFdx(mainDist), dFdy(mainDist)))),
                lineStrength(subDist, length(vec2(dFdx(subDist), dFdy(subDist)))));
}

void MAIN()
{
    vec3 pos = VAR_WORLD_POSITION / (2.0 * scale) + 0.5;
    vec3 faceNormal = abs(normalize(VAR_WORLD_NORMAL));
    bool floorFace = faceNormal.y >= faceNormal.x && faceNormal.y >= faceNormal.z;
    bool xWall = !floorFace && faceNormal.x >= faceNormal.z;
    bool zWall = !floorFace && !xWall;

    float radius = 0.0;
    if (polar) {
        vec2 xz = VAR_WORLD_POSITION.xz / min(scale.x, scale.z);
        radius = length(xz) * 0.5;
        pos.x = fract(atan(xz.y, xz.x) / (2.0 * PI) + 0.5) + 0.75;
        pos.z = radius;
    }

    vec2 lines = vec2(0.0);
    // Each face shows the lines of the two axes it spans.
    if (!xWall && !xCategory)
        lines += axisLines(fract(pos.x), vec4(1.0, 0.0, 0.0, 0.0));
    if (!floorFace)
        lines += axisLines(pos.y, vec4(0.0, 1.0, 0.0, 0.0));
    if (!zWall && !zCategory) {
        vec2 zLines = axisLines(polar ? pos.z : 1.0 - pos.z, vec4(0.0, 0.0, 1.0, 0.0));
        if (polar && radius > 1.05)
            zLines = vec2(0.0);
        lines += zLines;
    }
    if (polar && floorFace && radius > 1.0)
        lines = vec2(0.0, lines.y);
    if (gridOnTop && floorFace && pos.y < 0.5)
        lines = vec2(0.0);

    float mainLine = min(lines.x, 1.0);
    float subLine = min(lines.y, 1.0);
    vec3 color = mix(baseColor.rgb, subgridLineColor.rgb, subLine);
    color = mix(color, gridLineColor.rgb, mainLine);
    float total = min(mainLine + subLine, 1.0);
    gridFactor = baseVisible ? total : step(0.1, total);
    gridColor = color;

    float alpha = gridFactor > 0.0 ? (gridVisible ? 1.0 : 0.0) : (baseVisible ? 1.0 : 0.0);
    if (alpha < 0.8)
        discard;

    BASE_COLOR = vec4(baseVisible ? color : gridColor, alpha);
    EMISSIVE_COLOR = color * 0.3;
    ROUGHNESS = 0.3;
    METALNESS = 0.0;
}

void POST_PROCESS()
{
    // Lines keep their colour whatever the light does.
    COLOR_SUM = vec4(mix(COLOR_SUM.rgb, gridColor, gridFactor), COLOR_SUM.a);
}
