// Volumes drawn as slice planes: the ray meets up to three axis planes
// (volumeSliceIndices, -1..1; below -1 no plane) and composites their texels
// front to back. The Z slices lie side by side in a 2D atlas (atlasGrid
// columns by rows); 8-bit volumes look their colours up in the colour table.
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
    vec3 low = min(minBounds, maxBounds) - 1e-4;
    vec3 high = max(minBounds, maxBounds) + 1e-4;
    float hits[3];
    int count = 0;
    for (int axis = 0; axis < 3; ++axis) {
        float plane = volumeSliceIndices[axis];
        if (plane < -1.0 || abs(dir[axis]) < 1e-6)
            continue;
        float t = (plane - pos[axis]) / dir[axis];
        vec3 hit = pos + dir * t;
        if (t < -1e-4 || any(lessThan(hit, low)) || any(greaterThan(hit, high)))
            continue;
        hits[count] = t;
        ++count;
    }
    // Nearest first.
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2 - i; ++j) {
            if (j + 1 < count && hits[j] > hits[j + 1]) {
                float swapped = hits[j];
                hits[j] = hits[j + 1];
                hits[j + 1] = swapped;
            }
        }
    }
    vec3 color = vec3(0.0);
    float alpha = 0.0;
    for (int i = 0; i < 3; ++i) {
        if (i >= count || alpha >= 1.0)
            break;
        vec4 texel = volumeTexel((pos + dir * hits[i] + 1.0) * 0.5);
        float sampleAlpha = (texel.a >= 1.0 && preserveOpacity)
                ? 1.0 : clamp(texel.a * alphaMultiplier, 0.0, 1.0);
        color += texel.rgb * sampleAlpha * (1.0 - alpha);
        alpha += sampleAlpha * (1.0 - alpha);
    }
    if (alpha <= 0.0)
        discard;
    if (alpha < 1.0)
        color /= alpha;
    FRAGCOLOR = vec4(color, alpha);
}
