// Textures, and the result, have premultiplied alpha.
uniform vec4 uFogColor;

in vec4 vColorAndFog;
#if defined(TEXTURED) || defined(BLENDED)
in vec3 vUvAndAlpha;
#endif
#ifdef TEXTURED
uniform sampler2D uTexture;
flat in vec3 vAdded;
#endif

out vec4 result;

void main() {
    vec4 color = vec4(vColorAndFog.rgb, 1.0);
#ifdef TEXTURED
    color *= texture(uTexture, vUvAndAlpha.xy);
    color.rgb += vAdded * color.a;
#endif
    color.rgb = mix(color.rgb, uFogColor.rgb * color.a, clamp(vColorAndFog.w, 0.0, 1.0));
#ifdef BLENDED
    result = color * vUvAndAlpha.z;
#else
    result = vec4(color.rgb, 1.0);
#endif
}
