// Fragment stage of BarsMaterial. colorStyle 0 draws uniformColor; 1 reads
// the gradient custex along the bar's own height, 2 along the graph's
// height (world y from -1 to 1). Lit by the ambient and directional lights
// with a specular highlight of specularBrightness.
VARYING vec3 pos;

vec4 barColor;

void MAIN()
{
    if (colorStyle == 0) {
        barColor = uniformColor;
    } else {
        float y = colorStyle == 1 ? pos.y : VAR_WORLD_POSITION.y;
        barColor = texture(custex, vec2(clamp((y + 1.0) / 2.0, 0.0, 1.0), 0.5));
    }
    BASE_COLOR = barColor;
    METALNESS = 0.0;
    ROUGHNESS = 1.0;
}

void AMBIENT_LIGHT()
{
    DIFFUSE += barColor.rgb * TOTAL_AMBIENT_COLOR * 0.75;
}

void DIRECTIONAL_LIGHT()
{
    DIFFUSE += barColor.rgb * 0.75 * LIGHT_COLOR * SHADOW_CONTRIB
            * max(0.0, dot(normalize(NORMAL), TO_LIGHT_DIR));
}

void SPECULAR_LIGHT()
{
    vec3 h = normalize(normalize(VIEW_VECTOR) + TO_LIGHT_DIR);
    SPECULAR += vec3(pow(max(0.0, dot(h, normalize(NORMAL))), shininess) * specularBrightness);
}
