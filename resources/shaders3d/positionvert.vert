// Volume slice frames: the model position for the frame shader.
VARYING vec3 pos;

void MAIN()
{
    pos = VERTEX;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
