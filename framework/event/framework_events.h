/*
 * Gives the outcomes of form, entity and scene requests, and the progress of a scene load, a
 * pooled class each, all built on one pattern. Create borrows an object from the ReferencePool,
 * sets every field and returns a raw pointer to pass on; Clear puts the object back to its
 * defaults for the next borrower. The id is there twice: as the constant EventId, usable without
 * an object, and through the virtual Id(), for code that holds only a GameEventArgs.
 */
#pragma once
// Events the framework itself fires when a form, an entity or a scene request finishes. Their
// ids start at 10000 so they never meet the game's own ids. Each carries the request's UserData
// unchanged, which is how a game system recognises its own requests (see UserDataAs).
#include <string>

#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"
#include "framework/reference/user_data.h"

namespace framework {

// Declared only, since the events hold plain pointers to these; a handler that calls into a form
// or entity includes its header itself.
class UIForm;
class Entity;

// The numbers must stay distinct, because Id() is what tells one event from another. They run
// without a gap from 10000 to 10009, so the next new event can take 10010.
struct FrameworkEventId {
  static constexpr int OpenUIFormSuccess = 10000;
  static constexpr int OpenUIFormFailure = 10001;
  static constexpr int CloseUIFormComplete = 10002;
  static constexpr int ShowEntitySuccess = 10003;
  static constexpr int ShowEntityFailure = 10004;
  static constexpr int HideEntityComplete = 10005;
  static constexpr int LoadSceneSuccess = 10006;
  static constexpr int LoadSceneFailure = 10007;
  static constexpr int LoadSceneUpdate = 10008;
  static constexpr int UnloadSceneSuccess = 10009;
};

class OpenUIFormSuccessEventArgs : public GameEventArgs {
 public:
  static constexpr int EventId = FrameworkEventId::OpenUIFormSuccess;
  int Id() const override { return EventId; }
  // A pooled object skips its constructor on reuse, so the values are assigned here one by one. A
  // field added to the class must also be set here, or it reaches handlers with its default.
  static OpenUIFormSuccessEventArgs* Create(int serialId, UIForm* uiForm, float duration, UserData userData) {
    auto* e = ReferencePool::Acquire<OpenUIFormSuccessEventArgs>();
    e->serialId = serialId;
    e->uiForm = uiForm;
    e->duration = duration;
    // The parameter is already this call's own copy, so moving it on saves a second one.
    e->userData = std::move(userData);
    return e;
  }
  // Assigning a fresh object resets every field through its initialiser, so a new field needs no
  // extra line here. It also lets go of the user data, which would otherwise live on in the pool.
  void Clear() override { *this = OpenUIFormSuccessEventArgs(); }

  int serialId = 0;
  // Not owned: Clear only sets it to null and never deletes the form.
  UIForm* uiForm = nullptr;
  float duration = 0;  // seconds from the request to the open form
  UserData userData;
};

// With no form to hand over, the event names what was asked for: the request's serial id, the
// asset, the group and the error text.
class OpenUIFormFailureEventArgs : public GameEventArgs {
 public:
  static constexpr int EventId = FrameworkEventId::OpenUIFormFailure;
  int Id() const override { return EventId; }
  static OpenUIFormFailureEventArgs* Create(int serialId, std::string assetName, std::string groupName,
                                            std::string errorMessage, UserData userData) {
    auto* e = ReferencePool::Acquire<OpenUIFormFailureEventArgs>();
    e->serialId = serialId;
    // The strings come in by value and are moved on, so a caller that passes temporaries pays for
    // no copy.
    e->assetName = std::move(assetName);
    e->groupName = std::move(groupName);
    e->errorMessage = std::move(errorMessage);
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = OpenUIFormFailureEventArgs(); }

  int serialId = 0;
  std::string assetName;
  std::string groupName;
  std::string errorMessage;
  UserData userData;
};

// Identifies the form by serial id and names instead of a pointer, so a handler can react without
// touching the form object.
class CloseUIFormCompleteEventArgs : public GameEventArgs {
 public:
  static constexpr int EventId = FrameworkEventId::CloseUIFormComplete;
  int Id() const override { return EventId; }
  static CloseUIFormCompleteEventArgs* Create(int serialId, std::string assetName, std::string groupName,
                                              UserData userData) {
    auto* e = ReferencePool::Acquire<CloseUIFormCompleteEventArgs>();
    e->serialId = serialId;
    e->assetName = std::move(assetName);
    e->groupName = std::move(groupName);
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = CloseUIFormCompleteEventArgs(); }

  int serialId = 0;
  std::string assetName;
  std::string groupName;
  UserData userData;
};

// The entity counterpart of OpenUIFormSuccessEventArgs, keyed by entity id instead of serial id.
class ShowEntitySuccessEventArgs : public GameEventArgs {
 public:
  static constexpr int EventId = FrameworkEventId::ShowEntitySuccess;
  int Id() const override { return EventId; }
  static ShowEntitySuccessEventArgs* Create(int entityId, Entity* entity, float duration, UserData userData) {
    auto* e = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
    e->entityId = entityId;
    e->entity = entity;
    e->duration = duration;
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = ShowEntitySuccessEventArgs(); }

  int entityId = 0;
  // Not owned, and set to null by Clear; a handler that needs the entity later can keep entityId
  // instead of this event.
  Entity* entity = nullptr;
  float duration = 0;
  UserData userData;
};

// Carries the entity id but no Entity pointer, so a handler must work from the id, the names and
// the error text.
class ShowEntityFailureEventArgs : public GameEventArgs {
 public:
  static constexpr int EventId = FrameworkEventId::ShowEntityFailure;
  int Id() const override { return EventId; }
  static ShowEntityFailureEventArgs* Create(int entityId, std::string assetName, std::string groupName,
                                            std::string errorMessage, UserData userData) {
    auto* e = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
    e->entityId = entityId;
    e->assetName = std::move(assetName);
    e->groupName = std::move(groupName);
    e->errorMessage = std::move(errorMessage);
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = ShowEntityFailureEventArgs(); }

  int entityId = 0;
  std::string assetName;
  std::string groupName;
  std::string errorMessage;
  UserData userData;
};

// Like the closing of a form, this passes the id and names but no pointer to the entity that was
// hidden.
class HideEntityCompleteEventArgs : public GameEventArgs {
 public:
  static constexpr int EventId = FrameworkEventId::HideEntityComplete;
  int Id() const override { return EventId; }
  static HideEntityCompleteEventArgs* Create(int entityId, std::string assetName, std::string groupName,
                                             UserData userData) {
    auto* e = ReferencePool::Acquire<HideEntityCompleteEventArgs>();
    e->entityId = entityId;
    e->assetName = std::move(assetName);
    e->groupName = std::move(groupName);
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = HideEntityCompleteEventArgs(); }

  int entityId = 0;
  std::string assetName;
  std::string groupName;
  UserData userData;
};

// Scene events have no numeric request id: a handler tells requests apart by assetName and
// userData.
class LoadSceneSuccessEventArgs : public GameEventArgs {
 public:
  static constexpr int EventId = FrameworkEventId::LoadSceneSuccess;
  int Id() const override { return EventId; }
  static LoadSceneSuccessEventArgs* Create(std::string assetName, float duration, UserData userData) {
    auto* e = ReferencePool::Acquire<LoadSceneSuccessEventArgs>();
    e->assetName = std::move(assetName);
    e->duration = duration;
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = LoadSceneSuccessEventArgs(); }

  std::string assetName;
  float duration = 0;
  UserData userData;
};

// Has no duration, unlike the success event; errorMessage takes its place.
class LoadSceneFailureEventArgs : public GameEventArgs {
 public:
  static constexpr int EventId = FrameworkEventId::LoadSceneFailure;
  int Id() const override { return EventId; }
  static LoadSceneFailureEventArgs* Create(std::string assetName, std::string errorMessage, UserData userData) {
    auto* e = ReferencePool::Acquire<LoadSceneFailureEventArgs>();
    e->assetName = std::move(assetName);
    e->errorMessage = std::move(errorMessage);
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = LoadSceneFailureEventArgs(); }

  std::string assetName;
  std::string errorMessage;
  UserData userData;
};

// Reports a load still under way, so it can concern the same asset as a later success or failure.
// Its id, 10008, lies above both of theirs: the numbers say nothing about the order of events.
class LoadSceneUpdateEventArgs : public GameEventArgs {
 public:
  static constexpr int EventId = FrameworkEventId::LoadSceneUpdate;
  int Id() const override { return EventId; }
  static LoadSceneUpdateEventArgs* Create(std::string assetName, float progress, UserData userData) {
    auto* e = ReferencePool::Acquire<LoadSceneUpdateEventArgs>();
    e->assetName = std::move(assetName);
    e->progress = progress;
    e->userData = std::move(userData);
    return e;
  }
  // Without this reset a reused object would keep the asset name and user data of an earlier load
  // until Create overwrote them.
  void Clear() override { *this = LoadSceneUpdateEventArgs(); }

  std::string assetName;
  float progress = 0;  // 0 to 1
  UserData userData;
};

// The smallest of the events: the asset name says which scene is gone, and userData whose request
// it was.
class UnloadSceneSuccessEventArgs : public GameEventArgs {
 public:
  static constexpr int EventId = FrameworkEventId::UnloadSceneSuccess;
  int Id() const override { return EventId; }
  static UnloadSceneSuccessEventArgs* Create(std::string assetName, UserData userData) {
    auto* e = ReferencePool::Acquire<UnloadSceneSuccessEventArgs>();
    e->assetName = std::move(assetName);
    e->userData = std::move(userData);
    return e;
  }
  void Clear() override { *this = UnloadSceneSuccessEventArgs(); }

  std::string assetName;
  UserData userData;
};

}  // namespace framework
