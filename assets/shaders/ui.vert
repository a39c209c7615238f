// The canvas's quads. The inputs mirror Ui::Vertex.
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 uvAndFromCenter;
layout(location = 2) in vec4 shape;
layout(location = 3) in vec3 effects;
layout(location = 4) in vec4 clip;
layout(location = 5) in vec4 fill;
layout(location = 6) in vec4 borderFill;
layout(location = 7) in vec4 mode;

uniform mat4 viewProjection;

out vec2 vPixel;
out vec4 vUvAndFromCenter;
out vec4 vFill;
flat out vec4 vShape;
flat out vec4 vEffects;
flat out vec4 vClip;
flat out vec4 vBorderFill;
flat out ivec2 vKindAndSlot;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  vPixel = position.xy;
  vUvAndFromCenter = uvAndFromCenter;
  vFill = Premultiplied(fill);
  vShape = shape;
  vEffects = vec4(effects, mode.z);
  vClip = clip;
  vBorderFill = Premultiplied(borderFill);
  vKindAndSlot = ivec2(mode.xy * 255.0 + 0.5);
}
