#include "view.glsl"
#include "pattern.glsl"

uniform vec3 uZenithColor;
uniform vec3 uToSun;

in vec3 vDirection;

out vec4 oColor;

const vec3 CloudShade = vec3(0.83, 0.92, 0.99);
const int Billows = 5;

// Paints a row of flat-bottomed clouds that drifts round the horizon, at most one to a cell.
// `bearing` is in turns and `height` in radians.
vec3 WithClouds(vec3 sky, float bearing, float height, float cells, float base, float opacity) {
  float around = (bearing + uTime * 0.0003) * cells;
  vec2 cell = vec2(mod(floor(around), cells), cells);
  vec3 luck = Hash(cell);
  float size = 0.6 + 0.4 * luck.x;
  vec2 place = vec2(fract(around) - 0.5, (height - base) * cells / Tau - luck.y * 0.45) / size;

  float depth = -1.0;
  for (int i = 0; i < Billows; ++i) {
    float along = float(i) / float(Billows - 1) * 2.0 - 1.0;
    float radius = (0.16 - 0.09 * abs(along)) * (0.75 + 0.4 * Hash(cell + float(i + 1) * 37.0).x);
    depth = max(depth, radius - distance(place, vec2(along * 0.28, radius * 0.5)));
  }
  float pixel = fwidth(height) * cells / Tau / size;
  float cover = clamp(min(depth, place.y) / max(pixel * 1.5, 1e-4), 0.0, 1.0) * step(luck.z, 0.8);
  return mix(sky, mix(CloudShade, vec3(1.0), smoothstep(0.0, 0.11, place.y)), cover * opacity);
}

void main() {
  vec3 direction = normalize(vDirection);
  float height = max(direction.y, 0.0);
  vec3 color = mix(uHazeColor, uZenithColor, 1.0 - exp(-height * 5.0));
  color += vec3(0.3, 0.22, 0.08) * pow(max(dot(direction, uToSun), 0.0), 12.0);

  float bearing = atan(direction.x, direction.z) / Tau;
  color = WithClouds(color, bearing, height, 43.0, 0.015, 0.6);
  color = WithClouds(color, bearing, height, 23.0, 0.1, 0.95);
  oColor = vec4(color, 1.0);
}
