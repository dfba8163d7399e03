// Fragment stage of ScatterMaterial. colorStyle 0 draws uColor; 1 reads the
// gradient custex along the item's own height; 2 along the height in the
// scene. usePoint cuts a round point out of a flat mesh.
VARYING vec3 pos;

vec4 itemColor;

void MAIN()
{
    if (usePoint && length(pos.xy) > 0.75)
        discard;
    if (colorStyle == 0) {
        itemColor = uColor;
    } else {
        float y = colorStyle == 1 ? pos.y : VAR_WORLD_POSITION.y;
        itemColor = texture(custex, vec2(clamp((y + 1.0) / 2.0, 0.0, 1.0), 0.5));
    }
    BASE_COLOR = itemColor;
    METALNESS = 0.0;
    ROUGHNESS = 1.0;
}

void AMBIENT_LIGHT()
{
    DIFFUSE += itemColor.rgb * TOTAL_AMBIENT_COLOR * 0.75;
}

void DIRECTIONAL_LIGHT()
{
    DIFFUSE += itemColor.rgb * 0.75 * LIGHT_COLOR * SHADOW_CONTRIB
            * max(0.0, dot(normalize(NORMAL), TO_LIGHT_DIR));
}

void SPECULAR_LIGHT()
{
}
