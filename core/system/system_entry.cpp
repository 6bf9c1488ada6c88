/*
 * Owns the game systems and moves them between three places: the pending list, the active map and
 * the graveyard. The static functions forward to the one current instance, whose queued changes
 * are applied by Tick. OnInit and OnShutdown run at the moment of the request, while moves in and
 * out of the active map wait for the end of Tick. Calls into systems for start, update and
 * shutdown go through engine::Guarded under a label.
 */
#include "core/system/system_entry.h"

#include <algorithm>

#include "engine/core/log.h"

namespace game {
namespace {
void ShutDown(GameSystemBase* system) {
  engine::Guarded("GameSystem.OnShutdown", [system] { system->OnShutdown(); });
}
}  // namespace

SystemEntry::SystemEntry() {
  if (instance) engine::Log::Warning("a second SystemEntry replaces the first");
  instance = this;
}

SystemEntry::~SystemEntry() {
  // A registry already replaced by a newer one must not clear the newer one's pointer.
  if (instance == this) instance = nullptr;
}

void SystemEntry::AddSystem(std::unique_ptr<GameSystemBase> system) {
  if (!system) return;
  if (!instance) {
    engine::Log::Error("AddSystem without a SystemEntry: system {} dropped", system->Id());
    return;
  }
  instance->Add(std::move(system));
}

void SystemEntry::RemoveSystem(int id) {
  if (instance) instance->Remove(id);
}

void SystemEntry::RemoveSystem(GameSystemBase* system) {
  if (instance && system) instance->Remove(system);
}

GameSystemBase* SystemEntry::GetSystem(int id) { return instance ? instance->Get(id) : nullptr; }

bool SystemEntry::ContainSystem(int id) { return instance && instance->IsKnown(id); }

void SystemEntry::Add(std::unique_ptr<GameSystemBase> system) {
  GameSystemBase* raw = system.get();
  // Queued before OnInit runs, so OnInit can already find its own system by id.
  pendingAdd.push_back(std::move(system));
  engine::Guarded("GameSystem.OnInit", [raw] { raw->OnInit(); });
}

void SystemEntry::Remove(int id) {
  if (auto it = systems.find(id); it != systems.end()) {
    ShutDown(it->second.get());
    // Only the id is noted: erasing now would break the loop in Tick when a system removes itself.
    pendingRemove.push_back(id);
  }
  auto pending = std::find_if(pendingAdd.begin(), pendingAdd.end(), [id](const auto& s) { return s->Id() == id; });
  if (pending != pendingAdd.end()) {
    ShutDown(pending->get());
    // Kept alive rather than freed, since the caller may be the very system being removed.
    graveyard.push_back(std::move(*pending));
    pendingAdd.erase(pending);
  }
}

void SystemEntry::Remove(GameSystemBase* system) {
  ShutDown(system);
  pendingRemove.push_back(system->Id());
}

GameSystemBase* SystemEntry::Get(int id) const {
  if (auto it = systems.find(id); it != systems.end()) return it->second.get();
  for (const auto& s : pendingAdd)
    if (s->Id() == id) return s.get();
  return nullptr;
}

bool SystemEntry::IsKnown(int id) const { return Get(id) != nullptr; }

void SystemEntry::Tick(float elapseSeconds) {
  // Systems removed in the previous frame have had a whole frame for late callers to let go.
  graveyard.clear();
  for (auto& [id, system] : systems) {
    GameSystemBase* s = system.get();
    if (s->Enabled()) engine::Guarded("GameSystem.OnUpdate", [s, elapseSeconds] { s->OnUpdate(elapseSeconds); });
  }
  // Removals first, so a phase may replace a system with a new instance of the same id.
  for (int removedId : pendingRemove) {
    auto it = systems.find(removedId);
    // An id queued twice is found only the first time.
    if (it == systems.end()) continue;
    graveyard.push_back(std::move(it->second));
    systems.erase(it);
  }
  pendingRemove.clear();
  // Moved to a local list, so a system queued during the ShutDown below waits for the next tick
  // instead of changing the list being walked.
  std::vector<std::unique_ptr<GameSystemBase>> additions = std::move(pendingAdd);
  pendingAdd.clear();
  for (auto& system : additions) {
    int id = system->Id();
    if (systems.count(id)) {
      engine::Log::Error("system id {} is already registered; the new system is dropped", id);
      ShutDown(system.get());
      graveyard.push_back(std::move(system));
      continue;
    }
    systems.emplace(id, std::move(system));
  }
}

void SystemEntry::Disable() {
  for (auto& [id, system] : systems) ShutDown(system.get());
  for (auto& system : pendingAdd) ShutDown(system.get());
}

}  // namespace game
