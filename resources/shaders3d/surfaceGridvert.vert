// Vertex stage of GridSurfaceMaterial: the wireframe's vertex as the mesh
// holds it.

VARYING float worldHeight;

void MAIN()
{
    worldHeight = (MODEL_MATRIX * vec4(VERTEX, 1.0)).y;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
