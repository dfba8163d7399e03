// Fragment stage of ScatterMaterialInstancing: as scatterfrag, with a range
// gradient taken from the instance's place in it.
VARYING vec3 pos;
VARYING vec4 rangeColor;

vec4 itemColor;

void MAIN()
{
    if (usePoint && length(pos.xy) > 0.75)
        discard;
    if (colorStyle == 0) {
        itemColor = uColor;
    } else if (colorStyle == 1) {
        itemColor = texture(custex, vec2(clamp((pos.y + 1.0) / 2.0, 0.0, 1.0), 0.5));
    } else if (usePoint) {
        itemColor = texture(custex, vec2(clamp(rangeColor.x, 0.0, 1.0), 0.5));
    } else {
        itemColor = rangeColor;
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
