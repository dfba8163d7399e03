// Fragment stage of BarsMaterialInstancing. colorStyle 0 draws uniformColor
// tinted by the instance colour, with the instance's alpha; 1 and 2 read the
// gradient custex as barsfrag does. A highlight table (isHighlight) draws its
// highlight gradient whatever the style. The lighting is barsfrag's.
VARYING vec3 pos;
VARYING vec4 instanceColor;

vec4 barColor;
bool uniformStyle;

void MAIN()
{
    uniformStyle = colorStyle == 0 && !isHighlight;
    if (uniformStyle) {
        barColor = vec4(uniformColor.rgb * instanceColor.rgb, instanceColor.a);
    } else {
        float y = colorStyle == 2 ? VAR_WORLD_POSITION.y : pos.y;
        barColor = texture(custex, vec2(clamp((y + 1.0) / 2.0, 0.0, 1.0), 0.5));
        if (colorStyle == 0)
            barColor = vec4(instanceColor.rgb, instanceColor.a);
    }
    BASE_COLOR = barColor;
    METALNESS = 0.0;
    ROUGHNESS = 1.0;
}

void AMBIENT_LIGHT()
{
    // Lit as the bars of one model each are, so that both ways of drawing
    // show a series in the same colours.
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
