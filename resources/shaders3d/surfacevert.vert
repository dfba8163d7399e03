// Vertex stage of SurfaceMaterial: the vertex takes its position from the
// height texture (uv scaled from the whole grid to the sampled part) and
// its normal from the four neighbouring texels.

VARYING vec2 sampleUv;
VARYING vec3 modelPosition;
VARYING vec2 gridCoordinate;

vec3 positionAt(vec2 uv)
{
    return textureLod(height, uv, 0.0).xyz;
}

void MAIN()
{
    vec2 uv = UV0 * (vertCount / size);
    sampleUv = uv;
    // Whole numbers on the grid's rows and columns (either way round).
    gridCoordinate = UV0 * (vertCount - vec2(1.0));
    vec3 position = positionAt(uv);
    vec2 across = vec2(flipU ? -xDiff : xDiff, 0.0);
    vec2 along = vec2(0.0, flipV ? -yDiff : yDiff);
    vec3 left = positionAt(uv - across);
    vec3 right = positionAt(uv + across);
    vec3 up = positionAt(uv + along);
    vec3 down = positionAt(uv - along);
    NORMAL = normalize(cross(up - down, left - right));
    VERTEX = position;
    modelPosition = position;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(position, 1.0);
    POSITION.z += 0.000001;
}
