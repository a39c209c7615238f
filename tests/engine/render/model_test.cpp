/*
 * Checks how binary glTF files become objects, meshes and clips, and what an absent or damaged
 * file leaves behind. Glb packs the text in Triangle into a file, Edited does so after one change
 * to it, and the fixture puts the unchanged one into the bundle as the model "test". The last two
 * tests use models from the bundle itself.
 */
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_instance.h"
#include "engine/render/model_library.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Engine {
namespace {

// One triangle on a child node that stands at x = 2, turned a quarter about Y, and a clip that moves it.
constexpr const char* Triangle = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
"nodes":[{"name":"Root","children":[1]},
         {"name":"Sail","mesh":0,"translation":[2,0,0],"rotation":[0,0.7071068,0,0.7071068]}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1,"material":0}]}],
"materials":[{"name":"Hull","pbrMetallicRoughness":{"baseColorFactor":[0.214,0,1,1]}}],
"animations":[{"name":"Idle","samplers":[{"input":2,"output":0}],
               "channels":[{"sampler":0,"target":{"node":1,"path":"translation"}}]}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
             {"bufferView":1,"componentType":5125,"type":"SCALAR","count":3},
             {"bufferView":2,"componentType":5126,"type":"SCALAR","count":3}],
"bufferViews":[{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":12},
               {"buffer":0,"byteOffset":48,"byteLength":12}],
"buffers":[{"byteLength":60}]})";

// Builds a 12 byte header that holds the whole length, then a chunk of text and a chunk of data,
// each led by its length and type. The 36, 12 and 12 bytes of the struct are the three buffer
// views that Triangle declares, so its members must keep their order.
std::string Glb(std::string json) {
  const struct {
    float Positions[9] = {1, 0, 0, 0, 1, 0, 0, 0, 3};
    uint32_t Indices[3] = {0, 1, 2};
    float Times[3] = {0, 1, 2};
  } data;
  const auto word = [](size_t size) {
    const auto value = static_cast<uint32_t>(size);
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
  };
  // Chunks have to end on a multiple of 4 bytes, and text is filled up with spaces: 61 characters
  // become 64.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  // The 4 takes in the closing zero, which belongs to the chunk's type.
  const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof data) + std::string("BIN", 4) +
                             std::string(reinterpret_cast<const char*>(&data), sizeof data);
  return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

// Changes the first match of from. Without a match replace throws, so an edit that no longer fits
// Triangle can't pass unnoticed.
std::string Edited(const std::string& from, const std::string& to) {
  std::string json = Triangle;
  return Glb(json.replace(json.find(from), from.size(), to));
}

struct ModelTest : testing::Test, TestWorld {
  ModelTest() { Bundle.Patches["models/test.glb"] = Glb(Triangle); }
};

TEST_F(ModelTest, NodesMeshesAndClipsAreMirroredAlike) {
  Object& model = SpawnModel("test");
  // Loading flips x: 2 becomes -2, and a node turned to face +x faces -x.
  EXPECT_THAT(model.Find("Sail")->Position(), IsNear(-2, 0, 0));
  EXPECT_THAT(model.Find("Sail")->Forward(), IsNear(-1, 0, 0));

  const Bounds bounds = model.Get<MeshRenderer>()->GetBounds();
  // Before the flip the turned corners lie at (2, 0, -1), (2, 1, 0) and (5, 0, 0).
  EXPECT_THAT(bounds.Min, IsNear(-5, 0, -1));
  EXPECT_THAT(bounds.Max, IsNear(-2, 1, 0));
  // The file holds linear colour, and 0.214 is about 0.5 in sRGB.
  EXPECT_NEAR(model.Get<MeshRenderer>()->FindMaterial("Hull")->Paint.R, 0.5f, 0.01f);

  const AnimationClip& clip = model.Get<ModelInstance>()->Clips().at(0);
  EXPECT_EQ(clip.Duration, 2);
  EXPECT_EQ(clip.Tracks.at(0).Node, "Sail");
  // The clip takes the mesh's positions as its values; the first is (1, 0, 0) before the flip.
  EXPECT_THAT(Vec3(clip.Tracks[0].Values.at(0)), IsNear(-1, 0, 0));
}

TEST_F(ModelTest, APartVanishesWithItsNode) {
  Object& model = SpawnModel("test");
  const auto size = [&] { return model.Get<MeshRenderer>()->GetBounds().Size(); };
  model.Find("Root")->SetActive(false);
  EXPECT_EQ(size(), Vec3(0));
  model.Find("Root")->SetActive(true);
  EXPECT_NE(size(), Vec3(0));
  Destroy(model.Find("Sail"));
  RunFrames();
  EXPECT_EQ(size(), Vec3(0));
}

TEST_F(ModelTest, AMissingOrDamagedFileIsOneLineThatNamesIt) {
  // Null stands for an absent file. The edits make a node its own child, point past the end of a
  // list or the buffer, or upset a count: with two positions, index 2 has no vertex. The last two
  // offer positions as a picture and as key times.
  const std::optional<std::string> files[] = {
      std::nullopt,
      "",
      "not a model, but long enough to have a header",
      Glb(Triangle).substr(0, 300),
      Edited(R"("children":[1])", R"("children":[0])"),
      Edited(R"("children":[1])", R"("children":[9])"),
      Edited(R"("POSITION":0)", R"("POSITION":70000000)"),
      Edited(R"("material":0)", R"("material":4)"),
      Edited(R"("count":3,"type":"VEC3")", R"("count":4,"type":"VEC3")"),
      Edited(R"("count":3,"type":"VEC3")", R"("count":2,"type":"VEC3")"),
      Edited(R"({"bufferView":0,)", R"({"bufferView":70000000,)"),
      Edited(R"("byteOffset":48)", R"("byteOffset":4800)"),
      Edited(R"("baseColorFactor":[0.214,0,1,1]}}],)",
             R"("baseColorTexture":{"index":0}}}],"textures":[{"source":0}],"images":[{"bufferView":0}],)"),
      Edited(R"("input":2)", R"("input":0)"),
  };
  for (size_t i = 0; i < std::size(files); ++i) {
    const std::string address = "broken/" + std::to_string(i);
    Bundle.Patches["models/" + address + ".glb"] = files[i];
    EXPECT_TRUE(SpawnModel(address).Children().empty()) << i;
    Object& second = SpawnModel(address);
    second.Add<Animator>().Play("Walk");
    EXPECT_EQ(NodeOf(second, "Lid").Parent(), &second);
    EXPECT_EQ(second.Get<MeshRenderer>()->GetBounds().Size(), Vec3{0});
    // Two spawns, a clip to play and a node that isn't there log one line between them.
    EXPECT_EQ(Logged.Take(address), 1) << i;
  }
}

TEST_F(ModelTest, ANodeThatWasLeftOutIsNamedOnce) {
  Object& chest = SpawnModel("props/chest_wood");
  EXPECT_EQ(&NodeOf(chest, "Lid"), chest.Find("Lid").Get());
  // The node made for a missing name is kept, so asking twice gives the same object.
  EXPECT_EQ(&NodeOf(chest, "Handle"), &NodeOf(chest, "Handle"));
  EXPECT_EQ(Logged.Take("chest_wood has no Handle"), 1);
}

TEST_F(ModelTest, EveryBakedModelLoadsAsOneSurface) {
  for (const std::string folder :
       {"arena", "characters", "cover", "fish", "harbours", "islands", "props", "saga", "ships", "tiles"}) {
    const std::vector<std::string> files = Bundle.List("models/" + folder);
    // An empty folder would otherwise pass without a single model tested.
    EXPECT_FALSE(files.empty()) << folder;
    for (const std::string& file : files) {
      const auto model = World::Get<ModelLibrary>().Load(folder + "/" + file.substr(0, file.rfind('.')));
      ASSERT_TRUE(model) << file;
      EXPECT_EQ(model->Surfaces.size(), 1u) << file;
    }
  }
}

}  // namespace
}  // namespace Engine
