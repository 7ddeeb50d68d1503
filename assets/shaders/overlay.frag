// Textures, colours and the result have premultiplied alpha.
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
// 1 draws in shades of grey.
uniform float uGrey;

out vec4 result;

void main() {
#ifdef TEXTURED
    result = vColor * texture(uTexture, vUv);
#else
    result = vColor;
#endif
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), uGrey);
}
