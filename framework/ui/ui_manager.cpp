/*
 * Runs UI forms from request to disposal. Opening hands out a serial id and parks the request in
 * loading; the finished load turns it into a form in open and in its group's list, and closing
 * moves the record to closed until a later Update drops it. The order of a group's list decides
 * sorting and pausing, so, except during shutdown, code that changes the list or the group's depth
 * or pause flag calls RefreshGroup afterwards. Update and the calls that take a form pointer check
 * it against open before using the form.
 */
#include "framework/ui/ui_manager.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/resource/resource_manager.h"
#include "framework/templates/template_asset.h"

namespace framework {
namespace {
/** Destroys a root object unless someone already cleared the world under us. */
void DestroyRoot(engine::GameObject* object) {
  const auto& roots = engine::World::Get().Roots();
  if (object && std::find(roots.begin(), roots.end(), object) != roots.end()) engine::GameObject::Destroy(object);
}

// Anchors at opposite corners with no offset and no extra size make the rect match its parent:
// under a parent of 1080 by 1920 it measures 1080 by 1920.
void StretchToParent(engine::RectTransform& rect) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({0, 0});
}
}  // namespace

UIManager::UIManager(ResourceManager& resources, EventPool& events) : resources(resources), events(events) {
  TemplateAsset::RegisterLoader(resources);
  cameraObject = engine::GameObject::Create("UI Camera");
  cameraObject->SetLayer(UILayer);
  camera = &cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->clearFlags = engine::CameraClearFlags::Depth;
  // A mask with one bit set, so this camera draws that layer alone; a UILayer of 5 would give 32.
  camera->cullingMask = 1u << UILayer;
  camera->depth = 100;  // after the scene cameras
  camera->farClipPlane = 1000;

  root = engine::GameObject::Create<engine::RectTransform>("UI Root");
  root->SetLayer(UILayer);
  rootCanvas = &root->AddComponent<engine::Canvas>();
  rootCanvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  rootCanvas->SetWorldCamera(camera);
  // One unit inside the far plane, here 1000 - 1 = 999, so the canvas is not clipped;
  // SetUICameraFarClipPlane keeps the same gap.
  rootCanvas->SetPlaneDistance(camera->farClipPlane - 1);
  // Forms lie in the safe area (clear of notches and a banner) and keep to portrait shapes
  // between 9:21 and 9:16; a wider or taller window shows bands beside or above them.
  auto& scaler = root->AddComponent<engine::CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetFitSafeArea(true);
  scaler.SetAspectRange(9.0f / 21.0f, 9.0f / 16.0f);
}

UIManager::~UIManager() {
  Shutdown();
}

float UIManager::InterfaceScale() const {
  const auto* scaler = root ? root->GetComponent<engine::CanvasScaler>() : nullptr;
  return scaler ? scaler->InterfaceScale() : 1;
}

void UIManager::SetInterfaceScale(float scale) {
  if (auto* scaler = root ? root->GetComponent<engine::CanvasScaler>() : nullptr) scaler->SetInterfaceScale(scale);
}

void UIManager::SetUICameraFarClipPlane(float distance) {
  if (!camera) return;
  if (distance <= camera->nearClipPlane)
    throw std::invalid_argument(fmt::format("UI camera far clip plane {0} must be beyond its near plane", distance));
  camera->farClipPlane = distance;
  rootCanvas->SetPlaneDistance(distance - 1);
}

bool UIManager::AddUIGroup(const std::string& name, int depth) {
  if (!root || HasUIGroup(name)) return false;
  // UIGroup's constructor is private with UIManager as friend, a right std::make_unique does not
  // share.
  std::unique_ptr<UIGroup> group(new UIGroup(name, depth));
  group->object = engine::GameObject::Create<engine::RectTransform>("UI Group - " + name, &root->GetTransform());
  group->object->SetLayer(UILayer);
  StretchToParent(*group->object->GetTransformAs<engine::RectTransform>());
  group->canvas = &group->object->AddComponent<engine::Canvas>();
  group->canvas->SetOverrideSorting(true);
  group->canvas->SetSortingOrder(depth * GroupDepthFactor);
  // Must be stored before SetUIGroupDepth runs, which finds the group by name and throws when it
  // is missing.
  groups.push_back(std::move(group));
  SetUIGroupDepth(name, depth);  // places the group among its siblings
  return true;
}

bool UIManager::HasUIGroup(const std::string& name) const { return GetUIGroup(name) != nullptr; }

UIGroup* UIManager::GetUIGroup(const std::string& name) const {
  for (const auto& group : groups)
    if (group->name == name) return group.get();
  return nullptr;
}

std::vector<UIGroup*> UIManager::GetAllUIGroups() const {
  std::vector<UIGroup*> result;
  for (const auto& group : groups) result.push_back(group.get());
  return result;
}

void UIManager::SetUIGroupDepth(const std::string& name, int depth) {
  UIGroup* group = GetUIGroup(name);
  if (!group) throw std::invalid_argument(fmt::format("no UI group is called '{0}'", name));
  group->depth = depth;
  group->canvas->SetSortingOrder(depth * GroupDepthFactor);
  // Keep the hierarchy in drawing order too, lowest group first (stable for equal depths).
  std::vector<UIGroup*> sorted = GetAllUIGroups();
  std::stable_sort(sorted.begin(), sorted.end(), [](UIGroup* a, UIGroup* b) { return a->depth < b->depth; });
  for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i]->object->GetTransform().SetSiblingIndex(static_cast<int>(i));
  RefreshGroup(*group);
}

void UIManager::SetUIGroupPause(const std::string& name, bool pause) {
  UIGroup* group = GetUIGroup(name);
  if (!group) throw std::invalid_argument(fmt::format("no UI group is called '{0}'", name));
  group->pause = pause;
  RefreshGroup(*group);
}

int UIManager::OpenUIForm(const std::string& assetPath, const std::string& groupName, int priority,
                          bool pauseCoveredUIForm, UserData userData) {
  int serialId = ++nextSerialId;
  if (!HasUIGroup(groupName)) {
    Fail(serialId, assetPath, groupName, fmt::format("no UI group is called '{0}'", groupName), userData);
    return serialId;
  }
  if (assetPath.empty()) {
    Fail(serialId, assetPath, groupName, "the form asset path is empty", userData);
    return serialId;
  }
  // Recorded before the load starts, so a callback that runs inside LoadAsset already finds it.
  // The user data travels here, which is why the callbacks ignore their own argument.
  loading[serialId] = LoadingForm{assetPath, groupName, pauseCoveredUIForm, std::move(userData)};
  engine::LifetimeToken life = lifetime.Token();
  ResourceManager* res = &resources;
  LoadAssetCallbacks<TemplateAsset> callbacks;
  // The manager may be destroyed before the load ends. The token is tested before any member is
  // touched, and res is captured separately so the asset can still be returned without the
  // manager; the ResourceManager itself has to be alive when this runs.
  callbacks.success = [this, life, res, serialId](std::shared_ptr<TemplateAsset> asset, float duration,
                                                  const UserData&) {
    if (!life.Alive()) {
      res->UnloadAsset(asset);
      return;
    }
    OnLoaded(serialId, std::move(asset), duration);
  };
  callbacks.failure = [this, life, serialId](const std::string&, const std::string& error, const UserData&) {
    if (!life.Alive()) return;
    OnLoadFailed(serialId, error);
  };
  resources.LoadAsset<TemplateAsset>(assetPath, std::move(callbacks), priority);
  return serialId;
}

void UIManager::OnLoaded(int serialId, std::shared_ptr<TemplateAsset> asset, float duration) {
  auto it = loading.find(serialId);
  if (it == loading.end()) {
    resources.UnloadAsset(asset);  // closed while it was loading
    return;
  }
  LoadingForm request = std::move(it->second);
  loading.erase(it);
  UIGroup* group = GetUIGroup(request.groupName);
  TemplateInstance instance;
  try {
    if (!group) throw std::invalid_argument("the UI group is gone");
    if (asset->LogicName().empty())
      throw std::invalid_argument(fmt::format("template '{0}' names no logic; a form needs a UIFormLogic",
                                              request.assetPath));
    if (!asset->Root().rect)
      throw std::invalid_argument(fmt::format("template '{0}': a form's root needs a rectTransform", request.assetPath));
    instance = asset->Instantiate(&group->object->GetTransform());
    // A null logic fails this cast too. The new objects are destroyed here because the catch block
    // returns only the asset. Once this test has passed, the static_cast further down is valid.
    if (!dynamic_cast<UIFormLogic*>(instance.logic)) {
      engine::GameObject::Destroy(instance.root);
      throw std::invalid_argument(fmt::format("template '{0}': logic {1} is not a UIFormLogic", request.assetPath,
                                              asset->LogicName()));
    }
  } catch (const std::exception& e) {
    resources.UnloadAsset(asset);
    Fail(serialId, request.assetPath, request.groupName, e.what(), request.userData);
    return;
  }

  auto form = std::make_unique<UIForm>();
  form->serialId = serialId;
  form->assetName = request.assetPath;
  form->object = instance.root;
  form->logic = static_cast<UIFormLogic*>(instance.logic);
  form->group = group;
  form->pauseCovered = request.pauseCovered;
  form->asset = std::move(asset);
  UIFormLogic& logic = *form->logic;
  logic.form = form.get();
  auto& rect = *instance.root->GetTransformAs<engine::RectTransform>();
  // A template that gives either anchor keeps its own layout. One that gives neither is stretched,
  // which also replaces any anchoredPosition or sizeDelta it set.
  if (!form->asset->Root().anchorMin && !form->asset->Root().anchorMax) StretchToParent(rect);
  logic.canvas = instance.root->GetComponent<engine::Canvas>();
  if (!logic.canvas) logic.canvas = &instance.root->AddComponent<engine::Canvas>();
  logic.canvas->SetOverrideSorting(true);

  UIForm& ref = *form;
  open[serialId] = std::move(form);
  engine::Guarded("UIFormLogic::OnInit", [&] { logic.OnInit(request.userData); });
  group->forms.push_back(&ref);
  logic.available = true;
  logic.visible = true;
  ref.object->SetActive(true);
  engine::Guarded("UIFormLogic::OnOpen", [&] { logic.OnOpen(request.userData); });
  // Comes after OnOpen, so a form hears of its first depth, and of a paused group, once it is
  // open. Forms beneath it may be paused here.
  RefreshGroup(*group);
  events.Fire(this, OpenUIFormSuccessEventArgs::Create(serialId, &ref, duration, request.userData));
}

void UIManager::OnLoadFailed(int serialId, const std::string& error) {
  auto it = loading.find(serialId);
  // A request that was closed while loading fails silently: its entry is gone, so no event is
  // sent.
  if (it == loading.end()) return;
  LoadingForm request = std::move(it->second);
  loading.erase(it);
  Fail(serialId, request.assetPath, request.groupName, error, request.userData);
}

void UIManager::Fail(int serialId, const std::string& assetPath, const std::string& groupName,
                     const std::string& error, const UserData& userData) {
  engine::Log::Warning("open UI form {0} '{1}' in group '{2}' failed: {3}", serialId, assetPath, groupName, error);
  events.Fire(this, OpenUIFormFailureEventArgs::Create(serialId, assetPath, groupName, error, userData));
}

void UIManager::CloseUIForm(int serialId, const UserData& userData) {
  // Erasing the entry is the whole cancellation. The load runs on, and OnLoaded returns the asset
  // when it finds no entry; no close event is fired.
  if (loading.erase(serialId) > 0) return;
  UIForm* form = GetUIForm(serialId);
  if (!form) {
    engine::Log::Warning("close UI form {0}: no such form is open or loading", serialId);
    return;
  }
  CloseForm(*form, false, userData);
}

void UIManager::CloseUIForm(UIForm* form, const UserData& userData) {
  if (!IsValidUIForm(form)) return;
  CloseForm(*form, false, userData);
}

// Takes the last entry afresh each round instead of iterating, because OnClose may change the map.
// A form that lands in open during the loop is closed as well.
void UIManager::CloseAllLoadedUIForms(const UserData& userData) {
  while (!open.empty()) CloseForm(*open.rbegin()->second, false, userData);
}

void UIManager::CloseAllLoadingUIForms() { loading.clear(); }

// The form must be in open. It leaves the group and open before OnClose runs, so a nested close of
// the same form finds nothing to close. The local record keeps the UIForm alive meanwhile, so the
// reference stays usable to the end.
void UIManager::CloseForm(UIForm& form, bool isShutdown, const UserData& userData) {
  UIGroup& group = *form.group;
  group.forms.erase(std::remove(group.forms.begin(), group.forms.end(), &form), group.forms.end());
  auto it = open.find(form.serialId);
  std::unique_ptr<UIForm> record = std::move(it->second);
  open.erase(it);
  UIFormLogic& logic = *form.logic;
  engine::Guarded("UIFormLogic::OnClose", [&] { logic.OnClose(isShutdown, userData); });
  logic.available = false;
  logic.visible = false;
  engine::GameObject::Destroy(form.object);
  resources.UnloadAsset(form.asset);
  form.asset.reset();
  form.logic = nullptr;
  form.closedAtUpdate = updateCount;
  closed.push_back(std::move(record));
  // On shutdown the whole group is going, so neither the neighbours nor listeners are told.
  if (isShutdown) return;
  RefreshGroup(group);
  events.Fire(this, CloseUIFormCompleteEventArgs::Create(form.serialId, form.assetName, group.name, userData));
}

void UIManager::RefocusUIForm(UIForm* form) {
  if (!IsValidUIForm(form)) return;
  auto& list = form->group->forms;
  list.erase(std::remove(list.begin(), list.end(), form), list.end());
  list.push_back(form);
  RefreshGroup(*form->group);
}

// Numbers the forms from 1 at the bottom, then walks from the top carrying the pause down. The
// flag is raised after a form's own turn, so a form does not pause itself: with A, B, C from
// bottom to top and pauseCovered on B alone, C and B run and A is paused. Callbacks fire only
// where the state changes, so refreshing twice does not repeat them.
void UIManager::RefreshGroup(UIGroup& group) {
  for (std::size_t i = 0; i < group.forms.size(); ++i) SetFormDepth(*group.forms[i], static_cast<int>(i) + 1);
  bool pause = group.pause;
  for (auto it = group.forms.rbegin(); it != group.forms.rend(); ++it) {
    UIFormLogic& logic = *(*it)->logic;
    if (pause != logic.paused) {
      logic.paused = pause;
      if (pause)
        engine::Guarded("UIFormLogic::OnPause", [&] { logic.OnPause(); });
      else
        engine::Guarded("UIFormLogic::OnResume", [&] { logic.OnResume(); });
    }
    if ((*it)->pauseCovered) pause = true;
  }
}

// Shifts the form's canvas and its self-sorting nested canvases by one delta, which keeps their
// order relative to each other: a form going from 300 to 200 takes a badge from 305 to 205. An
// unchanged order returns early, without OnDepthChanged.
void UIManager::SetFormDepth(UIForm& form, int depthInGroup) {
  engine::Canvas& canvas = *form.logic->canvas;
  int order = form.group->depth * GroupDepthFactor + depthInGroup * FormDepthFactor;
  int delta = order - canvas.SortingOrder();
  form.depthInGroup = depthInGroup;
  if (delta == 0) return;
  // Canvases inside the form that sort on their own (badges, drag icons) move with it.
  std::vector<engine::Canvas*> nested;
  form.object->GetComponentsInChildren(nested, true);
  for (engine::Canvas* c : nested)
    if (c != &canvas && c->OverrideSorting()) c->SetSortingOrder(c->SortingOrder() + delta);
  canvas.SetSortingOrder(order);
  UIFormLogic& logic = *form.logic;
  engine::Guarded("UIFormLogic::OnDepthChanged", [&] { logic.OnDepthChanged(form.group->depth, depthInGroup); });
}

UIForm* UIManager::GetUIForm(int serialId) const {
  auto it = open.find(serialId);
  return it == open.end() ? nullptr : it->second.get();
}

UIForm* UIManager::GetUIForm(const std::string& assetPath) const {
  for (const auto& [id, form] : open)
    if (form->assetName == assetPath) return form.get();
  return nullptr;
}

std::vector<UIForm*> UIManager::GetUIForms(const std::string& assetPath) const {
  std::vector<UIForm*> result;
  for (const auto& [id, form] : open)
    if (form->assetName == assetPath) result.push_back(form.get());
  return result;
}

bool UIManager::IsLoadingUIForm(const std::string& assetPath) const {
  for (const auto& [id, request] : loading)
    if (request.assetPath == assetPath) return true;
  return false;
}

std::vector<UIForm*> UIManager::GetAllLoadedUIForms() const {
  std::vector<UIForm*> result;
  for (const auto& [id, form] : open) result.push_back(form.get());
  return result;
}

std::vector<int> UIManager::GetAllLoadingUIFormSerialIds() const {
  std::vector<int> result;
  for (const auto& [id, request] : loading) result.push_back(id);
  return result;
}

// Reads the serial id through the pointer, so a non-null form must point at a record that still
// exists, open or recently closed.
bool UIManager::IsValidUIForm(const UIForm* form) const {
  if (!form) return false;
  auto it = open.find(form->serialId);
  return it != open.end() && it->second.get() == form;
}

void UIManager::Update(float elapsed, float realElapsed) {
  // Keeps a closed record through one full Update. Closed at count 7, it is stamped 7; the next
  // call tests 7 < 7 and keeps it, then counts to 8, and the call after that finds 7 < 8 and drops
  // it.
  closed.erase(std::remove_if(closed.begin(), closed.end(),
                              [this](const auto& form) { return form->closedAtUpdate < updateCount; }),
               closed.end());
  ++updateCount;
  // The list is borrowed from the member and given back, so its storage lasts from frame to frame
  // (and an update that reenters gets a list of its own).
  std::vector<UIForm*> snapshot = std::move(updateSnapshot);
  snapshot.clear();
  for (const auto& group : groups)
    for (auto it = group->forms.rbegin(); it != group->forms.rend(); ++it) snapshot.push_back(*it);
  for (UIForm* form : snapshot) {
    // An earlier OnUpdate in this pass may have closed or paused the form, so both are tested at
    // its turn. The pointer can still be read because a record closed during the pass outlasts it.
    // Forms opened meanwhile wait for the next Update.
    if (!IsValidUIForm(form) || form->logic->paused) continue;
    UIFormLogic& logic = *form->logic;
    engine::Guarded("UIFormLogic::OnUpdate", [&] { logic.OnUpdate(elapsed, realElapsed); });
  }
  updateSnapshot = std::move(snapshot);
}

void UIManager::Shutdown() {
  // Loads still under way find no entry, or no manager, and give their assets back.
  loading.clear();
  const auto& roots = engine::World::Get().Roots();
  if (root && std::find(roots.begin(), roots.end(), root) == roots.end()) {
    // The world was cleared first: the forms' objects and logics are gone, only their templates remain.
    for (auto& [id, form] : open) resources.UnloadAsset(form->asset);
    // Emptied so that the loop below does not run CloseForm on logics that no longer exist.
    open.clear();
  }
  while (!open.empty()) CloseForm(*open.rbegin()->second, true, {});
  groups.clear();
  DestroyRoot(root);
  DestroyRoot(cameraObject);
  // With these null and the lists empty, a second Shutdown, such as the destructor's after an
  // explicit call, has nothing left to do.
  root = nullptr;
  rootCanvas = nullptr;
  cameraObject = nullptr;
  camera = nullptr;
}

}  // namespace framework
