#include "view.glsl"

layout(location = 0) in vec2 aCorner;

uniform float uReach;

out vec3 vFromEye;

void main() {
  vFromEye = vec3(aCorner.x * uReach, -uEye.y, aCorner.y * uReach);
  gl_Position = uViewProjection * vec4(uEye + vFromEye, 1.0);
}
