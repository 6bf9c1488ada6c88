// Frame times of the OpenGL ES renderer off-screen at 540 x 960 (SDL_VIDEODRIVER=offscreen, Mesa's
// software rasteriser): a garage-like interface over a cleared 3D view, and a 3D frame of a few
// hundred lit meshes. Every frame ends with glFinish, so the time is the whole frame's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "bench/gl_bench_platform.h"
#include "engine/app/screen.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "platform/sdl/gles/shader_library.h"
#include "platform/sdl/gles/sprite_batch.h"
#include "platform/sdl/gles/texture_cache.h"
#include "platform/sdl/sdl_platform.h"

using namespace engine;

namespace {

platform::SdlPlatform* Platform() { return bench::SharedGlPlatform(); }

// Makes a cube with edges of length 1 centred on the origin. Each face has its own four vertices,
// 24 in all, because a corner shared between faces could not carry three different normals and the
// lighting would lose its flat sides.
std::shared_ptr<Mesh> Box(Color color) {
  std::vector<Vector3> positions, normals;
  std::vector<Color> colors;
  std::vector<std::uint32_t> indices;
  const Vector3 faceNormals[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  for (Vector3 n : faceNormals) {
    // The cross product below needs an up vector that is not parallel to the normal, so the top
    // and bottom faces take Z instead of Y.
    Vector3 up = std::abs(n.y) > 0.5f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
    Vector3 right = glm::cross(up, -n);
    auto base = static_cast<std::uint32_t>(positions.size());
    // Adding the normal to a corner and halving puts the vertex on the cube. For the face {0, 0,
    // -1}, right is {1, 0, 0}, so the first corner {-1, -1, 0} becomes {-0.5, -0.5, -0.5}.
    for (Vector3 corner : {-right - up, -right + up, right + up, right - up}) {
      positions.push_back((n + corner) * 0.5f);
      normals.push_back(n);
      colors.push_back(color);
    }
    // Two triangles share the diagonal from corner 0 to corner 2. The offset moves them to this
    // face's vertices: the second face has base 4 and gets 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  }
  auto mesh = std::make_shared<Mesh>("box");
  mesh->SetPositions(positions);
  mesh->SetNormals(normals);
  mesh->SetColors(colors);
  mesh->SetIndices(indices);
  return mesh;
}

// Adds the scene's only light along with the camera, so a frame builder calls this once. Both
// objects live in the world until RunFrames clears it.
Camera& MakeCamera(Vector3 position, Vector3 euler) {
  GameObject* object = GameObject::Create("camera");
  object->GetTransform().SetPosition(position);
  object->GetTransform().SetRotation(EulerToQuaternion(euler));
  auto& camera = object->AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = Color{0.35f, 0.55f, 0.75f, 1};
  GameObject* sun = GameObject::Create("sun");
  sun->GetTransform().SetRotation(EulerToQuaternion({50, -30, 0}));
  sun->AddComponent<Light>();
  return camera;
}

// Both anchors are the same point, so the rectangle does not stretch with its parent and the size
// delta is its actual size. The object must have been created with a RectTransform, since the
// result of the lookup is dereferenced directly.
RectTransform& Place(GameObject* object, Vector2 anchor, Vector2 position, Vector2 size) {
  auto& rect = *RectTransform::Of(*object);
  rect.SetAnchors(anchor, anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

// Position and size are relative to the parent's anchor point, so passing a slot or button as the
// parent makes the image move with it.
Image& AddImage(GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size, std::shared_ptr<Sprite> sprite,
                Color color = Colors::White) {
  GameObject* object = GameObject::Create<RectTransform>("image", &parent->GetTransform());
  Place(object, anchor, position, size);
  auto& image = object->AddComponent<Image>();
  image.SetSprite(std::move(sprite));
  image.SetColor(color);
  return image;
}

Text& AddText(GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size, std::string value, int fontSize) {
  GameObject* object = GameObject::Create<RectTransform>("text", &parent->GetTransform());
  Place(object, anchor, position, size);
  auto& text = object->AddComponent<Text>();
  text.SetText(std::move(value));
  text.SetFontSize(fontSize);
  text.SetAlignment(TextAnchor::MiddleCenter);
  return text;
}

/** The garage screen's load: a top bar, a 3 x 4 grid of slot panels with car icons and level
 *  badges, coin and diamond counters, and a bottom row of buttons. 12 panels, 40 images, 20 texts. */
void BuildInterfaceFrame() {
  MakeCamera({0, 4, -8}, {25, 0, 0});
  // One atlas texture for every sprite, as the generated icons are packed.
  auto atlas = std::make_shared<Texture>(256, 256, Colors::White);
  // Paints a grey frame six pixels wide, columns 0 to 5 and 58 to 63 and the same rows, around a
  // white middle. The rest of the atlas stays white, so icons and coins get their look from the
  // tint alone.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) atlas->SetPixel(x, y, (x < 6 || y < 6 || x > 57 || y > 57) ? Colors::Gray : Colors::White);
  // The 12-pixel slice borders enclose the whole 6-pixel frame, so stretching a panel does not
  // thicken its edge.
  auto panel = Sprite::Create("panel", atlas, Rect{0, 0, 64, 64}, {0.5f, 0.5f}, 100, {12, 12, 12, 12});
  auto icon = Sprite::Create("icon", atlas, Rect{64, 0, 64, 64});
  auto coin = Sprite::Create("coin", atlas, Rect{128, 0, 32, 32});

  GameObject* canvas = GameObject::Create<RectTransform>("canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  AddImage(canvas, {0.5f, 1}, {0, -80}, {1080, 160}, panel, Color{0.2f, 0.2f, 0.3f, 0.9f}).SetType(ImageType::Sliced);
  AddImage(canvas, {0, 1}, {120, -80}, {64, 64}, coin);
  AddImage(canvas, {1, 1}, {-300, -80}, {64, 64}, coin);
  AddText(canvas, {0, 1}, {300, -80}, {300, 80}, "1.25M", 48);
  AddText(canvas, {1, 1}, {-150, -80}, {220, 80}, "3,450", 48);
  // Counts what has been added so far, the bar with its two coins and the two counters; the loops
  // below keep the totals up to date.
  int texts = 2, images = 3;
  for (int i = 0; i < 12; ++i) {
    // Three columns 330 apart and four rows 300 apart. Slot 7 has column 1 and row 2, which gives
    // x = 0 and y = 520 - 600 = -80.
    float x = static_cast<float>(i % 3 - 1) * 330.0f, y = 520.0f - static_cast<float>(i / 3) * 300.0f;
    Image& slot = AddImage(canvas, {0.5f, 0.5f}, {x, y}, {300, 270}, panel, Color{0.9f, 0.85f, 0.7f, 1});
    slot.SetType(ImageType::Sliced);
    AddImage(&slot.GetGameObject(), {0.5f, 0.5f}, {0, 10}, {200, 200}, icon, Color{0.9f, 0.3f, 0.2f, 1});
    AddImage(&slot.GetGameObject(), {0, 1}, {40, -40}, {60, 60}, coin, Color{0.3f, 0.6f, 1.0f, 1});
    images += 3;
    // Uses the same anchor, position and size as the badge image above, so the number sits centred
    // on it.
    AddText(&slot.GetGameObject(), {0, 1}, {40, -40}, {60, 60}, std::to_string(i + 1), 36);
    ++texts;
  }
  for (int i = 0; i < 4; ++i) {
    // The four buttons are centred as a group, at x = -390, -130, 130 and 390.
    Image& button = AddImage(canvas, {0.5f, 0}, {static_cast<float>(i) * 260 - 390, 140}, {240, 150}, panel,
                             Color{0.3f, 0.8f, 0.3f, 1});
    button.SetType(ImageType::Sliced);
    AddImage(&button.GetGameObject(), {0.5f, 0.5f}, {0, 20}, {80, 80}, icon);
    images += 2;
    AddText(&button.GetGameObject(), {0.5f, 0}, {0, 30}, {220, 50}, i == 0 ? "Race" : i == 1 ? "Shop" : i == 2 ? "Wheel" : "Buy", 36);
    ++texts;
  }
  for (; images < 40; ++images) AddImage(canvas, {0.5f, 0}, {static_cast<float>(images) * 20 - 400, 300}, {40, 40}, coin);
  // The count is 18 by now, two counters, twelve badges and four button labels, so two lines are
  // added, at heights 540 and 550. Their text mixes Latin and Chinese characters.
  for (; texts < 20; ++texts) AddText(canvas, {0.5f, 0}, {0, 360 + static_cast<float>(texts) * 10}, {600, 40}, "Level 12 · 车库", 28);
}

/** A race-like 3D frame: a ground slab and a few hundred lit boxes along a road, seen from behind. */
void BuildSceneFrame(int meshes) {
  MakeCamera({0, 6, -12}, {20, 0, 0});
  auto material = std::make_shared<Material>("lit");
  GameObject* ground = GameObject::Create("ground");
  // The slab's top lies at -0.6 + 0.1 = -0.5, below the boxes, whose undersides are at -0.3. Along
  // Z it reaches from -20 to 380, past the last of 300 boxes at 241.2.
  ground->GetTransform().SetLocalScale({60, 0.2f, 400});
  ground->GetTransform().SetPosition({0, -0.6f, 180});
  ground->AddComponent<MeshRenderer>(Box(Color{0.3f, 0.6f, 0.3f, 1}), material);
  const Color palette[4] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.9f, 1}, {0.95f, 0.8f, 0.2f, 1}, {0.8f, 0.8f, 0.8f, 1}};
  std::shared_ptr<Mesh> boxes[4];
  // The boxes share four meshes and one material, so a larger count adds objects to draw but no
  // new geometry.
  for (int i = 0; i < 4; ++i) boxes[i] = Box(palette[i]);
  for (int i = 0; i < meshes; ++i) {
    GameObject* box = GameObject::Create("box");
    // Even boxes go left and odd ones right, 3 to 7 units from the middle, which leaves the road
    // open. Box 7 lands at x = 3 + 2 = 5 and z = 2 + 5.6 = 7.6, turned by 259 % 90 = 79 degrees.
    float side = (i % 2 == 0 ? -1.0f : 1.0f) * (3.0f + static_cast<float>(i % 5));
    box->GetTransform().SetPosition({side, 0.2f, 2.0f + static_cast<float>(i) * 0.8f});
    box->GetTransform().SetRotation(EulerToQuaternion({0, static_cast<float>(i * 37 % 90), 0}));
    box->AddComponent<MeshRenderer>(boxes[i % 4], material);
  }
}

// Times the renderer on whatever the caller has put in the world. Nothing updates the scene
// between frames, so each iteration draws the same picture and the figure holds no game logic.
void RunFrames(benchmark::State& state) {
  platform::SdlPlatform* sdl = Platform();
  if (!sdl) {
    state.SkipWithError("no OpenGL ES context");
    return;
  }
  Screen::SetSize(sdl->Window().DrawableWidth(), sdl->Window().DrawableHeight());
  sdl->Gles().Render();  // uploads, glyphs and shader compiles belong to loading, not to a frame
  // Waits for the warm-up's work to end, which would otherwise spill into the first timed frame.
  sdl->Gles().Finish();
  double cpuStart = bench::ProcessCpuSeconds();
  for (auto _ : state) {
    sdl->Gles().Render();
    sdl->Gles().Finish();
  }
  double cpu = bench::ProcessCpuSeconds() - cpuStart;
  // Describes the last frame only, which is enough here because the scene does not change.
  const platform::FrameStats& stats = sdl->Gles().LastFrameStats();
  // All threads' CPU per frame: what the frame costs a machine with no other load on it.
  state.counters["all_threads_cpu_ms"] = benchmark::Counter(cpu * 1e3 / static_cast<double>(state.iterations()));
  state.counters["ui_draws"] = stats.uiDrawCalls;
  state.counters["mesh_draws"] = stats.meshDrawCalls;
  // The benchmark function runs again for every repetition and builds its scene anew; without this
  // the objects would pile up and each run would draw more than the one before.
  World::Get().Clear();
}

void BM_RenderInterfaceFrame(benchmark::State& state) {
  // Without a platform nothing is built, because RunFrames then returns before it clears the world
  // and the objects would stay behind.
  if (Platform()) BuildInterfaceFrame();
  RunFrames(state);
}

void BM_RenderSceneFrame(benchmark::State& state) {
  // The argument is the number of boxes; the ground slab comes on top of it.
  if (Platform()) BuildSceneFrame(static_cast<int>(state.range(0)));
  RunFrames(state);
}

/** The least a frame can cost: a clear and one opaque full-screen textured quad, presented. The
 *  other frames' figures read against it, since the machine's speed moves them all alike. */
void BM_RenderFloor(benchmark::State& state) {
  platform::SdlPlatform* sdl = Platform();
  if (!sdl) {
    state.SkipWithError("no OpenGL ES context");
    return;
  }
  const int w = sdl->Window().DrawableWidth(), h = sdl->Window().DrawableHeight();
  Texture picture(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      picture.SetPixel(x, y, Color{static_cast<float>(x) / 255.0f, static_cast<float>(y) / 255.0f, 0.5f, 1});
  // These need a current OpenGL ES context, so they are made only after the platform check. The
  // picture is declared before the cache and therefore outlives it.
  platform::ShaderLibrary shaders;
  platform::TextureCache textures;
  platform::SpriteBatch batch;
  // One unit is one pixel, matching the viewport, so a rectangle of w by h covers the screen
  // exactly.
  const Matrix4 ortho = glm::ortho(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h), -1.0f, 1.0f);
  auto frame = [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glClearColor(0.2f, 0.3f, 0.4f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    batch.Begin();
    batch.SetState(textures.Get(&picture), std::nullopt, platform::BlendKind::Opaque);
    batch.AddRect(0, 0, static_cast<float>(w), static_cast<float>(h), 0, 0, 1, 1, Colors::White);
    batch.End(shaders, ortho, false);
    sdl->Window().Present();
    glFinish();
  };
  // One untimed frame takes the texture upload and the shader compile, so that the loop measures
  // only repeated drawing.
  frame();
  double cpuStart = bench::ProcessCpuSeconds();
  for (auto _ : state) frame();
  double cpu = bench::ProcessCpuSeconds() - cpuStart;
  state.counters["all_threads_cpu_ms"] = benchmark::Counter(cpu * 1e3 / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(BM_RenderFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderInterfaceFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderSceneFrame)->Arg(300)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
