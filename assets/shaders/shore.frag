// Stamps the nearness of a shore into the sea mask: red for the shallows, green for the surf.
in vec2 vUv;
in vec4 vColor;

out vec4 oMask;

void main() { oMask = vec4(max(vUv, 0.0) * vColor.a, 0.0, 0.0); }
