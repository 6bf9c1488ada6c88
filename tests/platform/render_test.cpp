// Renders real frames off-screen (SDL_VIDEODRIVER=offscreen gives OpenGL ES on the CPU) and checks
// the pictures by their pixels: what is drawn where, in which colour, over what.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/ui.h"
#include "platform/sdl/sdl_platform.h"
#include "tests/platform/offscreen_sdl.h"
#include "test_support/test_folder.h"

using namespace engine;

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top
  /** Pixel at (x, y) counted from the bottom-left, as the engine counts screen pixels. */
  Color At(int x, int y) const {
    std::size_t o = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return Color{rgba[o], rgba[o + 1], rgba[o + 2], rgba[o + 3]} / 255.0f;
  }
  Color At(Vector2 p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }
  /** Share of pixels in a screen rectangle for which test holds. */
  template <typename Fn>
  float Share(Rect r, Fn test) const {
    int hits = 0, total = 0;
    for (int y = static_cast<int>(r.YMin()); y < static_cast<int>(r.YMax()); ++y)
      for (int x = static_cast<int>(r.XMin()); x < static_cast<int>(r.XMax()); ++x, ++total)
        if (test(At(x, y))) ++hits;
    return total ? static_cast<float>(hits) / static_cast<float>(total) : 0;
  }
};

Picture LoadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error("unreadable png " + path);
  image.format = PNG_FORMAT_RGBA;
  Picture p;
  p.width = static_cast<int>(image.width);
  p.height = static_cast<int>(image.height);
  p.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) throw std::runtime_error("bad png " + path);
  return p;
}

bool Near(Color a, Color b, float tolerance = 0.08f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

/** A unit cube with one colour per face, wound clockwise seen from outside (engine axes). */
std::shared_ptr<Mesh> ColouredCube(Color front, Color others) {
  std::vector<Vector3> positions, normals;
  std::vector<Color> colors;
  std::vector<std::uint32_t> indices;
  const Vector3 faceNormals[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  for (int f = 0; f < 6; ++f) {
    Vector3 n = faceNormals[f];
    Vector3 up = std::abs(n.y) > 0.5f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
    Vector3 right = glm::cross(up, -n);  // up x forward = right, looking at the face from outside
    auto base = static_cast<std::uint32_t>(positions.size());
    for (Vector3 corner : {-right - up, -right + up, right + up, right - up}) {
      positions.push_back(n * 0.5f + corner * 0.5f);
      normals.push_back(n);
      colors.push_back(f == 0 ? front : others);
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  }
  auto mesh = std::make_shared<Mesh>("cube");
  mesh->SetPositions(positions);
  mesh->SetNormals(normals);
  mesh->SetColors(colors);
  mesh->SetIndices(indices);
  return mesh;
}

class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sdl = platform_test::OpenOffscreenSdl(skipReason);
  }
  static void TearDownTestSuite() { sdl.reset(); }

  void SetUp() override {
    if (!sdl) GTEST_SKIP() << "no OpenGL ES context: " << skipReason;
    Screen::SetSize(sdl->Window().DrawableWidth(), sdl->Window().DrawableHeight());
    // The window is shared by the suite: the kept interface of the last test's frame is not this
    // test's, so its first frame is drawn whole.
    sdl->Gles().ForgetKeptInterface();
  }
  void TearDown() override {
    shots.reset();
    World::Get().Clear();
    RenderSettings::Reset();
  }

  /** Renders into a PNG in this test's own folder (gone with the test) and reads it back. */
  Picture Shoot(const std::string& name) {
    if (!shots) shots = std::make_unique<game::testing::TestFolder>("render");
    std::string path = (*shots / (name + ".png")).string();
    EXPECT_TRUE(sdl->Gles().Screenshot(path));
    return LoadPng(path);
  }

  static GameObject* MakeCanvas(int sortingOrder = 0) {
    GameObject* root = GameObject::Create<RectTransform>("canvas");
    root->AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    root->AddComponent<CanvasScaler>();
    return root;
  }
  static RectTransform& Place(GameObject* object, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& rect = *RectTransform::Of(*object);
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
  }
  static Image& MakeImage(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                          Color color) {
    GameObject* object = GameObject::Create<RectTransform>(name, &parent->GetTransform());
    Place(object, anchor, position, size);
    auto& image = object->AddComponent<Image>();
    image.SetColor(color);
    return image;
  }

  static inline std::unique_ptr<platform::SdlPlatform> sdl;
  static inline std::string skipReason;
  std::unique_ptr<game::testing::TestFolder> shots;
};

}  // namespace

// The whole path at once: a lit cube seen by a camera, and over it a canvas with a panel, a
// half-filled bar and a label, as the garage draws them.
TEST_F(RenderTest, SceneAndInterfaceShowWhereTheyShould) {
  const Color background{0.10f, 0.12f, 0.20f, 1};
  const Color panelColor{0.10f, 0.55f, 0.90f, 1};
  const Color barColor{1.0f, 0.85f, 0.10f, 1};

  GameObject* cameraObject = GameObject::Create("camera");
  cameraObject->GetTransform().SetPosition({0, 0, -6});
  auto& camera = cameraObject->AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = background;

  GameObject* lightObject = GameObject::Create("sun");
  lightObject->GetTransform().SetRotation(EulerToQuaternion({20, 0, 0}));
  lightObject->AddComponent<Light>();

  // Red faces the camera and green is everywhere else: a wrong winding or face culling shows green.
  GameObject* cube = GameObject::Create("cube");
  cube->GetTransform().SetPosition({0, 1.5f, 0});
  cube->GetTransform().SetRotation(EulerToQuaternion({0, 20, 0}));
  cube->AddComponent<MeshRenderer>(ColouredCube(Colors::Red, Colors::Green), std::make_shared<Material>("cube"));

  GameObject* canvas = MakeCanvas();
  Image& panel = MakeImage("panel", canvas, {0.5f, 0}, {0, 420}, {900, 600}, panelColor);
  Image& bar = MakeImage("bar", &panel.GetGameObject(), {0.5f, 0}, {0, 120}, {700, 80}, barColor);
  bar.SetType(ImageType::Filled);
  bar.SetFillMethod(FillMethod::Horizontal);
  bar.SetFillAmount(0.5f);
  GameObject* label = GameObject::Create<RectTransform>("label", &panel.GetGameObject().GetTransform());
  Place(label, {0.5f, 1}, {0, -150}, {800, 160});
  auto& text = label->AddComponent<Text>();
  text.SetText("Torque Yard 你好");
  text.SetFontSize(72);
  text.SetAlignment(TextAnchor::MiddleCenter);
  text.SetColor(Colors::White);

  sdl->Gles().Render();
  Picture picture = Shoot("scene");
  ASSERT_EQ(picture.width, Screen::Width());
  ASSERT_EQ(picture.height, Screen::Height());

  // The cube: red where its centre lands on screen, background well away from it.
  Vector3 centre = camera.WorldToScreenPoint(cube->GetTransform().Position());
  Color atCube = picture.At(Vector2(centre));
  EXPECT_GT(atCube.r, 0.6f) << "cube centre " << centre.x << "," << centre.y;
  EXPECT_LT(atCube.g, 0.2f);
  EXPECT_TRUE(Near(picture.At(10, Screen::Height() - 10), background));

  Rect panelRect = RectTransformUtility::GetScreenRect(*panel.GetRectTransform());
  Rect barRect = RectTransformUtility::GetScreenRect(*bar.GetRectTransform());
  Rect textRect = RectTransformUtility::GetScreenRect(*text.GetRectTransform());
  EXPECT_TRUE(Near(picture.At(Vector2(panelRect.x + 8, panelRect.y + 8)), panelColor));
  // Half filled from the left: bar colour in its left half, the panel shows through the right.
  EXPECT_TRUE(Near(picture.At(Vector2(barRect.x + barRect.width * 0.25f, barRect.Center().y)), barColor));
  EXPECT_TRUE(Near(picture.At(Vector2(barRect.x + barRect.width * 0.75f, barRect.Center().y)), panelColor));
  // Text: some, but not all, pixels of its rectangle are white; none above the panel.
  float white = picture.Share(textRect, [](Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; });
  EXPECT_GT(white, 0.02f);
  EXPECT_LT(white, 0.6f);
  Rect left{textRect.x, textRect.y, textRect.width * 0.2f, textRect.height};
  Rect right{textRect.x + textRect.width * 0.8f, textRect.y, textRect.width * 0.2f, textRect.height};
  EXPECT_GT(picture.Share(left, [&](Color c) { return !Near(c, panelColor); }), 0.0f) << "text not centred";
  EXPECT_GT(picture.Share(right, [&](Color c) { return !Near(c, panelColor); }), 0.0f) << "CJK fallback missing";
  EXPECT_EQ(sdl->Gles().Text().LastMissingGlyphs(), 0);
}

// Sorting order decides what is on top across canvases; a mask hides what lies outside it; a
// radial fill shows its share of the circle; and images sharing a texture share one draw call.
TEST_F(RenderTest, InterfaceOrderClipsFillsAndBatches) {
  GameObject* upper = MakeCanvas(5);
  GameObject* lower = MakeCanvas(0);  // created later but sorted below
  MakeImage("over", upper, {0.5f, 0.5f}, {0, 0}, {400, 400}, Colors::Red);
  Image& under = MakeImage("under", lower, {0.5f, 0.5f}, {0, 0}, {600, 600}, Colors::Blue);

  GameObject* viewport = GameObject::Create<RectTransform>("viewport", &lower->GetTransform());
  Place(viewport, {0.5f, 0}, {0, 300}, {400, 200});
  viewport->AddComponent<RectMask2D>();
  Image& content = MakeImage("content", viewport, {0.5f, 0.5f}, {0, 0}, {800, 200}, Colors::Green);

  Image& dial = MakeImage("dial", lower, {0.5f, 1}, {0, -300}, {300, 300}, Colors::White);
  dial.SetType(ImageType::Filled);
  dial.SetFillMethod(FillMethod::Radial360);
  dial.SetFillOrigin(FillOrigin::RadialTop);
  dial.SetFillAmount(0.25f);  // clockwise from twelve o'clock to three

  // A label under everything: text may reach anywhere, so nothing after it turns into a clear.
  GameObject* labelObject = GameObject::Create<RectTransform>("label", &lower->GetTransform());
  labelObject->GetTransform().SetSiblingIndex(0);
  Place(labelObject, {0, 0}, {100, 40}, {200, 60});
  labelObject->AddComponent<Text>().SetText("yard");

  sdl->Gles().Render();
  // After the label, untextured images share one batch: only entering and leaving the mask breaks it.
  EXPECT_EQ(sdl->Gles().LastFrameStats().uiDrawCalls, 4);
  EXPECT_EQ(sdl->Gles().LastFrameStats().clearedGraphics, 0);
  Picture quads = Shoot("order_quads");
  // Without the label the plain rectangles nothing overlaps go out as clears, the masked one
  // clipped by its mask; the dial is left to draw. The picture is the same.
  labelObject->SetActive(false);
  sdl->Gles().Render();
  EXPECT_EQ(sdl->Gles().LastFrameStats().uiDrawCalls, 1);
  EXPECT_EQ(sdl->Gles().LastFrameStats().clearedGraphics, 3);
  Picture picture = Shoot("order");
  for (Vector2 at : {Vector2{270, 480}, Vector2{130, 190}, Vector2{270, 150}, Vector2{100, 150}, Vector2{300, 800}})
    EXPECT_TRUE(Near(picture.At(at), quads.At(at), 0.01f)) << at.x << "," << at.y;

  Vector2 middle{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
  EXPECT_TRUE(Near(picture.At(middle), Colors::Red));
  Rect underRect = RectTransformUtility::GetScreenRect(*under.GetRectTransform());
  EXPECT_TRUE(Near(picture.At(Vector2(underRect.x + 4, underRect.y + 4)), Colors::Blue));

  Rect mask = RectTransformUtility::GetScreenRect(*RectTransform::Of(*viewport));
  Rect contentRect = RectTransformUtility::GetScreenRect(*content.GetRectTransform());
  EXPECT_TRUE(Near(picture.At(mask.Center()), Colors::Green));
  EXPECT_FALSE(Near(picture.At(Vector2(contentRect.x + 4, mask.Center().y)), Colors::Green)) << "mask did not clip";

  Rect d = RectTransformUtility::GetScreenRect(*dial.GetRectTransform());
  Vector2 c = d.Center();
  float q = d.width * 0.25f;
  EXPECT_TRUE(Near(picture.At(Vector2(c.x + q, c.y + q)), Colors::White));    // upper right: filled
  EXPECT_FALSE(Near(picture.At(Vector2(c.x - q, c.y + q)), Colors::White));   // upper left
  EXPECT_FALSE(Near(picture.At(Vector2(c.x + q, c.y - q)), Colors::White));   // lower right
}

// A camera with the radial blur on smears a sharp edge; with it off the edge stays sharp.
TEST_F(RenderTest, RadialBlurOnlyWhenEnabled) {
  GameObject* cameraObject = GameObject::Create("camera");
  cameraObject->GetTransform().SetPosition({0, 0, -5});
  auto& camera = cameraObject->AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = Colors::Black;
  auto unlit = std::make_shared<Material>("white", "Unlit/Color");
  GameObject* block = GameObject::Create("block");
  block->GetTransform().SetPosition({1.5f, 0, 0});
  block->AddComponent<MeshRenderer>(ColouredCube(Colors::White, Colors::White), unlit);

  auto edgeSpread = [&](const std::string& name) {
    sdl->Gles().Render();
    Picture p = Shoot(name);
    int row = Screen::Height() / 2, grey = 0;
    for (int x = 0; x < Screen::Width(); ++x) {
      float v = p.At(x, row).r;
      if (v > 0.1f && v < 0.9f) ++grey;
    }
    return grey;
  };
  int sharp = edgeSpread("sharp");
  camera.radialBlur.enabled = true;
  camera.radialBlur.width = 0.3f;
  camera.radialBlur.strength = 1.0f;
  int blurred = edgeSpread("blurred");
  EXPECT_LE(sharp, 4);
  EXPECT_GT(blurred, sharp + 10);
}

// The rest of what a frame can hold: a 9-sliced frame keeps its border, a scrolling texture
// offset moves the picture, particles and trails appear where they are, and a world-space name
// billboard is drawn by the 3D camera.
TEST_F(RenderTest, SlicedFramesScrollingTexturesParticlesTrailsAndBillboards) {
  GameObject* cameraObject = GameObject::Create("camera");
  cameraObject->GetTransform().SetPosition({0, 0, -10});
  auto& camera = cameraObject->AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = Colors::Black;

  // Left half red, right half blue, drawn unlit with point sampling; half a texture of offset swaps them.
  auto stripes = std::make_shared<Texture>(2, 1);
  stripes->SetPixel(0, 0, Colors::Red);
  stripes->SetPixel(1, 0, Colors::Blue);
  stripes->SetFilterMode(FilterMode::Point);
  stripes->SetWrapMode(WrapMode::Repeat);
  auto quadMesh = std::make_shared<Mesh>("quad");
  quadMesh->SetPositions({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  quadMesh->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  quadMesh->SetIndices({0, 1, 2, 0, 2, 3});
  auto scrolling = std::make_shared<Material>("booster", "Unlit/Texture");
  scrolling->SetMainTexture(stripes);
  GameObject* booster = GameObject::Create("booster");
  booster->GetTransform().SetPosition({-2, 3, 0});
  booster->AddComponent<MeshRenderer>(quadMesh, scrolling);

  GameObject* sparks = GameObject::Create("sparks");
  sparks->GetTransform().SetPosition({2, 3, 0});
  auto& system = sparks->AddComponent<ParticleSystem>();
  system.SetRandomSeed(7);
  system.shapeRadius = 0.01f;
  system.startSpeed = 0;
  system.startSize = 1.0f;
  system.startColor = Color{1, 0, 1, 1};
  system.simulationSpace = ParticleSimulationSpace::World;
  system.Emit(20);

  GameObject* skid = GameObject::Create("skid");
  skid->GetTransform().SetPosition({2, -1.5f, 0});
  auto& trail = skid->AddComponent<TrailRenderer>();
  trail.startWidth = trail.endWidth = 0.6f;
  trail.startColor = trail.endColor = Colors::Green;
  trail.AddPosition({-2, -1.5f, 0});
  trail.AddPosition({0, -1.5f, 0});

  GameObject* billboard = GameObject::Create<RectTransform>("billboard");
  billboard->AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
  Place(billboard, {0.5f, 0.5f}, {0, 0}, {300, 100});
  billboard->GetTransform().SetPosition({0, 0, 0});
  billboard->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
  MakeImage("plate", billboard, {0.5f, 0.5f}, {0, 0}, {300, 100}, Colors::Yellow);

  // A 16 x 16 frame texture: a red 4-pixel border around white.
  auto frameTexture = std::make_shared<Texture>(16, 16, Colors::Red);
  for (int y = 4; y < 12; ++y)
    for (int x = 4; x < 12; ++x) frameTexture->SetPixel(x, y, Colors::White);
  frameTexture->SetFilterMode(FilterMode::Point);
  auto frameSprite = Sprite::Create("frame", frameTexture, Rect{0, 0, 16, 16}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});
  GameObject* canvas = MakeCanvas();
  Image& frame = MakeImage("frame", canvas, {0.5f, 0}, {0, 300}, {800, 400}, Colors::White);
  frame.SetSprite(frameSprite);
  frame.SetType(ImageType::Sliced);

  auto colourAt = [&](Vector3 world, const Picture& p) { return p.At(Vector2(camera.WorldToScreenPoint(world))); };
  sdl->Gles().Render();
  Picture before = Shoot("effects");
  EXPECT_TRUE(Near(colourAt({-2.5f, 3, 0}, before), Colors::Red));
  EXPECT_TRUE(Near(colourAt({-1.5f, 3, 0}, before), Colors::Blue));
  Color spark = colourAt({2, 3, 0}, before);
  EXPECT_GT(spark.r, 0.5f);
  EXPECT_GT(spark.b, 0.5f);
  EXPECT_LT(spark.g, 0.2f);
  EXPECT_TRUE(Near(colourAt({1, -1.5f, 0}, before), Colors::Green)) << "trail";
  EXPECT_TRUE(Near(colourAt({0, 0, 0}, before), Colors::Yellow)) << "world-space canvas";

  // The border stays 4 sprite pixels = 4 canvas units however far the frame stretches.
  Rect f = RectTransformUtility::GetScreenRect(*frame.GetRectTransform());
  float scale = f.width / 800;
  float border = 4 * scale;
  EXPECT_TRUE(Near(before.At(Vector2(f.x + border * 0.5f, f.Center().y)), Colors::Red));
  EXPECT_TRUE(Near(before.At(Vector2(f.x + border * 3, f.Center().y)), Colors::White));
  EXPECT_TRUE(Near(before.At(f.Center()), Colors::White));

  scrolling->SetTextureOffset("_MainTex", {0.5f, 0});
  sdl->Gles().Render();
  Picture after = Shoot("effects-scrolled");
  EXPECT_TRUE(Near(colourAt({-2.5f, 3, 0}, after), Colors::Blue));
  EXPECT_TRUE(Near(colourAt({-1.5f, 3, 0}, after), Colors::Red));
}

// Opaque images hide what was drawn before them: the frame skips those graphics, and the cameras
// when one covers the whole screen, yet the picture is the same as drawing everything.
TEST_F(RenderTest, OpaqueImagesHideWhatIsUnderThem) {
  GameObject* cameraObject = GameObject::Create("camera");
  cameraObject->GetTransform().SetPosition({0, 0, -3});
  auto& camera = cameraObject->AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = Colors::Black;
  GameObject* cube = GameObject::Create("cube");
  cube->AddComponent<MeshRenderer>(ColouredCube(Colors::Red, Colors::Red), std::make_shared<Material>("cube"));

  GameObject* lower = MakeCanvas(0);
  MakeImage("inside", lower, {0.5f, 0.5f}, {0, 0}, {200, 200}, Colors::Green);
  Image& straddling = MakeImage("straddling", lower, {0.5f, 0.5f}, {300, 300}, {200, 200}, Colors::Blue);
  GameObject* labelObject = GameObject::Create<RectTransform>("label", &lower->GetTransform());
  Place(labelObject, {0.5f, 0.5f}, {0, 0}, {200, 80});
  labelObject->AddComponent<Text>().SetText("hidden");
  Image& cover = MakeImage("cover", lower, {0.5f, 0.5f}, {0, 0}, {600, 600}, Colors::Gray);

  GameObject* upper = MakeCanvas(1);
  Image& background = MakeImage("background", upper, {0.5f, 0.5f}, {0, 0}, {10, 10}, Colors::White);
  background.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
  background.GetRectTransform()->SetSizeDelta({0, 0});
  Image& badge = MakeImage("badge", upper, {0.5f, 0.5f}, {0, 0}, {100, 100}, Colors::Yellow);

  // A translucent background hides nothing: the cube and the panels show through it.
  background.SetColor(Color{1, 1, 1, 0.5f});
  sdl->Gles().Render();
  EXPECT_EQ(sdl->Gles().LastFrameStats().hiddenCameras, 0);
  // Only the green panel: text may overflow its rectangle, so the cover does not hide the label.
  EXPECT_EQ(sdl->Gles().LastFrameStats().hiddenGraphics, 1);
  Picture seeThrough = Shoot("hidden_translucent");
  Rect s = RectTransformUtility::GetScreenRect(*straddling.GetRectTransform());
  Rect c = RectTransformUtility::GetScreenRect(*cover.GetRectTransform());
  EXPECT_TRUE(Near(seeThrough.At(Vector2(s.XMax() - 4, s.YMax() - 4)), Color{0.5f, 0.5f, 1, 1})) << "straddling panel";
  EXPECT_TRUE(Near(seeThrough.At(Vector2(c.x + 4, c.y + 4)), Color{0.75f, 0.75f, 0.75f, 1})) << "grey cover";
  EXPECT_TRUE(Near(seeThrough.At(Vector2(4, 4)), Color{0.5f, 0.5f, 0.5f, 1})) << "black clear under the background";

  background.SetColor(Colors::White);
  sdl->Gles().Render();
  EXPECT_EQ(sdl->Gles().LastFrameStats().hiddenCameras, 1);
  EXPECT_EQ(sdl->Gles().LastFrameStats().hiddenGraphics, 4);
  Picture covered = Shoot("hidden_opaque");
  EXPECT_TRUE(Near(covered.At(Vector2(s.XMax() - 4, s.YMax() - 4)), Colors::White));
  EXPECT_TRUE(Near(covered.At(Vector2(4, 4)), Colors::White));
  Rect b = RectTransformUtility::GetScreenRect(*badge.GetRectTransform());
  EXPECT_TRUE(Near(covered.At(b.Center()), Colors::Yellow)) << "drawn after the background";
}

// Plain-colour rectangles at the bottom of the interface (a form's background and floor) go out
// as clears, and one-colour pictures draw as plain colour; the picture is the same either way.
TEST_F(RenderTest, PlainColourRectanglesUnderTheInterfaceBecomeClears) {
  auto white = std::make_shared<Texture>(4, 4, Colors::White);
  auto whiteSprite = Sprite::Create("white", white);
  const Color sky{0.24f, 0.5f, 0.88f, 1}, floor{0.18f, 0.39f, 0.74f, 1}, badgeColor{1, 0.5f, 0, 1};
  GameObject* canvas = MakeCanvas();
  Image& background = MakeImage("background", canvas, {0.5f, 0.5f}, {0, 0}, {10, 10}, sky);
  background.SetSprite(whiteSprite);
  background.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
  background.GetRectTransform()->SetSizeDelta({0, 0});
  Image& floorImage = MakeImage("floor", canvas, {0.5f, 0.5f}, {0, 0}, {10, 10}, floor);
  floorImage.GetRectTransform()->SetAnchors({0, 0}, {1, 0.5f});
  floorImage.GetRectTransform()->SetSizeDelta({0, 0});
  Image& panel = MakeImage("panel", canvas, {0.5f, 0.5f}, {0, 0}, {600, 400}, Color{1, 1, 1, 0.5f});
  panel.SetSprite(whiteSprite);
  // Drawn after the panel and over it: it must stay a quad, or the panel would cover it.
  Image& badge = MakeImage("badge", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100}, badgeColor);
  badge.SetSprite(whiteSprite);
  // Drawn after the panel but clear of it: as good as drawn first.
  Image& corner = MakeImage("corner", canvas, {0, 1}, {60, -60}, {80, 80}, Colors::Green);

  sdl->Gles().Render();
  EXPECT_EQ(sdl->Gles().LastFrameStats().clearedGraphics, 3);
  Picture picture = Shoot("solid_clears");
  const int w = Screen::Width(), h = Screen::Height();
  EXPECT_TRUE(Near(picture.At(w / 2, h - 200), sky, 0.01f)) << "background";
  EXPECT_TRUE(Near(picture.At(w / 2, 20), floor, 0.01f)) << "floor";
  Rect p = RectTransformUtility::GetScreenRect(*panel.GetRectTransform());
  EXPECT_TRUE(Near(picture.At(Vector2(p.x + 4, p.YMax() - 4)), (sky + Colors::White) * 0.5f, 0.02f)) << "panel over the background";
  EXPECT_TRUE(Near(picture.At(Vector2(p.x + 4, p.y + 4)), (floor + Colors::White) * 0.5f, 0.02f)) << "panel over the floor";
  EXPECT_TRUE(Near(picture.At(Vector2(p.Center())), badgeColor, 0.01f)) << "badge over the panel";
  Rect c = RectTransformUtility::GetScreenRect(*corner.GetRectTransform());
  EXPECT_TRUE(Near(picture.At(Vector2(c.Center())), Colors::Green, 0.01f)) << "corner";
  EXPECT_TRUE(Near(picture.At(Vector2(c.XMax() + 2, c.Center().y)), sky, 0.01f)) << "beside the corner";
}

// A camera drawing into a render texture, shown by a raw image: the image samples the target itself
// each frame (no copy back), the camera's background where it saw nothing; pixels come back on request.
TEST_F(RenderTest, RenderTextureShowsOnARawImageEveryFrame) {
  auto target = std::make_shared<RenderTexture>(128, 128);
  GameObject* stage = GameObject::Create("stage");
  stage->GetTransform().SetPosition({0, -100, 0});
  GameObject* cameraObject = GameObject::Create("preview camera", &stage->GetTransform());
  cameraObject->GetTransform().SetLocalPosition({0, 0, -4});
  auto& camera = cameraObject->AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  const Color backdropColor{0.1f, 0.15f, 0.25f, 0};  // a clear's alpha is always 1
  camera.backgroundColor = backdropColor;
  camera.depth = -50;
  camera.targetTexture = target;
  GameObject* cube = GameObject::Create("cube", &stage->GetTransform());
  auto cubeMaterial = std::make_shared<Material>("cube", "Unlit/Color");
  cubeMaterial->SetColor(Colors::Red);
  cube->AddComponent<MeshRenderer>(ColouredCube(Colors::White, Colors::White), cubeMaterial);

  GameObject* canvas = MakeCanvas();
  GameObject* shown = GameObject::Create<RectTransform>("preview", &canvas->GetTransform());
  Place(shown, {0.5f, 0.5f}, {0, 0}, {512, 512});
  shown->AddComponent<RawImage>().SetTexture(target->Readback());

  sdl->Gles().Render();
  Picture first = Shoot("render_texture");
  Rect r = RectTransformUtility::GetScreenRect(*RectTransform::Of(*shown));
  EXPECT_TRUE(Near(first.At(Vector2(r.Center())), Colors::Red)) << "the cube, seen through the preview";
  EXPECT_TRUE(Near(first.At(Vector2(r.x + 6, r.y + 6)), backdropColor)) << "where the camera saw nothing";

  // The next frame's picture shows without any copy: the cube turns green.
  cubeMaterial->SetColor(Colors::Green);
  sdl->Gles().Render();
  EXPECT_TRUE(Near(Shoot("render_texture_next").At(Vector2(r.Center())), Colors::Green));
  EXPECT_EQ(target->Readback()->GetPixel(64, 64).a, 0) << "nothing read back unasked";

  target->RequestReadback();
  sdl->Gles().Render();
  EXPECT_TRUE(Near(target->Readback()->GetPixel(64, 64), Colors::Green));
  EXPECT_TRUE(Near(target->Readback()->GetPixel(2, 2), backdropColor));
}

// A 9-sliced panel whose picture is opaque in the middle draws that middle without blending, and
// only then: see-through corners, a translucent tint or a translucent middle still blend.
TEST_F(RenderTest, SlicedPanelsBlendOnlyWhereTheyAreSeeThrough) {
  auto panelTexture = [](float middleAlpha) {
    auto texture = std::make_shared<Texture>(64, 64, Color{1, 1, 1, 1});
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const bool corner = (x < 12 || x >= 52) && (y < 12 || y >= 52);
        const bool middle = x >= 20 && x < 44 && y >= 20 && y < 44;
        if (corner) texture->SetPixel(x, y, Color{1, 1, 1, 0});
        else if (middle) texture->SetPixel(x, y, Color{1, 1, 1, middleAlpha});
      }
    return Sprite::Create("panel", texture, Rect{0, 0, 64, 64}, {0.5f, 0.5f}, 100, {16, 16, 16, 16});
  };
  GameObject* canvas = MakeCanvas();
  Image& backdrop = MakeImage("backdrop", canvas, {0.5f, 0.5f}, {0, 0}, {10, 10}, Colors::Blue);
  backdrop.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
  backdrop.GetRectTransform()->SetSizeDelta({0, 0});
  struct Case {
    float middleAlpha;
    float tintAlpha;
    Color middle;
  };
  const Case cases[3] = {{1, 1, Colors::White}, {1, 0.5f, Color{0.5f, 0.5f, 1, 1}}, {0.5f, 1, Color{0.5f, 0.5f, 1, 1}}};
  std::vector<Image*> panels;
  for (int n = 0; n < 3; ++n) {
    Image& panel = MakeImage("panel", canvas, {0.5f, 0.5f}, {0, 500.0f - static_cast<float>(n) * 500}, {600, 400},
                             Color{1, 1, 1, cases[n].tintAlpha});
    panel.SetSprite(panelTexture(cases[n].middleAlpha));
    panel.SetType(ImageType::Sliced);
    panels.push_back(&panel);
  }
  sdl->Gles().Render();
  Picture picture = Shoot("sliced_blend");
  for (int n = 0; n < 3; ++n) {
    Rect r = RectTransformUtility::GetScreenRect(*panels[static_cast<std::size_t>(n)]->GetRectTransform());
    EXPECT_TRUE(Near(picture.At(Vector2(r.Center())), cases[n].middle)) << "middle of panel " << n;
    EXPECT_TRUE(Near(picture.At(Vector2(r.x + 2, r.y + 2)), Colors::Blue)) << "see-through corner of panel " << n;
  }
}

// Cubes sharing a mesh and a material go out as one instanced draw, each still in its own place;
// one with its own colour block draws apart, in its own colour.
// A scene camera's sky fades from its zenith colour at the top to the horizon's colour, which
// also fills everything below the horizon that nothing covers (even over the last frame's
// picture). A face shows one colour, its first corner's, across both of its triangles, unless
// its mesh blends its colours.
TEST_F(RenderTest, TheSkyFillsTheViewOnceAndFacesShowOneColourUnlessTheyBlend) {
  GameObject* cameraObject = GameObject::Create("camera");
  cameraObject->GetTransform().SetPosition({0, 0, -6});
  auto& camera = cameraObject->AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = Color{1, 0, 1, 1};
  sdl->Gles().Render();  // a frame of another colour first: the sky must not leave any of it

  const Color zenith{0.1f, 0.2f, 0.6f, 1}, horizon{0.85f, 0.9f, 0.95f, 1};
  RenderSettings::SetSky(zenith, horizon);
  camera.clearFlags = CameraClearFlags::Skybox;
  // A square below the horizon: red, green, blue and white corners, fanned from the red one.
  auto quad = std::make_shared<Mesh>("quad");
  quad->SetPositions({{-1, -3, 0}, {-1, -1, 0}, {1, -1, 0}, {1, -3, 0}});
  quad->SetColors({Colors::Red, Colors::Green, Colors::Blue, Colors::White});
  quad->SetIndices({0, 1, 2, 0, 2, 3});
  GameObject* square = GameObject::Create("square");
  square->AddComponent<MeshRenderer>(quad, std::make_shared<Material>("quad", "Unlit/Color"));
  auto at = [&](Vector3 world) { return Vector2(camera.WorldToScreenPoint(world)); };
  const Vector2 upperLeft = at({-0.5f, -1.5f, 0}), lowerRight = at({0.5f, -2.5f, 0});

  sdl->Gles().Render();
  Picture flat = Shoot("sky-flat");
  EXPECT_TRUE(Near(flat.At(Screen::Width() / 2, Screen::Height() - 2), zenith, 0.1f));
  const int horizonY = static_cast<int>(at({0, 0, 10000}).y);
  EXPECT_TRUE(Near(flat.At(Screen::Width() / 2, horizonY + 2), horizon, 0.05f));
  for (int y : {2, horizonY / 2, horizonY - 2}) EXPECT_TRUE(Near(flat.At(10, y), horizon, 0.02f)) << "below the horizon, y " << y;
  EXPECT_TRUE(Near(flat.At(upperLeft), Colors::Red, 0.02f));
  EXPECT_TRUE(Near(flat.At(lowerRight), Colors::Red, 0.02f));

  quad->SetSmoothColors(true);
  sdl->Gles().Render();
  Picture smooth = Shoot("sky-smooth");
  EXPECT_FALSE(Near(smooth.At(upperLeft), Colors::Red, 0.1f));
  EXPECT_FALSE(Near(smooth.At(upperLeft), smooth.At(lowerRight), 0.1f));
}

// A camera that clears only depth draws over the cameras before it whatever their depths were;
// one with nothing to draw leaves their picture as it was.
TEST_F(RenderTest, ACameraClearingOnlyDepthDrawsOverTheCamerasBeforeIt) {
  auto makeCamera = [](const char* name, int layer, float order, CameraClearFlags clear) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition({0, 0, -6});
    auto& camera = object->AddComponent<Camera>();
    camera.clearFlags = clear;
    camera.backgroundColor = Colors::Black;
    camera.cullingMask = 1u << layer;
    camera.depth = order;
    return &camera;
  };
  Camera* first = makeCamera("first", 0, 0, CameraClearFlags::SolidColor);
  makeCamera("over", 1, 1, CameraClearFlags::Depth);
  makeCamera("empty", 2, 2, CameraClearFlags::Depth);
  auto material = std::make_shared<Material>("cube", "Unlit/Color");
  GameObject* nearCube = GameObject::Create("near");
  nearCube->AddComponent<MeshRenderer>(ColouredCube(Colors::Red, Colors::Red), material);
  GameObject* farCube = GameObject::Create("far");
  farCube->SetLayer(1);
  farCube->GetTransform().SetPosition({0, 0, 3});
  farCube->GetTransform().SetLocalScale({3, 3, 3});
  farCube->AddComponent<MeshRenderer>(ColouredCube(Colors::Green, Colors::Green), material);

  sdl->Gles().Render();
  Picture picture = Shoot("depth-only");
  const Vector2 centre(first->WorldToScreenPoint({0, 0, 0}));
  EXPECT_TRUE(Near(picture.At(centre), Colors::Green, 0.05f)) << "the far cube of the later camera is on top";
}

TEST_F(RenderTest, SharedMeshesDrawTogetherInTheirOwnPlaces) {
  GameObject* cameraObject = GameObject::Create("camera");
  cameraObject->GetTransform().SetPosition({0, 0, -6});
  auto& camera = cameraObject->AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = Colors::Black;
  GameObject* lightObject = GameObject::Create("sun");
  lightObject->GetTransform().SetRotation(EulerToQuaternion({20, 0, 0}));
  lightObject->AddComponent<Light>();

  auto mesh = ColouredCube(Colors::Red, Colors::Green);
  auto material = std::make_shared<Material>("cube");
  std::vector<GameObject*> cubes;
  for (int i = 0; i < 6; ++i) {
    GameObject* cube = GameObject::Create("cube");
    cube->GetTransform().SetPosition({static_cast<float>(i % 3 - 1) * 1.2f, i < 3 ? 1.5f : -1.5f, 0});
    cube->GetTransform().SetRotation(EulerToQuaternion({0, static_cast<float>(i) * 8 - 20, 0}));
    cube->GetTransform().SetLocalScale({0.6f, 0.6f + static_cast<float>(i) * 0.1f, 0.6f});
    cube->AddComponent<MeshRenderer>(mesh, material);
    cubes.push_back(cube);
  }
  MaterialPropertyBlock block;
  block.SetColor("_Color", Color{0, 0, 1, 1});
  cubes[4]->GetComponent<MeshRenderer>()->SetPropertyBlock(block);

  sdl->Gles().Render();
  EXPECT_EQ(sdl->Gles().LastFrameStats().meshDrawCalls, 2);
  Picture picture = Shoot("instances");
  for (int i = 0; i < 6; ++i) {
    Vector3 centre = camera.WorldToScreenPoint(cubes[static_cast<std::size_t>(i)]->GetTransform().Position());
    Color c = picture.At(Vector2(centre));
    // The block's blue times the red face is black; the shared material keeps its red.
    if (i == 4) {
      EXPECT_LT(c.r, 0.1f) << "cube " << i;
    } else {
      EXPECT_GT(c.r, 0.6f) << "cube " << i;
    }
    EXPECT_LT(c.g, 0.2f) << "cube " << i;
  }
  // Between the cubes the background shows: no instance was drawn at another's place.
  EXPECT_TRUE(Near(picture.At(Vector2(camera.WorldToScreenPoint({-0.6f, 0, 0}))), Colors::Black));
}

// An interface-only frame is kept and redrawn only where it changed: each change below redraws a
// part of the screen, and the picture is byte for byte the one of drawing the frame whole, into
// the kept picture or straight into the window. A frame with nothing changed redraws nothing; a
// camera drawing into the window draws the frame whole.
TEST_F(RenderTest, TheKeptInterfaceRedrawsOnlyWhatChangedAndLooksTheSame) {
  platform::GlesRenderer& gles = sdl->Gles();
  // The preview: a camera drawing a cube into a render texture, shown by a raw image.
  auto target = std::make_shared<RenderTexture>(96, 96);
  GameObject* stage = GameObject::Create("stage");
  stage->GetTransform().SetPosition({0, -100, 0});
  GameObject* previewObject = GameObject::Create("preview camera", &stage->GetTransform());
  previewObject->GetTransform().SetLocalPosition({0, 0, -4});
  auto& preview = previewObject->AddComponent<Camera>();
  preview.clearFlags = CameraClearFlags::SolidColor;
  preview.backgroundColor = Color{0.1f, 0.15f, 0.25f, 1};
  preview.targetTexture = target;
  preview.SetEnabled(false);
  GameObject* cube = GameObject::Create("cube", &stage->GetTransform());
  auto cubeMaterial = std::make_shared<Material>("cube", "Unlit/Color");
  cubeMaterial->SetColor(Colors::Red);
  cube->AddComponent<MeshRenderer>(ColouredCube(Colors::White, Colors::White), cubeMaterial);

  // A painted backdrop over the whole screen, a 9-sliced panel with see-through corners, a label,
  // a radial dial, masked content, a badge, the preview, and a canvas above with a half-seen veil.
  auto painted = std::make_shared<Texture>(8, 8, Colors::White);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      painted->SetPixel(x, y, Color{0.2f + 0.08f * static_cast<float>(x), 0.3f, 0.2f + 0.07f * static_cast<float>(y), 1});
  auto panelTexture = std::make_shared<Texture>(32, 32, Colors::White);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if ((x < 6 || x >= 26) && (y < 6 || y >= 26)) panelTexture->SetPixel(x, y, Color{1, 1, 1, 0.25f});
  GameObject* canvas = MakeCanvas();
  Image& backdrop = MakeImage("backdrop", canvas, {0.5f, 0.5f}, {0, 0}, {10, 10}, Colors::White);
  backdrop.SetSprite(Sprite::Create("painted", painted));
  backdrop.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
  backdrop.GetRectTransform()->SetSizeDelta({0, 0});
  Image& panel = MakeImage("panel", canvas, {0.5f, 0.5f}, {0, 150}, {420, 260}, Color{0.9f, 0.8f, 0.6f, 1});
  panel.SetSprite(Sprite::Create("panel", panelTexture, Rect{0, 0, 32, 32}, {0.5f, 0.5f}, 100, {8, 8, 8, 8}));
  panel.SetType(ImageType::Sliced);
  GameObject* labelObject = GameObject::Create<RectTransform>("label", &panel.GetGameObject().GetTransform());
  Place(labelObject, {0.5f, 0.5f}, {0, 60}, {300, 60});
  Text& label = labelObject->AddComponent<Text>();
  label.SetText("yard 12");
  label.SetColor(Colors::Black);
  Image& dial = MakeImage("dial", canvas, {0, 1}, {120, -120}, {150, 150}, Colors::Yellow);
  dial.SetType(ImageType::Filled);
  dial.SetFillMethod(FillMethod::Radial360);
  dial.SetFillAmount(0.25f);
  GameObject* viewport = GameObject::Create<RectTransform>("viewport", &canvas->GetTransform());
  Place(viewport, {0.5f, 0}, {0, 160}, {400, 120});
  viewport->AddComponent<RectMask2D>();
  Image& content = MakeImage("content", viewport, {0.5f, 0.5f}, {0, 0}, {700, 80}, Colors::Green);
  Image& badge = MakeImage("badge", canvas, {0.5f, 0.5f}, {150.5f, 40.5f}, {91, 61}, Color{1, 0.4f, 0.1f, 0.8f});
  GameObject* shown = GameObject::Create<RectTransform>("preview", &canvas->GetTransform());
  Place(shown, {0.5f, 0.5f}, {-120, -180}, {192, 192});
  shown->AddComponent<RawImage>().SetTexture(target->Readback());
  GameObject* upper = MakeCanvas(3);
  Image& veil = MakeImage("veil", upper, {1, 0}, {-80, 80}, {120, 120}, Color{0, 0, 0.5f, 0.5f});

  const int w = Screen::Width(), h = Screen::Height();
  const long long screen = static_cast<long long>(w) * h;
  auto frame = [&](std::vector<std::uint8_t>& pixels) {
    gles.DrawFrame();
    int fw = 0, fh = 0;
    EXPECT_TRUE(gles.ReadPixels(pixels, fw, fh));
  };
  std::vector<std::uint8_t> kept, window, whole;
  frame(kept);
  EXPECT_EQ(gles.LastFrameStats().keptInterface, 1);
  EXPECT_EQ(gles.LastFrameStats().redrawnPixels, screen) << "the first kept frame is drawn whole";
  frame(kept);
  EXPECT_EQ(gles.LastFrameStats().redrawnPixels, 0) << "nothing changed";
  EXPECT_EQ(gles.LastFrameStats().uiDrawCalls, 0);

  struct Step {
    const char* what;
    std::function<void()> change;
    bool partial;
  };
  const Step steps[] = {
      {"badge moved", [&] { badge.GetRectTransform()->SetAnchoredPosition({170.5f, 20.25f}); }, true},
      {"panel tinted", [&] { panel.SetColor(Color{0.6f, 0.8f, 0.9f, 1}); }, true},
      {"label text", [&] { label.SetText("yards 13"); }, true},
      {"dial filled", [&] { dial.SetFillAmount(0.6f); }, true},
      {"masked content scrolled", [&] { content.GetRectTransform()->SetAnchoredPosition({-90, 10}); }, true},
      {"badge under the panel", [&] { badge.GetGameObject().GetTransform().SetSiblingIndex(1); }, true},
      {"panel picture repainted", [&] { panelTexture->SetPixel(16, 16, Colors::Red); }, true},
      {"badge hidden", [&] { badge.GetGameObject().SetActive(false); }, true},
      {"veil on top hidden", [&] { veil.GetGameObject().SetActive(false); }, true},
      {"preview camera drawing", [&] { preview.SetEnabled(true); }, true},
      {"preview cube recoloured", [&] { cubeMaterial->SetColor(Colors::Blue); }, true},
      {"backdrop gone: black under the interface", [&] { backdrop.GetGameObject().SetActive(false); }, false},
      {"badge back over black", [&] { badge.GetGameObject().SetActive(true); }, true},
  };
  for (const Step& step : steps) {
    step.change();
    frame(kept);
    const platform::FrameStats& stats = gles.LastFrameStats();
    EXPECT_EQ(stats.keptInterface, 1) << step.what;
    if (step.partial) {
      EXPECT_GT(stats.redrawnPixels, 0) << step.what;
      EXPECT_LT(stats.redrawnPixels, screen / 4) << step.what;
    } else {
      EXPECT_EQ(stats.redrawnPixels, screen) << step.what;
    }
    gles.KeepInterface(false);
    frame(window);
    EXPECT_EQ(gles.LastFrameStats().keptInterface, 0);
    gles.KeepInterface(true);
    frame(whole);
    EXPECT_EQ(gles.LastFrameStats().redrawnPixels, screen) << step.what;
    EXPECT_TRUE(kept == window) << step.what << ": the kept picture differs from the window's";
    EXPECT_TRUE(whole == window) << step.what << ": the whole kept picture differs from the window's";
  }

  // A camera drawing into the window: the frame is drawn whole, straight into the window.
  GameObject* cameraObject = GameObject::Create("camera");
  cameraObject->GetTransform().SetPosition({0, 0, -6});
  cameraObject->AddComponent<Camera>().clearFlags = CameraClearFlags::SolidColor;
  frame(window);
  EXPECT_EQ(gles.LastFrameStats().keptInterface, 0);
  EXPECT_GT(gles.LastFrameStats().uiDrawCalls, 0);
}
