/*
 * Creates the launch objects in one pass: three carry a single component each, and a canvas holds
 * one image that fills it. Only the system host is handed back, as a plain pointer that does not
 * own the component.
 */
#include "app/launch_scene.h"

#include "core/system/system_entry_host.h"
#include "core/ui/background_color.h"
#include "services/net/cloud_test_delay.h"
#include "services/report/appsflyer_init.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace app {

LaunchScene LaunchScene::Build() {
  LaunchScene scene;
  auto* entry = engine::GameObject::Create("SystemEntry");
  scene.systems = &entry->AddComponent<game::SystemEntryHost>();
  engine::GameObject::Create("AppsflyerInit")->AddComponent<game::AppsflyerInit>();
  // One pass of the network probe each time the game starts.
  engine::GameObject::Create("CloudTestDelay")->AddComponent<game::CloudTestDelay>();

  // Behind every form: the lowest sorting order of all canvases.
  auto* canvasObject = engine::GameObject::Create<engine::RectTransform>("BackGround");
  auto& canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas.SetSortingOrder(-30000);
  canvasObject->AddComponent<engine::CanvasScaler>();
  auto* imageObject = engine::GameObject::Create<engine::RectTransform>("Image", &canvasObject->GetTransform());
  auto* rect = imageObject->GetTransformAs<engine::RectTransform>();
  // Anchors in opposite corners with a zero size delta tie the image to its parent's size: a 1280
  // by 720 canvas gives a 1280 by 720 image, and a resize needs no code.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  auto& image = imageObject->AddComponent<engine::Image>();
  image.SetColor(BackgroundColor);
  // The image spans the whole canvas, so as a raycast target it could catch presses meant for
  // nothing here.
  image.SetRaycastTarget(false);
  imageObject->AddComponent<game::BackGroundColor>();
  return scene;
}

}  // namespace app
