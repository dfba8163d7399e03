// Volumes, low definition: sampleCount equal steps along the ray, colour
// gathered front to back. The Z slices lie side by side in a 2D atlas
// (atlasGrid columns by rows); 8-bit volumes look their colours up in the
// colour table.
VARYING vec3 pos;
VARYING vec3 rayDir;

vec4 volumeTexel(vec3 p)
{
    vec3 size = 1.0 / textureDimensions;
    float slice = clamp(floor(p.z * size.z), 0.0, size.z - 1.0);
    vec2 tile = vec2(mod(slice, atlasGrid.x), floor(slice / atlasGrid.x));
    vec2 inTile = clamp(p.xy, 0.5 * textureDimensions.xy, 1.0 - 0.5 * textureDimensions.xy);
    vec4 texel = texture(textureSampler, (tile + inTile) / atlasGrid);
    if (color8Bit) {
        float count = float(textureSize(colorSampler, 0).x);
        texel = texture(colorSampler, vec2((floor(texel.r * 255.0 + 0.5) + 0.5) / count, 0.5));
    }
    return texel;
}

void MAIN()
{
    vec3 dir = normalize(rayDir);
    vec3 low = min(minBounds, maxBounds);
    vec3 high = max(minBounds, maxBounds);
    vec3 safeDir = mix(dir, vec3(1e-6), lessThan(abs(dir), vec3(1e-6)));
    vec3 far = max((low - pos) / safeDir, (high - pos) / safeDir);
    float exitDistance = min(min(far.x, far.y), far.z);
    if (exitDistance <= 0.0)
        discard;

    vec3 start = (pos + 1.0) * 0.5;
    vec3 end = (pos + dir * exitDistance + 1.0) * 0.5;
    float rayLength = length(end - start);
    vec3 stepDir = (end - start) / max(rayLength, 1e-6);
    float stepLength = 1.7320508 / float(max(sampleCount, 1));

    vec3 current = start + stepDir * stepLength * 0.001;
    float travelled = 0.0;
    vec3 color = vec3(0.0);
    float alpha = 0.0;
    for (int i = 0; i < 4096; ++i) {
        if (i >= sampleCount || travelled >= rayLength || alpha >= 1.0)
            break;
        vec4 texel = volumeTexel(current);
        float sampleAlpha = texel.a;
        if (!(texel.a >= 1.0 && (preserveOpacity || alphaMultiplier >= 1.0)))
            sampleAlpha = texel.a * stepLength * 32.0 * alphaMultiplier;
        sampleAlpha = min(sampleAlpha, 1.0 - alpha);
        color += texel.rgb * sampleAlpha;
        alpha += sampleAlpha;
        current += stepDir * stepLength;
        travelled += stepLength;
    }
    if (alpha <= 0.0)
        discard;
    float transparency = 1.0 - alpha;
    if (transparency > 0.0)
        color *= (1.0 - transparency * 0.5) / (1.0 - transparency);
    FRAGCOLOR = vec4(color, alpha);
}
