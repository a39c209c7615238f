#include "view.glsl"

uniform vec3 uZenithColor;
uniform vec3 uToSun;
uniform float uTime;
uniform sampler2D uNoise;

in vec3 vDirection;

out vec4 oColor;

void main() {
  vec3 direction = normalize(vDirection);
  float height = max(direction.y, 0.0);
  vec3 color = mix(uHazeColor, uZenithColor, 1.0 - exp(-height * 5.0));
  color += vec3(0.3, 0.22, 0.08) * pow(max(dot(direction, uToSun), 0.0), 12.0);

  vec2 ceiling = direction.xz / (height + 0.3) * 0.3 + uTime * 0.0012;
  float cover = texture(uNoise, ceiling).r * 0.75 + texture(uNoise, ceiling * 3.3).g * 0.25;
  float cloud = smoothstep(0.57, 0.585, cover) * smoothstep(0.015, 0.1, height);
  vec3 cloudColor = mix(vec3(1.0), vec3(0.88, 0.94, 1.0), smoothstep(0.6, 0.74, cover));
  oColor = vec4(mix(color, cloudColor, cloud * 0.9), 1.0);
}
