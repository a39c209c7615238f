#include "view.glsl"
#include "sunlight.glsl"

uniform vec3 uSunColor;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform sampler2D uPicture;

in vec3 vFromEye;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vFlash;
flat in vec2 vFinish;

out vec4 oColor;

void main() {
  vec4 paint = vColor * texture(uPicture, vUv);
  float glow = vFinish.x;
  float translucency = vFinish.y;

  // The face's own normal, on the side that the camera sees.
  vec3 normal = normalize(cross(dFdy(vFromEye), dFdx(vFromEye)));
  float facing = dot(normal, uToSun);

  // Cloth and leaves let the sun through.
  float sun = max(facing, 0.0);
  sun = mix(sun, 0.62 + 0.3 * abs(facing), translucency);
  float sunlit = Sunlit(vFromEye + uEye, facing > 0.0 ? normal : -normal);
  sun *= mix(sunlit, 1.0, 0.65 * translucency);

  vec3 ambient = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5);
  // A little light from beside the camera keeps the faces in shadow apart.
  ambient += 0.1 * abs(dot(normal, normalize(vFromEye)));

  vec3 color = paint.rgb * mix(ambient + uSunColor * sun, vec3(1.0), glow);
  color = Hazed(mix(color, vFlash.rgb, vFlash.a), length(vFromEye));
  oColor = vec4(color * paint.a, paint.a);
}
