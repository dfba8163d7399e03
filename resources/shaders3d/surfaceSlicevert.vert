// Vertex stage of SurfaceSliceMaterial: the profile lies in the view's
// plane and faces the viewer.

void MAIN()
{
    NORMAL = vec3(0.0, 0.0, 1.0);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
