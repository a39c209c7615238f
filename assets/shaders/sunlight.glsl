uniform vec3 uToSun;
uniform mat4 uWorldToShadow;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;  // In metres; zero when there are no shadows.

// 1 in full sun, 0 in full shadow.
float Sunlit(vec3 position, vec3 normal) {
  if (uShadowTexel == 0.0) return 1.0;
  vec3 lifted = position + (normal * 2.5 + uToSun * 1.5) * uShadowTexel;
  vec3 place = (uWorldToShadow * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
  place.z = min(place.z, 1.0);

  vec2 tap = vec2(1.2, 0.45) / vec2(textureSize(uShadowMap, 0));
  float lit = textureLod(uShadowMap, place + vec3(tap.x, tap.y, 0.0), 0.0) +
              textureLod(uShadowMap, place + vec3(-tap.y, tap.x, 0.0), 0.0) +
              textureLod(uShadowMap, place + vec3(-tap.x, -tap.y, 0.0), 0.0) +
              textureLod(uShadowMap, place + vec3(tap.y, -tap.x, 0.0), 0.0);

  // Shadows fade out before the map ends.
  vec2 fromCentre = abs(place.xy - 0.5);
  return mix(lit * 0.25, 1.0, smoothstep(0.44, 0.5, max(fromCentre.x, fromCentre.y)));
}
