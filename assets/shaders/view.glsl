// The camera and the air in front of it.
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uHazeColor;
uniform vec2 uHaze;  // Where it starts, and how much thicker it gets with each metre.

vec3 Hazed(vec3 color, float range) {
  float haze = clamp((range - uHaze.x) * uHaze.y, 0.0, 1.0);
  return mix(color, uHazeColor, haze * (2.0 - haze));
}
