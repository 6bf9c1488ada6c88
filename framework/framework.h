#pragma once
// The one framework instance the game runs on: it owns the managers and shuts them down in the
// reverse order of their dependencies. It does not run the frame; the frame loop calls each
// manager's Update in the order it writes down.
#include <memory>
#include <string>

#include "framework/entity/entity_manager.h"
#include "framework/event/event_pool.h"
#include "framework/procedure/procedure_manager.h"
#include "framework/resource/resource_manager.h"
#include "framework/scene/scene_manager.h"
#include "framework/ui/ui_manager.h"

namespace framework {

struct FrameworkConfig {
  /** The folder that asset paths "Assets/Game/..." stand for. */
  std::string contentRoot;
  /** Assets are read straight from the content folder, with no resource initialisation step. */
  bool editorResourceMode = false;
  /** The procedure the game starts in ("ProcedureLaunch", or "ProcedureMergeTest" for the garage only). */
  std::string entranceProcedure = "ProcedureLaunch";
};

class Framework {
 public:
  /** Makes the instance. Throws std::logic_error if one exists. */
  static Framework& Create(FrameworkConfig config);
  /** The instance. Throws std::logic_error if there is none. */
  static Framework& Get();
  static bool Exists();
  /** Shuts down procedures, forms, entities, scenes, resources, events and the reference pool, in that order, and deletes
   *  the instance. Nothing happens if there is none. */
  static void Destroy();

  Framework(const Framework&) = delete;
  Framework& operator=(const Framework&) = delete;
  ~Framework();

  const FrameworkConfig& Config() const { return config; }
  bool EditorResourceMode() const { return config.editorResourceMode; }

  EventPool& Events() { return *events; }
  ResourceManager& Resources() { return *resources; }
  ProcedureManager& Procedures() { return *procedures; }
  SceneManager& Scenes() { return *scenes; }
  EntityManager& Entities() { return *entities; }
  UIManager& UI() { return *ui; }

 private:
  explicit Framework(FrameworkConfig config);
  void Shutdown();

  FrameworkConfig config;
  std::unique_ptr<EventPool> events;
  std::unique_ptr<ResourceManager> resources;
  std::unique_ptr<ProcedureManager> procedures;
  std::unique_ptr<SceneManager> scenes;
  std::unique_ptr<EntityManager> entities;
  std::unique_ptr<UIManager> ui;
};

}  // namespace framework
