#pragma once
// Shared by the template, entity, UI and scene tests: a temporary content folder and small
// component and logic classes that templates can name.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "framework/templates/component_registry.h"
#include "framework/templates/template_binder.h"
#include "framework/templates/template_logic.h"
#include "test_support/test_folder.h"

namespace template_test {

/** A folder under the test output folder that stands for "Assets/Game/"; removed at the end. */
class TempContent {
 public:
  explicit TempContent(const std::string& name) {
    root = game::testing::TestFolder::Root() / ("ty_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  ~TempContent() { std::filesystem::remove_all(root); }
  /** Writes text to "Assets/Game/" + relative. */
  void Write(const std::string& relative, const std::string& text) const {
    auto file = root / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::string Dir() const { return root.string(); }

 private:
  std::filesystem::path root;
};

/** A component with a number and a reference to another object. */
class Marker : public engine::Component {
 public:
  int count = 0;
  engine::GameObject* target = nullptr;
  int enables = 0;
  int countWhenEnabled = -1;

 protected:
  void OnEnable() override {
    ++enables;
    countWhenEnabled = count;
  }
};

inline void RegisterMarker() {
  framework::ComponentRegistry::Register<Marker>("Marker", [](Marker& m, framework::TemplateBinder& b) {
    b.Field("count", m.count);
    b.Field("target", m.target);
  });
}

}  // namespace template_test
