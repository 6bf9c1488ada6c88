#pragma once
// Opens and closes UI forms: instances of form templates placed in UI groups under one UI root,
// a screen-space canvas scaled from a 1080 x 1920 reference and drawn by the UI camera. An open
// loads the template through the ResourceManager (finishing in a later frame) and is announced
// by a queued OpenUIFormSuccess or OpenUIFormFailure event. A form's canvas sorting order is
// group depth x 10000 + depth in group x 100, so a higher group always draws above a lower one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/reference/user_data.h"
#include "framework/ui/ui_form.h"
#include "framework/ui/ui_form_logic.h"
#include "framework/ui/ui_group.h"

namespace framework {

class EventPool;
class ResourceManager;
class TemplateAsset;

class UIManager {
 public:
  /** The layer UI objects are on; the UI camera draws only this layer. */
  static constexpr int UILayer = 5;
  static constexpr int GroupDepthFactor = 10000;
  static constexpr int FormDepthFactor = 100;

  /** Creates the UI root canvas and the UI camera. */
  UIManager(ResourceManager& resources, EventPool& events);
  ~UIManager();
  UIManager(const UIManager&) = delete;
  UIManager& operator=(const UIManager&) = delete;

  /** The root canvas object every group lives under. */
  engine::GameObject* Root() const { return root; }
  engine::Canvas* RootCanvas() const { return rootCanvas; }
  /** The player's interface size (1 = as authored): the root canvas lays every form out that much
   *  larger, at once. Canvases of their own (an advertisement) take it from here. Must be positive. */
  float InterfaceScale() const;
  void SetInterfaceScale(float scale);
  engine::Camera* UICamera() const { return camera; }
  float UICameraFarClipPlane() const { return camera ? camera->farClipPlane : 0; }
  void SetUICameraFarClipPlane(float distance);

  /** Adds a group; false when the name is taken. */
  bool AddUIGroup(const std::string& name, int depth = 0);
  bool HasUIGroup(const std::string& name) const;
  UIGroup* GetUIGroup(const std::string& name) const;
  std::vector<UIGroup*> GetAllUIGroups() const;
  /** Moves a group to another depth; its forms' sorting orders follow. */
  void SetUIGroupDepth(const std::string& name, int depth);
  void SetUIGroupPause(const std::string& name, bool pause);

  /** Opens the form template at assetPath in a group and returns its serial id. The form opens
   *  in the Update that completes the load; an unknown group, a missing or broken template or a
   *  logic that is not a UIFormLogic ends in OpenUIFormFailure. pauseCoveredUIForm pauses the
   *  forms below it in its group while it is open. */
  int OpenUIForm(const std::string& assetPath, const std::string& groupName, int priority = 0,
                 bool pauseCoveredUIForm = false, UserData userData = {});
  /** Closes an open form (OnClose, then its objects are destroyed) or cancels one still loading,
   *  whose template is given back when it arrives. */
  void CloseUIForm(int serialId, const UserData& userData = {});
  void CloseUIForm(UIForm* form, const UserData& userData = {});
  void CloseAllLoadedUIForms(const UserData& userData = {});
  void CloseAllLoadingUIForms();
  /** Puts an open form on top of its group. */
  void RefocusUIForm(UIForm* form);

  bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
  bool HasUIForm(const std::string& assetPath) const { return GetUIForm(assetPath) != nullptr; }
  UIForm* GetUIForm(int serialId) const;
  /** The first open form of that asset. */
  UIForm* GetUIForm(const std::string& assetPath) const;
  std::vector<UIForm*> GetUIForms(const std::string& assetPath) const;
  bool IsLoadingUIForm(int serialId) const { return loading.count(serialId) > 0; }
  bool IsLoadingUIForm(const std::string& assetPath) const;
  /** Open forms, by ascending serial id. */
  std::vector<UIForm*> GetAllLoadedUIForms() const;
  std::vector<int> GetAllLoadingUIFormSerialIds() const;
  /** False for a form record that was closed (records of closed forms live on for a frame). */
  bool IsValidUIForm(const UIForm* form) const;

  /** Calls OnUpdate of every open form that is not paused, top group first. */
  void Update(float elapsed, float realElapsed);
  /** Closes every form (OnClose with isShutdown), drops loads and destroys the UI root and camera. */
  void Shutdown();

 private:
  struct LoadingForm {
    std::string assetPath;
    std::string groupName;
    bool pauseCovered = false;
    UserData userData;
  };

  void OnLoaded(int serialId, std::shared_ptr<TemplateAsset> asset, float duration);
  void OnLoadFailed(int serialId, const std::string& error);
  void Fail(int serialId, const std::string& assetPath, const std::string& groupName, const std::string& error,
            const UserData& userData);
  void CloseForm(UIForm& form, bool isShutdown, const UserData& userData);
  /** Renumbers a group's forms bottom to top, sets their sorting orders and pause states. */
  void RefreshGroup(UIGroup& group);
  void SetFormDepth(UIForm& form, int depthInGroup);

  ResourceManager& resources;
  EventPool& events;
  engine::GameObject* root = nullptr;
  engine::Canvas* rootCanvas = nullptr;
  engine::GameObject* cameraObject = nullptr;
  engine::Camera* camera = nullptr;
  std::vector<std::unique_ptr<UIGroup>> groups;
  std::map<int, std::unique_ptr<UIForm>> open;
  std::map<int, LoadingForm> loading;
  std::vector<std::unique_ptr<UIForm>> closed;
  std::vector<UIForm*> updateSnapshot;  // kept between frames: an idle frame allocates nothing
  engine::Lifetime lifetime;  // load callbacks that arrive after the manager is gone do nothing
  long updateCount = 0;
  int nextSerialId = 0;
};

}  // namespace framework
