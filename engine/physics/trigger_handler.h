#pragma once
namespace engine {

class Collider;

/** Implemented by components that want to hear when a trigger starts or stops touching another
 *  collider. Both objects of the pair are told (and the objects of their rigidbodies). */
class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
