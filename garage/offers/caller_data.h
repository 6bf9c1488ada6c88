#pragma once
// A form opened through the form system receives the request; the caller's own data travels
// inside it.
#include <string>

#include "core/ui/open_ui_data.h"
#include "framework/reference/user_data.h"

namespace game {

inline const framework::UserData& CallerData(const framework::UserData& userData) {
  const OpenUIData* request = framework::UserDataAs<OpenUIData>(userData);
  return request ? request->openUserData : userData;
}

/** The caller data's type for error messages. */
inline std::string CallerDataTypeName(const framework::UserData& callerData) {
  return callerData.has_value() ? callerData.type().name() : "null";
}

}  // namespace game
