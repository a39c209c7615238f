// Particles, sprites and lines. The numbers are those of EffectShape.
#include "view.glsl"

uniform sampler2D uPicture;

in vec2 vUv;
in vec4 vColor;
in float vRange;
flat in vec2 vStyle;

out vec4 oColor;

const int Square = 0, Glow = 1, Disc = 2, Puff = 3, Ring = 4, Star = 5, Stroke = 6;

void main() {
  int shape = int(vStyle.x + 0.5);
  vec2 place = vUv * 2.0 - 1.0;
  float radius = length(place);
  vec4 color = vColor;
  vec4 picture = texture(uPicture, vUv);

  // Positive inside the shape.
  float depth = 1.0;
  if (shape == Square) {
    color *= picture;
  } else if (shape == Glow) {
    float falloff = max(1.0 - radius * radius, 0.0);
    color.a *= falloff * falloff * falloff;
  } else if (shape == Disc) {
    depth = 0.95 - radius;
  } else if (shape == Puff) {
    depth = 0.78 + 0.17 * abs(sin(atan(place.y, place.x + 1e-6) * 3.0)) - radius;
    color.rgb *= 1.0 - 0.14 * smoothstep(0.7, 1.1, distance(place, vec2(-0.2, -0.3)));
  } else if (shape == Ring) {
    depth = 0.07 - abs(radius - 0.88);
  } else if (shape == Star) {
    depth = 0.98 - pow(abs(place.x), 0.6) - pow(abs(place.y), 0.6);
  } else if (shape == Stroke) {
    depth = 1.0 - abs(place.y);
  }
  color.a *= clamp(depth / max(fwidth(depth), 1e-4), 0.0, 1.0);

  oColor = vec4(Hazed(color.rgb, vRange) * color.a, color.a * (1.0 - vStyle.y));
}
