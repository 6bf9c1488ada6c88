#pragma once
// A layer of forms at one depth: a full-screen canvas under the UI root. A group at a higher
// depth always draws above a lower one; inside a group the form opened last is on top.
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "framework/ui/ui_form.h"

namespace framework {

class UIGroup {
 public:
  const std::string& Name() const { return name; }
  int Depth() const { return depth; }
  /** A paused group pauses every form in it. */
  bool Pause() const { return pause; }
  int UIFormCount() const { return static_cast<int>(forms.size()); }
  /** The top form, or null. */
  UIForm* CurrentUIForm() const { return forms.empty() ? nullptr : forms.back(); }
  /** Bottom to top. */
  const std::vector<UIForm*>& GetAllUIForms() const { return forms; }
  bool HasUIForm(int serialId) const;
  engine::GameObject* Object() const { return object; }
  engine::Canvas* Canvas() const { return canvas; }

 private:
  friend class UIManager;
  UIGroup(std::string name, int depth) : name(std::move(name)), depth(depth) {}

  std::string name;
  int depth;
  bool pause = false;
  engine::GameObject* object = nullptr;
  engine::Canvas* canvas = nullptr;
  std::vector<UIForm*> forms;
};

}  // namespace framework
