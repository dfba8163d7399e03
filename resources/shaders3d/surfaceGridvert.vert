// Vertex stage of GridSurfaceMaterial: the wireframe's vertex at its
// position in the height texture.

VARYING float worldHeight;

void MAIN()
{
    vec2 uv = UV0 * (vertices / range);
    VERTEX = textureLod(height, uv, 0.0).xyz;
    worldHeight = (MODEL_MATRIX * vec4(VERTEX, 1.0)).y;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
