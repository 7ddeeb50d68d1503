// All lighting is done here, for each vertex: a software renderer pays dearly for work on each pixel.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aGlow;

uniform mat4 uProjection;
uniform vec3 uEye, uForward, uSun;
uniform vec4 uLight, uShade, uRim;
uniform vec2 uFogRange; // where it starts, and one over its length

uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform vec4 uTint, uEmission, uFlash;
uniform vec3 uSwitches;    // unlit, two-sided, fog: each 0 or 1
uniform vec4 uUvTransform; // scale, offset

out vec4 vColorAndFog;
#if defined(TEXTURED) || defined(BLENDED)
out vec3 vUvAndAlpha;
#endif
#ifdef TEXTURED
flat out vec3 vAdded;
#endif

void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    gl_Position = uProjection * world;
    vec3 sight = world.xyz - uEye;

    vec3 normal = uNormalMatrix * aNormal;
    normal *= inversesqrt(max(dot(normal, normal), 1e-30));
    normal *= uSwitches.y * dot(normal, sight) > 0.0 ? -1.0 : 1.0;

    // The rim goes by the camera's axis and spares what faces up, so that wide flat ground keeps one even colour.
    float edge = 1.0 - abs(dot(normal, uForward));
    float rim = edge * edge * edge * (1.0 - smoothstep(0.9, 1.0, normal.y));
    vec3 light = mix(uShade.rgb, uLight.rgb, smoothstep(-0.3, 0.85, dot(normal, uSun)));

    vec3 paint = aColor.rgb * uTint.rgb;
    vec3 color = mix(paint * light + uRim.rgb * rim, paint, max(aGlow, uSwitches.x)) * (1.0 - uFlash.a);
    vec3 added = mix(uEmission.rgb, uFlash.rgb, uFlash.a);
#ifdef TEXTURED
    vAdded = added;
#else
    color += added;
#endif

    // Left unclamped, the fog is linear in space, and so comes out right across the largest triangle.
    vColorAndFog = vec4(color, (dot(sight, uForward) - uFogRange.x) * uFogRange.y * uSwitches.z);
#if defined(TEXTURED) || defined(BLENDED)
    vUvAndAlpha = vec3(aUv * uUvTransform.xy + uUvTransform.zw, aColor.a * uTint.a);
#endif
}
