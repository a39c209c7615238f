/*
 * Builds a Model from the bytes of a .glb file. Reader first walks the scene's node tree, which
 * fills the nodes, the shores and the drafts, where primitives that can share a surface are
 * merged. The drafts then become surfaces, and the animations come after the walk because they
 * look up nodes through the numbering that it records. Positions, rotations and their keys are
 * mirrored as they are read. A failed check throws, so no half-read model is returned.
 */
#include "engine/render/gltf_reader.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <numeric>
#include <utility>

#include "engine/render/coastline.h"
#include "engine/render/gltf_accessor.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

using Gltf::At;

// glTF is right-handed and we are left-handed. Mirroring X leaves the picture, and so the winding, as it is.
const Vec4 PointMirror(-1, 1, 1, 1);
// In the order x, y, z, w. Mirroring X reverses turns about Y and Z but not those about X.
const Vec4 RotationMirror(1, -1, -1, 1);

// glTF's colours are linear; we paint and light in sRGB, as the theme does.
float ToSrgb(float linear) {
  // Linear 0.5, for example, becomes about 0.735.
  return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

// Alpha is coverage and not light, so it stays linear.
Color ToSrgb(Vec4 linear) { return {ToSrgb(linear.r), ToSrgb(linear.g), ToSrgb(linear.b), linear.a}; }

// Numbers that the file leaves out keep the value passed in `vector`, which serves as the default.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 vector) {
  for (int i = 0; i < Vec4::length() && static_cast<size_t>(i) < numbers.size(); ++i) {
    vector[i] = static_cast<float>(numbers[i]);
  }
  return vector;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

tinygltf::Model Parse(std::string_view bytes) {
  tinygltf::TinyGLTF parser;
  // The library hands pictures over without checking their range, so we fetch them ourselves.
  parser.SetImageLoader([](auto...) { return true; }, nullptr);
  tinygltf::Model file;
  std::string error;
  std::string warning;
  bool isRead = false;
  try {
    isRead = parser.LoadBinaryFromMemory(&file, &error, &warning,
                                         reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size()));
  } catch (const std::exception& exception) {
    // isRead is still false here, so whatever the library threw leaves as a GltfError.
    error = exception.what();
  }
  if (!isRead) throw GltfError(FirstLine(error));
  return file;
}

Model::Node ReadPlace(const tinygltf::Node& source) {
  Vec4 position = ToVector(source.translation, Vec4(0));
  Vec4 rotation = ToVector(source.rotation, {0, 0, 0, 1});
  Vec3 scale = ToVector(source.scale, Vec4(1));
  // A matrix replaces the separate parts. It is taken to be a move, a turn and a positive scale:
  // the lengths of its columns are the scale, and dividing by them leaves the turn.
  if (source.matrix.size() == sizeof(Mat4) / sizeof(float)) {
    const Mat4 matrix = glm::make_mat4(source.matrix.data());
    position = matrix[3];
    scale = {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
    const Quat turn =
        glm::quat_cast(glm::mat3(matrix[0] / scale.x, matrix[1] / scale.y, matrix[2] / scale.z));
    rotation = {turn.x, turn.y, turn.z, turn.w};
  }
  rotation *= RotationMirror;
  // The vector holds w last, but the quaternion's constructor takes it first.
  return {.Position = position * PointMirror, .Rotation = Quat(rotation.w, Vec3(rotation)), .Scale = scale};
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : _file(Parse(bytes)) {}

  Model Read() {
    // The index is negative if the file names no default scene, and then the first one is read.
    const tinygltf::Scene& scene = At(_file.scenes, std::max(_file.defaultScene, 0), "scene");
    for (const int root : scene.nodes) {
      ReadNode(root, Model::NoParent);
      // ReadNode has already checked this index, so plain indexing is enough.
      ReadShores(_file.nodes[root].extras);
    }
    for (Draft& draft : _drafts) {
      _model.Surfaces.push_back({std::make_shared<Mesh>(std::move(draft.Shape)), std::move(draft.Parts)});
    }
    for (const tinygltf::Animation& animation : _file.animations) _model.Clips.push_back(ReadClip(animation));
    if (!_shores.empty()) _model.Coast = Coastline::Around(_shores);
    return std::move(_model);
  }

 private:
  // A surface in the making. A vertex's Part is an index into Parts, whose entries give its node
  // and material.
  struct Draft {
    Geometry Shape;
    std::vector<Model::Part> Parts;
  };

  void ReadNode(int sourceIndex, int parent) {
    const tinygltf::Node& source = At(_file.nodes, sourceIndex, "node");
    const auto index = static_cast<int>(_model.Nodes.size());
    // Meeting a node twice means two parents or a loop, and a loop would recurse without end.
    if (!_nodeIndices.emplace(sourceIndex, index).second) throw GltfError("its nodes are not a tree");

    Model::Node node = ReadPlace(source);
    node.Name = source.name.empty() ? "Node" + std::to_string(sourceIndex) : source.name;
    node.Parent = parent;
    // Added before its children, so a parent's index is always lower than theirs.
    _model.Nodes.push_back(std::move(node));

    if (source.mesh >= 0) {
      for (const auto& primitive : At(_file.meshes, source.mesh, "mesh").primitives)
        ReadPart(primitive, index);
    }
    for (const int child : source.children) ReadNode(child, index);
  }

  void ReadPart(const tinygltf::Primitive& primitive, int node) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) return;
    const std::vector<Vec4> positions = ReadAttribute(primitive, "POSITION");
    const std::vector<Vec4> colors = ReadAttribute(primitive, "COLOR_0");
    const std::vector<Vec4> uvs = ReadAttribute(primitive, "TEXCOORD_0");
    if (positions.empty()) return;

    const std::shared_ptr<Material> material = GetMaterial(primitive.material);
    Draft& draft = DraftFor(*material);
    // The file counts indices from the primitive's own first vertex. If the draft already holds 24
    // vertices, index 2 becomes 26.
    const auto firstVertex = static_cast<uint32_t>(draft.Shape.Vertices.size());
    for (size_t i = 0; i < positions.size(); ++i) {
      // Parts grows only at the end of this method, so its size now is the index that this part
      // will get.
      MeshVertex vertex{.Position = positions[i] * PointMirror,
                        .Part = static_cast<float>(draft.Parts.size())};
      if (i < colors.size()) vertex.Tint = Pack(ToSrgb(colors[i]));
      if (i < uvs.size()) vertex.Uv = uvs[i];
      draft.Shape.Add(vertex);
    }

    // Without an index list, each three vertices in a row make a triangle.
    std::vector<uint32_t> indices(positions.size());
    std::iota(indices.begin(), indices.end(), 0);
    if (primitive.indices >= 0) indices = Gltf::ReadIndices(_file, primitive.indices);
    if (indices.size() % 3 != 0) throw GltfError("a triangle is incomplete");
    for (const uint32_t index : indices) {
      if (index >= positions.size()) throw GltfError("a triangle names a vertex that is not there");
      draft.Shape.Indices.push_back(firstVertex + index);
    }
    draft.Parts.push_back({node, material});
  }

  // A missing attribute gives an empty list. The padding of 1 makes colours without alpha opaque.
  std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const std::string& name) const {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) return {};
    return Gltf::ReadVectors(_file, found->second, Vec4(1));
  }

  // Only the kind and the picture must match, since each part keeps its own material for the rest.
  // Parts.front() exists because ReadPart adds a part to a new draft before it asks for another,
  // or throws.
  Draft& DraftFor(const Material& material) {
    for (Draft& draft : _drafts) {
      const Material& other = *draft.Parts.front().Look;
      if (other.Drawn == material.Drawn && other.Picture == material.Picture) return draft;
    }
    return _drafts.emplace_back();
  }

  // Primitives without a material share a default one, kept under their negative index.
  std::shared_ptr<Material> GetMaterial(int index) {
    std::shared_ptr<Material>& material = _materials[index];
    if (material) return material;
    material = std::make_shared<Material>();
    if (index < 0) return material;

    const tinygltf::Material& source = At(_file.materials, index, "material");
    material->Name = source.name;
    material->Paint = ToSrgb(ToVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
    material->Picture = GetPicture(source.pbrMetallicRoughness.baseColorTexture.index);
    // Both "MASK" and "BLEND" count as transparent.
    material->Drawn = source.alphaMode == "OPAQUE" ? Material::Kind::Opaque : Material::Kind::Transparent;
    material->Glow = ToVector(source.emissiveFactor, Vec4(0)).r;
    material->IsTwoSided = source.doubleSided;
    material->Translucency = source.doubleSided ? 1 : 0;
    return material;
  }

  // DraftFor compares pictures by pointer, so parts with the same texture can merge only because
  // this returns the same object each time.
  std::shared_ptr<Texture> GetPicture(int index) {
    if (index < 0) return nullptr;
    std::shared_ptr<Texture>& picture = _pictures[index];
    if (picture) return picture;

    const tinygltf::Image& image = At(_file.images, At(_file.textures, index, "texture").source, "image");
    std::optional<Pixels> pixels = DecodePicture(Gltf::ReadBytes(_file, image.bufferView));
    if (!pixels) throw GltfError("texture " + std::to_string(index) + " is damaged");
    picture = std::make_shared<PixelTexture>(std::move(*pixels), Sampling{.Mipmaps = true, .Repeats = true});
    return picture;
  }

  // Each shore is a flat list of pairs: 3, 5, 4, 6 gives the points (-3, 5) and (-4, 6). An odd
  // number at the end is dropped, and the node's own place is not applied.
  void ReadShores(const tinygltf::Value& extras) {
    if (!extras.Has("shores")) return;
    const tinygltf::Value& shores = extras.Get("shores");
    for (int shore = 0; shore < static_cast<int>(shores.ArrayLen()); ++shore) {
      const tinygltf::Value& numbers = shores.Get(shore);
      Coastline::Outline& outline = _shores.emplace_back();
      for (int i = 0; i + 1 < static_cast<int>(numbers.ArrayLen()); i += 2) {
        outline.emplace_back(numbers.Get(i).GetNumberAsDouble() * PointMirror.x,
                             numbers.Get(i + 1).GetNumberAsDouble());
      }
    }
  }

  AnimationClip ReadClip(const tinygltf::Animation& animation) const {
    AnimationClip clip{.Name = animation.name};
    const tinygltf::Value& extras = animation.extras;
    // A clip that does not say whether it loops does so only if it is named "Idle".
    clip.Loops = extras.Has("loop") ? extras.Get("loop").Get<bool>() : clip.Name == "Idle";
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      const auto node = _nodeIndices.find(channel.target_node);
      // Skips nodes outside the scene that was read.
      if (node == _nodeIndices.end() || channel.target_path == "weights") continue;
      AnimationTrack track =
          ReadTrack(channel.target_path, At(animation.samplers, channel.sampler, "sampler"));
      track.Node = _model.Nodes[node->second].Name;
      // ReadTrack refuses empty or unsorted times, so back() exists and is the latest.
      clip.Duration = std::max(clip.Duration, track.Times.back());
      clip.Tracks.push_back(std::move(track));
    }
    return clip;
  }

  AnimationTrack ReadTrack(const std::string& path, const tinygltf::AnimationSampler& sampler) const {
    AnimationTrack track{.IsStepped = sampler.interpolation == "STEP"};
    Vec4 mirror = PointMirror;
    if (path == "rotation") {
      track.Animates = AnimationTrack::Property::Rotation;
      mirror = RotationMirror;
    } else if (path == "scale") {
      track.Animates = AnimationTrack::Property::Scale;
      mirror = Vec4(1);
    }

    for (const Vec4& time : Gltf::ReadVectors(_file, sampler.input)) track.Times.push_back(time.x);
    // A spline's key is a value between two tangents, which we leave out.
    const size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<Vec4> values = Gltf::ReadVectors(_file, sampler.output);
    // Starts at 0 for plain keys; for splines it starts at 1 and takes values 1, 4, 7 and so on.
    for (size_t i = valuesPerKey / 2; i < values.size(); i += valuesPerKey)
      track.Values.push_back(values[i] * mirror);

    // Keys may share a time, but none may go back.
    if (track.Times.empty() || track.Times.size() != track.Values.size() ||
        !std::is_sorted(track.Times.begin(), track.Times.end())) {
      throw GltfError("the keys of an animation are out of order or incomplete");
    }
    return track;
  }

  const tinygltf::Model _file;
  Model _model;
  std::vector<Draft> _drafts;
  std::vector<Coastline::Outline> _shores;
  std::map<int, int> _nodeIndices;  // From the file's numbering to the model's.
  std::map<int, std::shared_ptr<Material>> _materials;
  std::map<int, std::shared_ptr<Texture>> _pictures;
};

}  // namespace

Model ReadGlb(std::string_view file) { return Reader(file).Read(); }

}  // namespace Engine
