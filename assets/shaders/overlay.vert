layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform vec2 uScreenSize;

out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif

void main() {
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
#ifdef TEXTURED
    vUv = aUv;
#endif
}
