#pragma once
// The registry of game systems. Additions and removals take effect at the end of the per-frame
// tick, so a system may add or remove systems, itself included, while it is being updated.
#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

#include "core/system/game_system_base.h"

namespace game {

class SystemEntry {
 public:
  SystemEntry();
  ~SystemEntry();
  SystemEntry(const SystemEntry&) = delete;
  SystemEntry& operator=(const SystemEntry&) = delete;

  /** The registry, or nullptr before the launch scene created it. */
  static SystemEntry* Instance() { return instance; }

  /** Queues the system and calls its OnInit at once; it becomes active at the end of the tick.
   *  A second system for an id that is still active when the additions are applied is refused
   *  with a logged error. Without a registry the system is shut down and dropped. */
  static void AddSystem(std::unique_ptr<GameSystemBase> system);
  /** Shuts down the active system with this id and the first pending one with it. */
  static void RemoveSystem(int id);
  /** Shuts the system down and removes it at the end of the tick. */
  static void RemoveSystem(GameSystemBase* system);
  /** The active system with this id, else the first pending one, else nullptr. */
  static GameSystemBase* GetSystem(int id);
  static bool ContainSystem(int id);

  /** The per-frame tick: updates enabled systems, then applies removals, then additions. */
  void Tick(float elapseSeconds);
  /** Shuts down every active and then every pending system (the registry's scene object goes). */
  void Disable();

  std::size_t ActiveCount() const { return systems.size(); }

 private:
  static inline SystemEntry* instance = nullptr;
  // Ordered by id: the tick order is stable and readable.
  std::map<int, std::unique_ptr<GameSystemBase>> systems;
  std::vector<std::unique_ptr<GameSystemBase>> pendingAdd;
  // The id is taken when the removal is asked for, so the tick never reads a freed system.
  std::vector<int> pendingRemove;
  // Removed systems stay alive until the end of the frame in which they were removed.
  std::vector<std::unique_ptr<GameSystemBase>> graveyard;

  void Add(std::unique_ptr<GameSystemBase> system);
  void Remove(int id);
  void Remove(GameSystemBase* system);
  GameSystemBase* Get(int id) const;
  bool IsKnown(int id) const;
};

/** The typed accessor every concrete system offers: the registered instance of exactly T. */
template <typename T>
T* GetSystemAs(int id) {
  GameSystemBase* system = SystemEntry::GetSystem(id);
  return system && typeid(*system) == typeid(T) ? static_cast<T*>(system) : nullptr;
}

}  // namespace game
