// For the sea and the sky, which are drawn from nothing and move by themselves.
uniform float uTime;

const float Tau = 6.2831853;

// A step that is one pixel wide.
float Edge(float threshold, float value) {
  return clamp((value - threshold) / max(fwidth(value), 1e-5) + 0.5, 0.0, 1.0);
}

// Three numbers from 0 to 1 that belong to a cell of a grid.
vec3 Hash(vec2 cell) {
  vec3 mixed = fract(mod(cell.xyx, 512.0) * vec3(0.1031, 0.103, 0.0973));
  mixed += dot(mixed, mixed.yxz + 33.33);
  return fract((mixed.xxy + mixed.yzz) * mixed.zyx);
}
