// Stamps a wake into the sea mask: blue for the density of its foam, alpha for the paler water.
in vec2 vUv;  // Across, from -1 to 1; and age, from 0 to 1.
in vec4 vColor;

out vec4 oMask;

void main() {
  float across = abs(vUv.x);
  float youth = 1.0 - vUv.y;
  float inside = 1.0 - smoothstep(0.8, 1.0, across);
  float edges = smoothstep(0.4, 0.8, across) * youth;
  float churn = (0.8 - 0.35 * across) * youth;
  oMask = vec4(0.0, 0.0, max(edges * 1.15, churn), youth) * inside * vColor.a;
}
