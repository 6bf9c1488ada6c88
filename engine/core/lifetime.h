#pragma once
// How a callback knows that the object it was made for is still there. An owner keeps a Lifetime
// as a member; callbacks that may run after the owner is gone (a load completing, a tween, a
// delayed action) capture a LifetimeToken and ask it first. The lifetime ends when the member is
// destroyed, or earlier with End() (an object destroyed now but freed at the end of the frame).
// It lives in the engine so the tween layer can use it as well as the framework and the game.
#include <memory>

namespace engine {

/** A weak view of a Lifetime: readable after the owner is gone, alive until the lifetime ends. */
class LifetimeToken {
 public:
  /** A token of no owner: not alive, and not Bound(). */
  LifetimeToken() = default;
  /** A token whose owner is already gone. */
  static LifetimeToken Ended() {
    LifetimeToken token;
    token.bound = true;
    return token;
  }

  bool Alive() const { return !state.expired(); }
  /** Whether it was taken from a lifetime at all (alive or not). */
  bool Bound() const { return bound; }

 private:
  friend class Lifetime;
  explicit LifetimeToken(const std::shared_ptr<const char>& state) : state(state), bound(true) {}

  std::weak_ptr<const char> state;
  bool bound = false;
};

/** A member whose end invalidates every token it handed out. Copying an owner gives the copy a
 *  lifetime of its own; tokens of the original stay with the original. */
class Lifetime {
 public:
  Lifetime() : state(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  ~Lifetime() = default;

  /** A token for a callback to capture. */
  LifetimeToken Token() const { return state ? LifetimeToken(state) : LifetimeToken::Ended(); }
  /** Ends the lifetime now, before the member goes; tokens read not alive from here on. */
  void End() { state.reset(); }
  bool Ended() const { return !state; }

 private:
  std::shared_ptr<const char> state;
};

}  // namespace engine
