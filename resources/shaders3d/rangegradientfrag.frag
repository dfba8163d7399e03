// Fragment stage of SurfaceSliceMaterial: the gradient over the box's
// height, lit by the slice view's light.

void MAIN()
{
    BASE_COLOR = texture(custex, vec2((VAR_WORLD_POSITION.y + 1.0) / 2.0, 0.5));
}

void AMBIENT_LIGHT()
{
    // The ambient light comes tinted by the base colour.
    DIFFUSE += TOTAL_AMBIENT_COLOR * 0.75;
}

void DIRECTIONAL_LIGHT()
{
    DIFFUSE += BASE_COLOR.rgb * 0.75 * LIGHT_COLOR * SHADOW_CONTRIB
            * max(0.0, dot(normalize(NORMAL), TO_LIGHT_DIR));
}

void SPECULAR_LIGHT()
{
    vec3 halfway = normalize(normalize(VIEW_VECTOR) + TO_LIGHT_DIR);
    SPECULAR += vec3(pow(max(0.0, dot(halfway, normalize(NORMAL))), 50.0) * 0.25);
}
