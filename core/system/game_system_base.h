#pragma once
// Every long-lived service of the game is a game system: it has a fixed id, is registered with
// SystemEntry, and is ticked once per frame while it is enabled.

namespace game {

class GameSystemBase {
 public:
  virtual ~GameSystemBase() = default;
  GameSystemBase(const GameSystemBase&) = delete;
  GameSystemBase& operator=(const GameSystemBase&) = delete;

  /** One of the SystemId values. */
  virtual int Id() const = 0;
  /** Called once per frame with the scaled frame time while the system is active and enabled. */
  virtual void OnUpdate(float /*elapseSeconds*/) {}
  /** Called once, when the system is handed to SystemEntry::AddSystem. */
  virtual void OnInit() {}
  /** Called when the system is removed or the registry shuts down; may run more than once.
   *  Overrides call the base first, then unsubscribe and hide what they own. */
  virtual void OnShutdown() { enabled = false; }

  bool Enabled() const { return enabled; }
  /** Asks the registry to remove the system with this system's id. */
  void RemoveSelf();

 protected:
  GameSystemBase() = default;

 private:
  bool enabled = true;
};

}  // namespace game
