layout(location = 0) in vec2 aCorner;

uniform mat4 uScreenToDirection;

out vec3 vDirection;

void main() {
  vDirection = (uScreenToDirection * vec4(aCorner, 1.0, 0.0)).xyz;
  gl_Position = vec4(aCorner, 1.0, 1.0);
}
