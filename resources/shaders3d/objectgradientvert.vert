// Vertex stage of BarsMaterial: the model-space position goes to the
// fragment stage, which reads the object gradient along it.
VARYING vec3 pos;

void MAIN()
{
    pos = VERTEX;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
