// A grid over the whole view, on the far plane, coloured by how high each point of it looks.
layout(location = 0) in vec3 aPosition;

uniform mat3 uRays;
uniform vec4 uTop, uHorizon;
uniform float uTopHeight;

out vec3 vColor;

void main() {
    gl_Position = vec4(aPosition, 1.0);
    float below = 1.0 - clamp(normalize(uRays * aPosition).y / uTopHeight, 0.0, 1.0);
    vColor = mix(uTop.rgb, uHorizon.rgb, below * below);
}
