#pragma once
// A sequence plays tweens and callbacks on one time line: appended one after another, joined to
// run together, or inserted at a time. It owns what it holds; build it before it starts.
#include <memory>
#include <vector>

#include "tween/tween.h"

namespace tween {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

class Sequence : public Tween {
  struct Key {};

 public:
  explicit Sequence(Key) { ease = Ease::Linear; }
  /** A new, empty, playing sequence handed to the TweenManager (same as NewSequence()). */
  static SequencePtr Create();

  /** Adds the tween at the end of the time line. */
  SequencePtr Append(TweenPtr tween);
  /** Adds the tween at the start time of the last tween, callback or interval added. */
  SequencePtr Join(TweenPtr tween);
  /** Adds the tween at the start, pushing everything else later. */
  SequencePtr Prepend(TweenPtr tween);
  /** Adds the tween at a time; the sequence grows if it ends later. */
  SequencePtr Insert(float atTime, TweenPtr tween);
  SequencePtr AppendInterval(float seconds);
  SequencePtr PrependInterval(float seconds);
  SequencePtr AppendCallback(TweenCallback callback);
  SequencePtr InsertCallback(float atTime, TweenCallback callback);

  // The settings of Tween, returning the sequence so building can go on in one expression.
  SequencePtr SetEase(Ease value) { return Self(Tween::SetEase(value)); }
  SequencePtr SetEase(EaseFunction f) { return Self(Tween::SetEase(std::move(f))); }
  SequencePtr SetDelay(float s) { return Self(Tween::SetDelay(s)); }
  SequencePtr SetLoops(int n, LoopType type = LoopType::Restart) { return Self(Tween::SetLoops(n, type)); }
  SequencePtr SetUpdate(bool unscaled) { return Self(Tween::SetUpdate(unscaled)); }
  SequencePtr SetTarget(const void* t) { return Self(Tween::SetTarget(t)); }
  SequencePtr SetId(std::string v) { return Self(Tween::SetId(std::move(v))); }
  SequencePtr SetAutoKill(bool v) { return Self(Tween::SetAutoKill(v)); }
  SequencePtr SetLink(engine::GameObject& o) { return Self(Tween::SetLink(o)); }
  SequencePtr OnStart(TweenCallback c) { return Self(Tween::OnStart(std::move(c))); }
  SequencePtr OnUpdate(TweenCallback c) { return Self(Tween::OnUpdate(std::move(c))); }
  SequencePtr OnStepComplete(TweenCallback c) { return Self(Tween::OnStepComplete(std::move(c))); }
  SequencePtr OnComplete(TweenCallback c) { return Self(Tween::OnComplete(std::move(c))); }
  SequencePtr OnKill(TweenCallback c) { return Self(Tween::OnKill(std::move(c))); }

 protected:
  void Apply(float eased, int loop, bool events) override;
  void OnLoopRestart() override;
  void Release() override;

 private:
  struct Item {
    double start = 0;
    TweenPtr tween;          // or
    TweenCallback callback;  // exactly one of the two
  };
  static SequencePtr Self(const TweenPtr& p) { return std::static_pointer_cast<Sequence>(p); }
  SequencePtr Me() { return Self(shared_from_this()); }
  bool Adopt(const TweenPtr& tween);
  bool CanChange() const;
  void Place(Item item);
  void ShiftAll(double seconds);
  void Rewind();

  std::vector<Item> items;  // by start time; equal starts keep the order they were added in
  double lastStart = 0;
  double playHead = -1;  // sequence time last applied; -1 before the first step of a loop
};

/** A new, empty, playing sequence handed to the TweenManager. */
SequencePtr NewSequence();

}  // namespace tween
