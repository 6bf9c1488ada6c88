/*
 * Checks how renderers share and clone materials, how material properties fall back and are
 * versioned, and how a mesh validates its data. A renderer starts on the shared material and gets
 * a private copy on the first GetMaterial call; later edits go to that copy alone. Mesh data is
 * set positions first, because UVs and indices are checked against the vertex count.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace {
class MaterialTest : public ::testing::Test {
 protected:
  void TearDown() override { World::Get().Clear(); }
};
}  // namespace

TEST_F(MaterialTest, GetMaterialClonesOnceAndLeavesTheSharedOneAlone) {
  auto shared = std::make_shared<Material>("Band", "Unlit");
  shared->SetTextureOffset("_MainTex", {0, 0.25f});
  shared->SetFloat("_BlurWidth", 0.3f);
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  auto& ra = a->AddComponent<MeshRenderer>(std::make_shared<Mesh>(), shared);
  auto& rb = b->AddComponent<MeshRenderer>(std::make_shared<Mesh>(), shared);

  // The first call makes the copy and switches this renderer to it. The name gains a suffix, while
  // the shader and the properties set above carry over.
  auto own = ra.GetMaterial();
  EXPECT_NE(own, shared);
  EXPECT_EQ(ra.GetMaterial(), own);  // a second call returns the same copy
  EXPECT_TRUE(ra.HasInstancedMaterial());
  EXPECT_EQ(own->name, "Band (Instance)");
  EXPECT_EQ(own->ShaderName(), "Unlit");
  EXPECT_FLOAT_EQ(own->GetTextureOffset("_MainTex").y, 0.25f);
  EXPECT_FLOAT_EQ(own->GetFloat("_BlurWidth"), 0.3f);

  own->SetTextureOffset("_MainTex", {0, 0.75f});
  own->SetColor(Colors::Red);
  EXPECT_FLOAT_EQ(shared->GetTextureOffset("_MainTex").y, 0.25f);
  EXPECT_EQ(shared->GetColor(), Colors::White);
  // The other renderer still points at the original, so neither the clone nor its edits reached
  // it.
  EXPECT_EQ(rb.GetSharedMaterial(), shared);
  EXPECT_FALSE(rb.HasInstancedMaterial());

  // Assigning a shared material again drops the instance.
  ra.SetSharedMaterial(shared);
  EXPECT_EQ(ra.GetSharedMaterial(), shared);
  EXPECT_FALSE(ra.HasInstancedMaterial());
}

TEST_F(MaterialTest, PropertiesFallBackAndBumpTheVersion) {
  Material m("m");
  // An unset float gives the caller's default, an unset colour gives white and an unset texture
  // gives null, so reading a missing property never fails.
  EXPECT_FLOAT_EQ(m.GetFloat("_Missing", 7.0f), 7.0f);
  EXPECT_EQ(m.GetColor("_Tint"), Colors::White);
  EXPECT_EQ(m.GetTexture("_LightTexture"), nullptr);
  auto before = m.Version();
  // Written by id and read back by name below: both must lead to the same entry. The version has
  // to grow so that users of the material can notice the change.
  m.SetFloat(Material::PropertyToId("_BlurWidth"), 0.5f);
  EXPECT_GT(m.Version(), before);
  EXPECT_FLOAT_EQ(m.GetFloat("_BlurWidth"), 0.5f);
  EXPECT_EQ(Material::PropertyToId("_BlurWidth"), Material::PropertyToId("_BlurWidth"));
  EXPECT_NE(Material::PropertyToId("_BlurWidth"), Material::PropertyToId("_InnerRadius"));
}

TEST_F(MaterialTest, MeshValidatesStreamsAndComputesNormals) {
  Mesh mesh("quad");
  mesh.SetPositions({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
  // One UV for four vertices is a count mismatch. Below, index 4 is outside the valid 0 to 3, and
  // two indices do not make up a triangle.
  EXPECT_THROW(mesh.SetUvs({{0, 0}}), std::invalid_argument);
  EXPECT_THROW(mesh.SetIndices({0, 1, 4}), std::out_of_range);
  EXPECT_THROW(mesh.SetIndices({0, 1}), std::invalid_argument);
  // Clockwise as seen from -z (in front of a camera looking along +z): the face looks at -z.
  mesh.SetIndices({0, 1, 2, 2, 1, 3});
  // For the first triangle the edges are (0, 1, 0) and (1, 0, 0), whose cross product is (0, 0,
  // -1). The second gives the same direction, so the vertices they share keep it after averaging.
  mesh.RecalculateNormals();
  for (Vector3 n : mesh.Normals()) EXPECT_NEAR(n.z, -1, 1e-6);
  EXPECT_EQ(mesh.GetBounds().center, Vector3(0.5f, 0.5f, 0));
  // Extents are half the size: the quad spans 0 to 1 in x and y, giving 0.5 each, and is flat in
  // z.
  EXPECT_EQ(mesh.GetBounds().extents, Vector3(0.5f, 0.5f, 0));
}
