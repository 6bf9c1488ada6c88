#include "framework/framework.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "framework/reference/reference_pool.h"

namespace framework {
namespace {
std::unique_ptr<Framework>& Instance() {
  static std::unique_ptr<Framework> instance;
  return instance;
}
}  // namespace

Framework::Framework(FrameworkConfig cfg)
    : config(std::move(cfg)),
      events(std::make_unique<EventPool>()),
      resources(std::make_unique<ResourceManager>()),
      procedures(std::make_unique<ProcedureManager>()),
      scenes(std::make_unique<SceneManager>(*resources, *events)),
      entities(std::make_unique<EntityManager>(*resources, *events)),
      ui(std::make_unique<UIManager>(*resources, *events)) {
  resources->SetContentRoot(config.contentRoot);
}

Framework::~Framework() { Shutdown(); }

Framework& Framework::Create(FrameworkConfig config) {
  if (Instance()) throw std::logic_error("the framework already exists");
  Instance().reset(new Framework(std::move(config)));
  return *Instance();
}

Framework& Framework::Get() {
  if (!Instance()) throw std::logic_error("the framework has not been created");
  return *Instance();
}

bool Framework::Exists() { return Instance() != nullptr; }

void Framework::Destroy() {
  if (!Instance()) return;
  // Shut down while Get() still works: procedures leaving may still use the other managers.
  Instance()->Shutdown();
  Instance().reset();
}

void Framework::Shutdown() {
  if (!procedures) return;
  // Users before what they use: procedures drive everything, events may still be fired while the
  // others shut down, and pooled objects can only be freed once nobody is left to release one.
  procedures->Shutdown();
  ui->Shutdown();
  entities->Shutdown();
  scenes->Shutdown();
  resources->Shutdown();
  events->Shutdown();
  procedures.reset();
  ui.reset();
  entities.reset();
  scenes.reset();
  resources.reset();
  events.reset();
  ReferencePool::ClearAll();
}

}  // namespace framework
