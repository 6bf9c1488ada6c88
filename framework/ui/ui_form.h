#pragma once
// One open UI form: an instance of a form template in a UI group, known by its serial id.
#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "framework/ui/ui_form_logic.h"

namespace framework {

class TemplateAsset;
class UIGroup;

class UIForm {
 public:
  /** The id OpenUIForm returned; unique for the run. */
  int SerialId() const { return serialId; }
  /** The template's asset path. */
  const std::string& UIFormAssetName() const { return assetName; }
  engine::GameObject* GameObject() const { return object; }
  UIFormLogic* Logic() const { return logic; }
  UIGroup* Group() const { return group; }
  /** 1 for the bottom form of its group, up to the group's form count for the top one. */
  int DepthInUIGroup() const { return depthInGroup; }
  bool PauseCoveredUIForm() const { return pauseCovered; }
  engine::Canvas* Canvas() const { return logic ? logic->CachedCanvas() : nullptr; }

 private:
  friend class UIManager;
  int serialId = 0;
  std::string assetName;
  engine::GameObject* object = nullptr;
  UIFormLogic* logic = nullptr;
  UIGroup* group = nullptr;
  int depthInGroup = 0;
  bool pauseCovered = false;
  std::shared_ptr<TemplateAsset> asset;
  long closedAtUpdate = -1;  // the record outlives its form briefly: queued events may still point at it
};

}  // namespace framework
