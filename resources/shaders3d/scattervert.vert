// Vertex stage of ScatterMaterial: the model-space position for the
// object gradient and the round points.
VARYING vec3 pos;

void MAIN()
{
    pos = VERTEX;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
