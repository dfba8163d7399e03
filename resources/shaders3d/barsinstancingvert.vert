// Vertex stage of BarsMaterialInstancing: as objectgradientvert, with the
// instance's transform and colour.
VARYING vec3 pos;
VARYING vec4 instanceColor;

void MAIN()
{
    pos = VERTEX;
    instanceColor = INSTANCE_COLOR;
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
