// Volume slice frames: the frame colour around the edge of the plane, the
// inside left open.
VARYING vec3 pos;

void MAIN()
{
    vec2 position = min(abs(pos.xy), vec2(1.0));
    if (position.x <= sliceFrameWidth.x && position.y <= sliceFrameWidth.y)
        discard;
    FRAGCOLOR = color;
}
