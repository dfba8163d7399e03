// Fragment stage of SurfaceMaterial: the colour by style (0 the gradient
// over the surface's own height, 1 the gradient over the box's height, 2
// one colour, 3 the series' texture), lit by the graph's light. With
// wireframe on, the grid's lines are drawn over it in their own colour,
// unlit, about a pixel wide, from the fragment's distance to the nearest
// row or column. UV0 is the grid coordinate (column, row).

VARYING vec3 modelPosition;

// The share of the fragment the surface keeps beside its lines.
float surfaceShare = 1.0;

void MAIN()
{
    // Parts above or below the box are cut off.
    if (abs(VAR_WORLD_POSITION.y) > graphHeight)
        discard;
    vec4 color;
    if (colorStyle == 0) {
        color = texture(custex, vec2(gradientMin + modelPosition.y * gradientHeight, 0.5));
    } else if (colorStyle == 1) {
        color = texture(custex, vec2((VAR_WORLD_POSITION.y + 1.0) / 2.0, 0.5));
    } else if (colorStyle == 2) {
        color = uniformColor;
    } else {
        vec2 t = UV0 / max(vertCount - vec2(1.0), vec2(1.0));
        if (flipU)
            t.x = 1.0 - t.x;
        if (flipV)
            t.y = 1.0 - t.y;
        color = texture(baseColor, t);
    }
    if (wireframe) {
        vec2 distance = abs(fract(UV0 - 0.5) - 0.5) / max(fwidth(UV0), vec2(1e-6));
        float line = (1.0 - min(min(distance.x, distance.y), 1.0)) * gridColor.a;
        surfaceShare = 1.0 - line;
        color.rgb *= surfaceShare;
        EMISSIVE_COLOR = gridColor.rgb * line;
    }
    BASE_COLOR = color;
    if (flatShading) {
        // The face's own normal, towards the viewer on every backend.
        vec3 dx = dFdx(VAR_WORLD_POSITION);
        vec3 dy = dFdy(VAR_WORLD_POSITION);
        NORMAL = normalize(NEAR_CLIP_VALUE < 0.0 ? cross(dx, dy) : cross(dy, dx));
    }
}

void AMBIENT_LIGHT()
{
    // The ambient light comes tinted by the base colour.
    DIFFUSE += TOTAL_AMBIENT_COLOR * 0.75;
}

void DIRECTIONAL_LIGHT()
{
    DIFFUSE += BASE_COLOR.rgb * 0.5 * LIGHT_COLOR * SHADOW_CONTRIB
            * max(0.0, dot(normalize(NORMAL), TO_LIGHT_DIR));
}

void SPECULAR_LIGHT()
{
    vec3 halfway = normalize(normalize(VIEW_VECTOR) + TO_LIGHT_DIR);
    SPECULAR += vec3(pow(max(0.0, dot(halfway, normalize(NORMAL))), shininess)
                     * specularBrightness * surfaceShare);
}
