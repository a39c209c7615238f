/*
 * Draws the sea and the sky, each as the same square with corners at -1 and 1, under its own
 * program. DrawSeaMask must run before DrawSea, which samples the mask. It leaves the mask as the
 * target, so the caller binds its own target in between. A draw is skipped while its program
 * cannot be used.
 */
#include "engine/render/passes/backdrop_pass.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/render/passes/part_table.h"
#include "engine/render/passes/shared_uniforms.h"
#include "engine/render/water.h"

namespace Engine {
namespace {

// The mask holds smooth distances, so the foam's edges are sharp however it is stretched.
constexpr int MaskSide = 640;
constexpr float WaveletsAlongView = 14;

// The spacing of the wavelets, a power of two, and the share of the next larger ones mixed in.
Vec2 WaveSize(const View& view) {
  // Spread is half the view, so a longer side of 112 gives 112 / 14 = 8, level 3 and a spacing of
  // 8. At level 3.5 the share is 0.5. From 3.58 the result is (16, 0), just what level 4 gives, so
  // there is no jump between levels.
  const float level = std::log2(2 * std::max(view.Spread.x, view.Spread.y) / WaveletsAlongView);
  const float whole = std::floor(level);
  const float share = glm::smoothstep(0.42f, 0.58f, level - whole);
  return share < 1 ? Vec2(std::exp2(whole), share) : Vec2(std::exp2(whole + 1), 0);
}

void Stamp(ShaderProgram& program, const DrawList& list, DrawQueue queue) {
  if (list.Batches(queue).empty() || !program.Use()) return;
  SetViewUniforms(program, list);
  // Its destructor draws what still waits while this program is in use, before the next Stamp
  // switches to another.
  PartRun marks(program);
  for (const DrawBatch& batch : list.Batches(queue)) marks.Add(batch);
}

}  // namespace

BackdropPass::BackdropPass()
    : _mask(MaskSide, MaskSide, 1), _square({{.Components = 2}}, sizeof(Vec2), VertexArray::Usage::Lasting) {}

void BackdropPass::DrawSeaMask(const DrawList& list) {
  _mask.BeginDrawing();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  Gpu::SetState({.Blend = Gpu::Blending::Brightest});
  Stamp(_shoreProgram, list, DrawQueue::Shore);
  Stamp(_wakeProgram, list, DrawQueue::Wake);
}

void BackdropPass::DrawSea(const DrawList& list, const Water& water) {
  ShaderProgram& program = _seaProgram;
  if (!program.Use()) return;
  const View& view = list.GetView();
  SetViewUniforms(program, list);
  SetSunlightUniforms(program, list);
  SetPatternUniforms(program);
  program.Set("uReach", view.FarClip);
  program.Set("uDeepColor", Rgb(water.Deep));
  program.Set("uFarColor", Rgb(water.Far));
  program.Set("uShallowColor", Rgb(water.Shallow));
  program.Set("uPatternOrigin", water.PatternOrigin);
  program.Set("uWaveSize", WaveSize(view));
  program.Set("uRight", Normalized(Vec2(view.Right.x, view.Right.z)));
  program.Set("uViewSize", view.Size);
  program.Set("uMask", TextureUnit::SeaMask);
  _mask.Bind(TextureUnit::SeaMask);
  program.Set("uNoise", TextureUnit::Noise);
  _noise.Bind(TextureUnit::Noise);

  const SeaChart& chart = water.Chart;
  // Without a picture the sampler points at the mask, which is bound already, and the opacity sent
  // is 0.
  program.Set("uChart", chart.Picture ? TextureUnit::Picture : TextureUnit::SeaMask);
  // Dividing the edge by its squared length lets a dot product give the share of the edge covered:
  // (200, 0) becomes (0.005, 0), and a point 50 along comes to 0.25.
  program.Set("uChartPlace", Vec4(chart.NorthWest, chart.TopEdge / glm::dot(chart.TopEdge, chart.TopEdge)));
  program.Set("uChartOpacity", chart.Picture ? chart.Opacity : 0);
  if (chart.Picture) chart.Picture->Bind(TextureUnit::Picture);

  Gpu::SetState({.Depths = Gpu::Depth::TestAndWrite});
  DrawSquare();
}

void BackdropPass::DrawSky(const DrawList& list) {
  if (!_skyProgram.Use()) return;
  const View& view = list.GetView();
  // Takes (x, y, 1), with x and y from -1 to 1, to the direction through that point of the view:
  // (1, 0, 1) gives the middle of the right edge.
  const glm::mat3 screenToDirection(view.Right * view.Spread.x, view.Up * view.Spread.y,
                                    view.Forward * view.FocusDistance());
  SetViewUniforms(_skyProgram, list);
  SetPatternUniforms(_skyProgram);
  _skyProgram.Set("uScreenToDirection", Mat4(screenToDirection));
  _skyProgram.Set("uZenithColor", Rgb(list.GetEnvironment().Zenith));
  _skyProgram.Set("uToSun", list.GetEnvironment().ToSun);
  Gpu::SetState({.Depths = Gpu::Depth::Test});
  DrawSquare();
}

void BackdropPass::DrawSquare() {
  static constexpr uint32_t Indices[] = {0, 1, 2, 0, 2, 3};
  if (!_square.IsUploaded()) _square.Upload(std::vector<Vec2>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, Indices);
  _square.Draw(0, std::size(Indices));
}

}  // namespace Engine
