// Vertex stage of SurfaceMaterial: the vertex, its normal and its grid
// coordinate come from the mesh.

VARYING vec3 modelPosition;

void MAIN()
{
    modelPosition = VERTEX;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    POSITION.z += 0.000001;
}
