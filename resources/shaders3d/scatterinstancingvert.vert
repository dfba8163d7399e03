// Vertex stage of ScatterMaterialInstancing: the instance's transform, and
// for a range gradient the colour at the instance's place in it (the table's
// custom data), read once per vertex instead of once per fragment.
VARYING vec3 pos;
VARYING vec4 rangeColor;

void MAIN()
{
    pos = VERTEX;
    if (colorStyle == 2 && !usePoint)
        rangeColor = textureLod(custex, vec2(clamp(INSTANCE_DATA.x, 0.0, 1.0), 0.5), 0.0);
    else
        rangeColor = vec4(INSTANCE_DATA.x, 0.0, 0.0, 1.0);
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
