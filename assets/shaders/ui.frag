// Shapes, pictures and letters in one shader, clipped here too, so that only a change of textures
// ends a draw call. The result is premultiplied.
in vec2 vPixel;
in vec4 vUvAndFromCenter;
in vec4 vFill;
flat in vec4 vShape;    // half size, radius, border (or a glyph's swell)
flat in vec4 vEffects;  // softness, sweep, clip radius, greyness
flat in vec4 vClip;
flat in vec4 vBorderFill;
flat in ivec2 vKindAndSlot;

uniform sampler2D texture0;
uniform sampler2D texture1;
uniform sampler2D texture2;
uniform sampler2D texture3;
uniform sampler2D texture4;
uniform sampler2D texture5;

out vec4 fragment;

// Ui::QuadKind.
const int Shape = 0;
const int Picture = 1;
const int Glyph = 3;

const float FullTurn = 6.2831853;
const vec3 Luminance = vec3(0.299, 0.587, 0.114);
// Samples half a mipmap level finer, which keeps shrunken pictures crisp.
const float Sharpening = 0.7;

// The slopes are given because those inside a branch are undefined.
vec4 Sample(int slot, vec2 uv, vec2 dx, vec2 dy) {
  if (slot == 0) return textureGrad(texture0, uv, dx, dy);
  if (slot == 1) return textureGrad(texture1, uv, dx, dy);
  if (slot == 2) return textureGrad(texture2, uv, dx, dy);
  if (slot == 3) return textureGrad(texture3, uv, dx, dy);
  if (slot == 4) return textureGrad(texture4, uv, dx, dy);
  return textureGrad(texture5, uv, dx, dy);
}

// The distance from a rounded box, negative inside, given how far the point is past each side.
float RoundedDistance(vec2 pastSides, float radius) {
  vec2 corner = pastSides + radius;
  return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
}

float Inside(float distance, float blur) { return 1.0 - smoothstep(-blur, blur, distance); }

float Swept(vec2 fromCenter, float sweep, float blur) {
  float angle = fract(atan(fromCenter.x, fromCenter.y) / FullTurn) * FullTurn;
  return Inside((angle - sweep * FullTurn) * length(fromCenter), blur);
}

void main() {
  int kind = vKindAndSlot.x;
  vec2 uv = vUvAndFromCenter.xy;
  vec2 fromCenter = vUvAndFromCenter.zw;
  float radius = vShape.z;
  float border = vShape.w;
  float softness = vEffects.x;
  float sweep = vEffects.y;

  vec2 uvDx = dFdx(uv) * Sharpening;
  vec2 uvDy = dFdy(uv) * Sharpening;
  vec4 texel = vec4(1.0);
  if (kind != Shape) texel = Sample(vKindAndSlot.y, uv, uvDx, uvDy);
  float fieldBlur = 0.7 * length(vec2(dFdx(texel.r), dFdy(texel.r))) + softness + 1e-4;
  float blur = 0.35 * (length(dFdx(fromCenter)) + length(dFdy(fromCenter))) + softness;

  vec4 color = vFill;
  if (kind == Glyph) {
    color *= Inside(0.5 - border - texel.r, fieldBlur);
  } else {
    if (kind == Picture) texel.rgb *= texel.a;
    color *= texel;
    float distance = RoundedDistance(abs(fromCenter) - vShape.xy, radius);
    if (border > 0.0) color = mix(vBorderFill, color, Inside(distance + border, blur));
    // Square, crisp quads keep the rasteriser's edge, so that neighbours meet without a seam.
    if (radius + softness > 0.0) color *= Inside(distance, blur);
    if (sweep < 1.0) color *= Swept(fromCenter, sweep, blur);
  }

  color.rgb = mix(color.rgb, vec3(dot(color.rgb, Luminance)), vEffects.w);
  float pastClip = RoundedDistance(max(vClip.xy - vPixel, vPixel - vClip.zw), vEffects.z);
  fragment = color * clamp(0.5 - pastClip, 0.0, 1.0);
}
