// The 3D scene drawn with fewer pixels than the window: it still fills its camera's part of the
// window, while the interface over it keeps every pixel of the window.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_resolution.h"
#include "engine/ui/ui.h"
#include "platform/sdl/sdl_platform.h"
#include "tests/platform/offscreen_sdl.h"

using namespace engine;

namespace {

// A flat square facing the camera, in one colour.
std::shared_ptr<Mesh> Square(Color color) {
  auto mesh = std::make_shared<Mesh>("square");
  mesh->SetPositions({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
  mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  mesh->SetColors({color, color, color, color});
  mesh->SetIndices({0, 1, 2, 0, 2, 3});
  return mesh;
}

class SceneResolutionRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sdl = platform_test::OpenOffscreenSdl(skipReason); }
  static void TearDownTestSuite() { sdl.reset(); }
  void SetUp() override {
    if (!sdl) GTEST_SKIP() << "no OpenGL ES context: " << skipReason;
    Screen::SetSize(sdl->Window().DrawableWidth(), sdl->Window().DrawableHeight());
    sdl->Gles().ForgetKeptInterface();
  }
  void TearDown() override {
    if (sdl) sdl->Gles().CopyByDrawing(false);
    SceneResolution::Reset();
    World::Get().Clear();
  }

  /** The window's pixel at (x, y) from the bottom-left, as 0-255 channels. */
  struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* At(int x, int y) const {
      return rgba.data() + (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
  };
  static Pixels Draw() {
    sdl->Gles().Render();
    Pixels p;
    EXPECT_TRUE(sdl->Gles().ReadPixels(p.rgba, p.width, p.height));
    return p;
  }

  static inline std::unique_ptr<platform::SdlPlatform> sdl;
  static inline std::string skipReason;
};

TEST_F(SceneResolutionRenderTest, AStretchedSceneFillsItsViewportUnderACrispInterface) {
  // The camera draws the right half of the window in blue, a red square in its middle.
  GameObject* cameraObject = GameObject::Create("camera");
  cameraObject->GetTransform().SetPosition({0, 0, -4});
  auto& camera = cameraObject->AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = Color{0, 0, 1, 1};
  camera.rect = Rect{0.5f, 0, 0.5f, 1};
  GameObject* lightObject = GameObject::Create("sun");
  lightObject->AddComponent<Light>();
  GameObject* square = GameObject::Create("square");
  square->AddComponent<MeshRenderer>(Square(Colors::White), std::make_shared<Material>("square"));

  // Over it a white line two window pixels wide, down the middle of the camera's half.
  GameObject* canvas = GameObject::Create<RectTransform>("canvas");
  canvas->AddComponent<Canvas>();
  GameObject* line = GameObject::Create<RectTransform>("line", &canvas->GetTransform());
  auto& rect = *RectTransform::Of(*line);
  rect.SetAnchors({0, 0}, {0, 1});
  rect.SetPivot({0, 0.5f});
  rect.SetAnchoredPosition({static_cast<float>(Screen::Width()) * 0.75f, 0});
  rect.SetSizeDelta({2, 0});
  line->AddComponent<Image>().SetColor(Color{0, 1, 0, 1});

  const int w = Screen::Width(), h = Screen::Height();
  const int lineX = static_cast<int>(static_cast<float>(w) * 0.75f);
  // Copied to the window by a blit and drawn over it as the browser does.
  for (auto [scale, drawn] : {std::pair{1.0f, false}, std::pair{0.5f, false}, std::pair{0.3f, false},
                              std::pair{1.0f, true}, std::pair{0.5f, true}, std::pair{0.3f, true}}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale << (drawn ? ", drawn over" : ", blitted"));
    sdl->Gles().CopyByDrawing(drawn);
    SceneResolution::SetRange(scale, scale);
    Pixels p = Draw();
    ASSERT_EQ(p.width, w);
    // Left of the camera's viewport nothing was drawn; right of it the camera's blue reaches
    // the window's edges, not a corner of them.
    EXPECT_EQ(p.At(w / 4, h / 2)[2], 0);
    for (auto [x, y] : {std::pair{w / 2 + 4, 4}, std::pair{w - 4, h - 4}, std::pair{w - 4, 4}, std::pair{w / 2 + 4, h - 4}})
      EXPECT_GT(p.At(x, y)[2], 200) << x << "," << y;
    // The square lands in the middle of the viewport whatever the scene's pixels.
    const std::uint8_t* middle = p.At(w * 5 / 8, h / 2);
    EXPECT_GT(middle[0], 150);
    EXPECT_GT(middle[1], 150);
    // The interface line is exactly two pixels wide and fully green, beside unmixed blue.
    for (int x : {lineX, lineX + 1}) {
      EXPECT_EQ(p.At(x, 8)[1], 255) << x;
      EXPECT_EQ(p.At(x, 8)[2], 0) << x;
    }
    EXPECT_EQ(p.At(lineX - 1, 8)[1], 0);
    EXPECT_EQ(p.At(lineX + 2, 8)[1], 0);
  }
}

// Drawn over the window instead of blitted, a picture of the window's size arrives pixel for
// pixel: the scene with every pixel, and the kept picture of an interface-only frame.
TEST_F(SceneResolutionRenderTest, DrawingAPictureOverTheWindowCopiesItExactly) {
  GameObject* canvas = GameObject::Create<RectTransform>("canvas");
  canvas->AddComponent<Canvas>();
  GameObject* label = GameObject::Create<RectTransform>("label", &canvas->GetTransform());
  auto& rect = *RectTransform::Of(*label);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  auto& text = label->AddComponent<Text>();
  text.SetText("Torque Yard 123");
  text.SetFontSize(61);
  text.SetColor(Color{1, 0.8f, 0.2f, 1});

  auto both = [&](const char* what) {
    SCOPED_TRACE(what);
    sdl->Gles().CopyByDrawing(false);
    sdl->Gles().ForgetKeptInterface();
    const Pixels blitted = Draw();
    sdl->Gles().CopyByDrawing(true);
    sdl->Gles().ForgetKeptInterface();
    const Pixels drawn = Draw();
    ASSERT_EQ(drawn.rgba.size(), blitted.rgba.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < drawn.rgba.size(); ++i) differing += drawn.rgba[i] != blitted.rgba[i];
    EXPECT_EQ(differing, 0u);
  };
  both("the interface alone, kept");
  EXPECT_EQ(sdl->Gles().LastFrameStats().keptInterface, 1);

  GameObject* cameraObject = GameObject::Create("camera");
  cameraObject->GetTransform().SetPosition({0, 0, -3});
  cameraObject->GetTransform().SetRotation(EulerToQuaternion({0, 15, 5}));
  auto& camera = cameraObject->AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = Color{0.1f, 0.2f, 0.3f, 1};
  GameObject::Create("sun")->AddComponent<Light>();
  GameObject::Create("square")->AddComponent<MeshRenderer>(Square(Colors::White), std::make_shared<Material>("square"));
  both("a scene under the interface");
  EXPECT_EQ(sdl->Gles().LastFrameStats().keptInterface, 0);
}

}  // namespace
