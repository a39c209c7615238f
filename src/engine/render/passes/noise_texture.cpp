#include "engine/render/passes/noise_texture.h"

#include <GLES3/gl3.h>

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

#include <vector>

#include "engine/render/gl_texture.h"

namespace Engine {
namespace {

constexpr int Side = 128;
constexpr int BroadCells = 8;
constexpr float BroadShare = 0.62f;
constexpr float FineShare = 0.18f;
constexpr float OffLattice = 0.37f;  // On the lattice itself the noise is zero.

float Octave(int x, int y, int cells, int seed) {
  const float scale = static_cast<float>(cells) / Side;
  return stb_perlin_noise3_seed(static_cast<float>(x) * scale, static_cast<float>(y) * scale, OffLattice,
                                cells, cells, 0, seed);
}

std::vector<float> MakeLevel(int side) {
  const int step = Side / side;
  // Features too fine for a level fade to the mean, as averaging would make them.
  const float broad = side >= 4 * BroadCells ? BroadShare : 0;
  const float fine = side >= 8 * BroadCells ? FineShare : 0;

  std::vector<float> texels;
  for (int y = step / 2; y < Side; y += step) {
    for (int x = step / 2; x < Side; x += step) {
      for (int channel = 0; channel < Pixels::Rgba; ++channel) {
        texels.push_back(0.5f + broad * Octave(x, y, BroadCells, channel) +
                         fine * Octave(x, y, 2 * BroadCells, channel + Pixels::Rgba));
      }
    }
  }
  return texels;
}

}  // namespace

NoiseTexture::NoiseTexture() : Texture(Side, Side) {}

void NoiseTexture::Bind(int unit) {
  if (_handle) return Gpu::BindTexture(unit, _handle.Name());
  Gpu::CreateTexture(_handle, unit, {.Mipmaps = true, .Repeats = true});
  // Not every driver can make the mipmaps of a float texture.
  for (int level = 0, side = Side; side > 0; ++level, side /= 2) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA16F, side, side, 0, GL_RGBA, GL_FLOAT, MakeLevel(side).data());
  }
}

}  // namespace Engine
