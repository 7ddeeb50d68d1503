// Textures, colours and the result have premultiplied alpha.
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif

out vec4 result;

void main() {
#ifdef TEXTURED
    result = vColor * texture(uTexture, vUv);
#else
    result = vColor;
#endif
}
