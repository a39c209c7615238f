#include "view.glsl"
#include "sunlight.glsl"
#include "pattern.glsl"

uniform float uReach;
uniform vec3 uDeepColor;
uniform vec3 uFarColor;
uniform vec3 uShallowColor;
uniform vec2 uPatternOrigin;
uniform vec2 uWaveSize;  // The spacing of the wavelets in metres, and the share of those twice as large.
uniform vec2 uRight;     // The camera's right on the water.
uniform vec2 uViewSize;
uniform vec4 uChartPlace;  // The chart's north-west corner, and how u grows with x and with z.
uniform float uChartOpacity;
uniform sampler2D uChart;
uniform sampler2D uMask;  // Shallows, surf, a wake's foam, a wake's paler water.
uniform sampler2D uNoise;

in vec3 vFromEye;

out vec4 oColor;

const vec3 FoamColor = vec3(0.96, 0.99, 1.0);
const vec3 ShadowTint = vec3(0.66, 0.76, 0.86);

struct Waves {
  float swell;   // Broad and slow, about -1 to 1.
  float ripple;  // Fine and quick, about 0 to 1.
  float froth;   // Finer still: what foam breaks up along.
  float crest;   // The little white strokes.
  float glint;
};

// Turns an offset on the water so that x runs across the screen.
vec2 FacingCamera(vec2 offset) { return vec2(dot(offset, uRight), dot(offset, vec2(-uRight.y, uRight.x))); }

// Some cells hold a wavy stroke that swells, drifts and dies away.
float Crest(vec2 place, vec2 pixel) {
  vec3 luck = Hash(floor(place));
  float life = fract(uTime * 0.16 + luck.z * 7.0);
  float strength = sin(life * Tau * 0.5) * step(luck.z, 0.6);
  vec2 local = FacingCamera(fract(place) - 0.5 - (luck.xy - 0.5) * 0.36);
  local.y += (life - 0.5) * 0.1;

  float along = local.x / (0.16 + 0.13 * strength);
  float line = abs(local.y - 0.028 * sin(local.x * 24.0 + uTime * 1.3 + luck.x * Tau));
  float thickness = 0.02 * strength * (1.0 - along * along);
  return clamp((thickness - line) / pixel.y + 0.5, 0.0, 1.0) * clamp(thickness / pixel.y * 2.0, 0.0, 1.0);
}

// Some cells hold a four-pointed star that flashes now and then.
float Glint(vec2 place, vec2 pixel) {
  vec3 luck = Hash(floor(place) + 91.0);
  float flash = pow(max(sin(uTime * (1.2 + luck.x) + luck.z * 40.0), 0.0), 10.0);
  vec2 local = abs(FacingCamera(fract(place) - 0.5 - (luck.xy - 0.5) * 0.4));
  local.y *= max(pixel.x / pixel.y, 0.5);
  float star = sqrt(local.x) + sqrt(local.y);
  return (1.0 - smoothstep(0.3 * flash, 0.44 * flash + 1e-4, star)) * flash;
}

Waves WavesAt(vec2 place) {
  vec4 broad = texture(uNoise, place * 0.017 + uTime * vec2(0.0021, 0.0013));
  vec2 bent = place + (broad.ba - 0.5) * 1.1;
  float first = texture(uNoise, bent * vec2(0.06, 0.15) + uTime * vec2(0.004, 0.011)).g;
  float second = texture(uNoise, bent * vec2(0.095, 0.21) - uTime * vec2(0.009, 0.004)).b;

  vec2 pixel = fwidth(FacingCamera(place));
  float nearness = 1.0 - smoothstep(0.035, 0.11, pixel.y);

  Waves waves;
  waves.swell = broad.r * 2.0 - 1.0;
  waves.ripple = (first + second) * 0.5;
  waves.froth = texture(uNoise, bent * 0.43 + (vec2(first, second) - 0.5) * 0.16).a;
  waves.crest = Crest(place, pixel) * nearness;
  waves.glint = Glint(place * 1.7, pixel) * nearness * smoothstep(0.52, 0.62, broad.r);
  return waves;
}

// The pattern keeps its size on screen: as the camera rises, small waves give way to larger ones.
Waves WavesAtAnyHeight(vec2 position) {
  Waves small = WavesAt(position / uWaveSize.x);
  if (uWaveSize.y == 0.0) return small;
  Waves large = WavesAt(position / (uWaveSize.x * 2.0));
  return Waves(mix(small.swell, large.swell, uWaveSize.y),
               mix(small.ripple, large.ripple, uWaveSize.y),
               mix(small.froth, large.froth, uWaveSize.y),
               mix(small.crest, large.crest, uWaveSize.y),
               mix(small.glint, large.glint, uWaveSize.y));
}

// A cubic B-spline out of four bilinear samples: seen from close by, the texels leave no corners.
float SmoothChart(vec2 uv) {
  vec2 size = vec2(textureSize(uChart, 0));
  vec2 texel = uv * size - 0.5;
  vec2 f = fract(texel);
  vec2 g = 1.0 - f;
  vec2 farWeight = (1.0 + f * (3.0 + f * (3.0 - 2.0 * f))) / 6.0;
  vec2 before = (floor(texel) + 0.5 - g * g * g / (6.0 * (1.0 - farWeight))) / size;
  vec2 after = (floor(texel) + 1.5 + f * f * f / (6.0 * farWeight)) / size;

  vec2 dx = dFdx(uv);
  vec2 dy = dFdy(uv);
  vec2 left = vec2(textureGrad(uChart, before, dx, dy).r, textureGrad(uChart, vec2(before.x, after.y), dx, dy).r);
  vec2 right = vec2(textureGrad(uChart, vec2(after.x, before.y), dx, dy).r, textureGrad(uChart, after, dx, dy).r);
  vec2 rows = mix(left, right, farWeight.x);
  return mix(rows.x, rows.y, farWeight.y);
}

// Streets are pale bands with brighter kerbs. Paths, and streets too distant to have an edge, leave a fainter trace.
float Streets(vec2 position) {
  if (uChartOpacity == 0.0) return 0.0;
  vec2 offset = position - uChartPlace.xy;
  vec2 uv = vec2(dot(offset, uChartPlace.zw), dot(offset, vec2(uChartPlace.w, -uChartPlace.z)));
  vec2 fromCentre = abs(uv - 0.5);
  float inside = 1.0 - smoothstep(0.42, 0.5, max(fromCentre.x, fromCentre.y));

  float line = SmoothChart(uv);
  float blur = 0.01 + 0.7 * fwidth(line);
  float band = smoothstep(0.48 - blur, 0.48 + blur, line);
  float kerb = band * (1.0 - smoothstep(0.58, 0.74, line));
  return (0.25 * smoothstep(0.1, 0.6, line) + 0.6 * band + 0.5 * kerb) * inside * uChartOpacity;
}

// A white rim that breathes, and thin lines that roll in towards it.
float Surf(float nearness, Waves waves) {
  float ragged = nearness + (waves.ripple + waves.froth * 0.5 - 0.75) * 0.32 * smoothstep(0.0, 0.2, nearness);
  float rim = Edge(0.68 + 0.06 * sin(uTime * 1.1 + waves.swell * 3.0), ragged);
  float roll = sin((ragged * 2.2 - uTime * 0.22 + waves.swell * 0.5) * Tau);
  float rollers = Edge(0.95 - ragged * 0.7 + (0.5 - waves.ripple) * 1.6, roll) * smoothstep(0.02, 0.25, nearness);
  return max(rim * 0.95, rollers * 0.7);
}

// Solid where it is dense, then a lace that thins out.
float WakeFoam(float density, Waves waves) {
  float lace = Edge(abs(waves.froth - 0.5), density * density * 0.26);
  return lace * smoothstep(0.05, 0.5, density) * 0.9;
}

void main() {
  vec3 position = uEye + vFromEye;
  float range = length(vFromEye);
  float steepness = abs(vFromEye.y) / range;
  vec2 onScreen = gl_FragCoord.xy / uViewSize;
  vec4 mask = texture(uMask, onScreen);
  Waves waves = WavesAtAnyHeight(position.xz + uPatternOrigin);

  // Deep below the camera, and paler with the sky's reflection further out.
  float paleness = 0.62 * onScreen.y + 0.55 * (1.0 - steepness) - 0.04;
  vec3 color = mix(uDeepColor, uFarColor, clamp(paleness + waves.swell * 0.12, 0.0, 1.0));
  color += vec3(0.03, 0.036, 0.028) * Edge(0.6, waves.ripple + waves.swell * 0.05);
  color -= vec3(0.012, 0.018, 0.012) * (1.0 - Edge(0.41, waves.ripple));

  float shallows = mask.r + (waves.ripple - 0.5) * 0.22 * smoothstep(0.0, 0.15, mask.r);
  color = mix(color, uShallowColor, 0.62 * smoothstep(0.0, 0.9, mask.r) + 0.2 * Edge(0.36, shallows));
  color = mix(color, vec3(0.72, 0.94, 0.84), 0.55 * smoothstep(0.6, 1.0, shallows));
  float caustics = 1.0 - smoothstep(0.0, 0.05, abs(waves.froth - 0.5));
  color += 0.045 * caustics * smoothstep(0.2, 0.6, mask.r);

  float openSea = 1.0 - smoothstep(0.0, 0.3, max(mask.r, mask.a));
  color = mix(color, FoamColor, Streets(position.xz) * (1.0 - smoothstep(0.2, 0.7, mask.r)));
  color = mix(color, mix(uShallowColor, FoamColor, 0.4), mask.a * 0.68);

  float foam = max(Surf(mask.g, waves), WakeFoam(mask.b, waves));
  color = mix(color, FoamColor, max(foam, waves.crest * openSea * 0.42));

  float sunlit = Sunlit(position, vec3(0.0));
  color = mix(color * ShadowTint, mix(color, vec3(1.0), waves.glint * 0.95), sunlit);

  // The sheet ends at the far plane; melt it into the horizon before that.
  color = mix(Hazed(color, range), uHazeColor, smoothstep(0.6, 0.98, range / uReach));
  oColor = vec4(color, 1.0);
}
