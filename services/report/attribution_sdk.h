#pragma once
// Our stand-in for the attribution SDK: it is initialised with the developer key and a receiver
// of its callbacks, started once, and takes named events with string values. It sends nothing
// anywhere; the analytics system keeps the local record of what was reported (the event log).
// The key is held as a secret and never printed.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "framework/serialization/secret.h"

namespace game {

/** The SDK's four callbacks: conversion data and app-open attribution, each success or failure. */
class IAttributionListener {
 public:
  virtual ~IAttributionListener() = default;
  virtual void OnConversionDataSuccess(const std::map<std::string, std::string>& data) = 0;
  virtual void OnConversionDataFail(const std::string& error) = 0;
  virtual void OnAppOpenAttribution(const std::map<std::string, std::string>& data) = 0;
  virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

class AttributionSdk {
 public:
  static AttributionSdk& Instance();

  /** Remembers the key and the receiver; the listener must outlive the SDK's use or be cleared. */
  void InitSdk(const framework::Secret& devKey, IAttributionListener* listener);
  /** The iPhone's store id of the app (not a secret). */
  void SetAppId(std::string appId) { this->appId = std::move(appId); }
  /** Starts once a key was given; a desktop has no install to attribute, so the receiver hears that
   *  there is no conversion data. */
  void StartSdk();
  bool IsStarted() const { return started; }
  bool HasKey() const { return !devKey.Empty(); }
  /** The key it was given (prints as "***"). */
  const framework::Secret& DevKey() const { return devKey; }
  const std::string& AppId() const { return appId; }

  /** Takes an event; false (and nothing counted) before the SDK has started. */
  bool SendEvent(std::string_view name, const std::map<std::string, std::string>& values);
  std::size_t EventsSent() const { return eventsSent; }

  /** Forgets the key, the receiver and the count (tests, and before a new start-up). */
  void Reset();

 private:
  framework::Secret devKey;
  std::string appId;
  IAttributionListener* listener = nullptr;
  bool started = false;
  std::size_t eventsSent = 0;
};

}  // namespace game
