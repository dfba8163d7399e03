// Fragment stage of GridSurfaceMaterial: the wireframe's colour, cut off
// above and below the box.

VARYING float worldHeight;

void MAIN()
{
    if (abs(worldHeight) > graphHeight)
        discard;
    FRAGCOLOR = gridColor;
}
