// Every vertex belongs to a rigid part, whose place and paint come from a table that holds the whole
// frame's parts. So one call draws all the limbs of all the characters that share a model, and where the
// context can, the batches of many models.
#include "view.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aPart;

uniform highp sampler2D uParts;
// For each batch that the call draws: its first part, and the parts of each instance.
uniform ivec2 uPartRanges[DRAWN_AT_ONCE];

out vec3 vFromEye;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vFlash;
flat out vec2 vFinish;  // Glow and translucency.

const int TexelsPerPart = 6;

void main() {
  ivec2 range = uPartRanges[DRAW_ID];
  int part = range.x + gl_InstanceID * range.y + int(aPart);
  int partsPerRow = textureSize(uParts, 0).x / TexelsPerPart;
  ivec2 first = ivec2(part % partsPerRow * TexelsPerPart, part / partsPerRow);

  vec4 local = vec4(aPosition, 1.0);
  vec3 world = vec3(dot(texelFetch(uParts, first, 0), local),
                    dot(texelFetch(uParts, first + ivec2(1, 0), 0), local),
                    dot(texelFetch(uParts, first + ivec2(2, 0), 0), local));
  vColor = aColor * texelFetch(uParts, first + ivec2(3, 0), 0);
  vFlash = texelFetch(uParts, first + ivec2(4, 0), 0);
  vFinish = texelFetch(uParts, first + ivec2(5, 0), 0).xy;
  vUv = aUv;
  vFromEye = world - uEye;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
