#include "view.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aStyle;

out vec2 vUv;
out vec4 vColor;
out float vRange;
flat out vec2 vStyle;  // The shape's number, and how much of it is added as light.

void main() {
  vUv = aUv;
  vColor = aColor;
  vStyle = aStyle;
  vRange = distance(aPosition, uEye);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
