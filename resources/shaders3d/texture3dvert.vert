// Volumes: each vertex of the volume's box, moved into the part of the
// volume that is drawn (the bounds), and the ray from the camera through it.
// Positions and directions are in texture space scaled to -1..1, Y and Z
// turned over so that image rows and the first image map directly to the
// texture.
VARYING vec3 pos;
VARYING vec3 rayDir;

void MAIN()
{
    vec3 corner = (VERTEX + 1.0) * 0.5;
    pos = mix(minBounds, maxBounds, corner);
    mat4 toModel = inverse(MODEL_MATRIX);
    vec3 span = (maxBounds - minBounds) * 0.5;
    if (useOrtho) {
        vec3 forward = (inverse(VIEW_MATRIX) * vec4(0.0, 0.0, -1.0, 0.0)).xyz;
        rayDir = (toModel * vec4(forward, 0.0)).xyz * span;
    } else {
        vec3 camera = (toModel * vec4(CAMERA_POSITION, 1.0)).xyz;
        vec3 cameraInBounds = mix(minBounds, maxBounds, (camera + 1.0) * 0.5);
        rayDir = pos - cameraInBounds;
    }
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
