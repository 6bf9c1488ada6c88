#pragma once
// The start-up steps the launch procedures run in order: resources, groups, settings and the base
// systems; the data tables; shader warm-up; the forms every phase needs; the SDKs.
#include "framework/task/task.h"

namespace game {

class GameInitializer {
 public:
  static framework::Task<void> InitResources();
  static framework::Task<void> InitBase();
  static framework::Task<void> LoadDataTables();
  static framework::Task<void> WarmUpShaders();
  static framework::Task<void> PrepareCommonForms();
  static framework::Task<void> InitSdks();
};

}  // namespace game
