#include "core/settings/save_file_setting.h"

#include <stdexcept>

#include "framework/serialization/secret.h"

namespace game {

void SaveFileSetting::Read(framework::JsonFieldReader& reader) {
  // Read as a Secret so that even the text of the key is never formatted on its way in.
  framework::Secret text;
  reader.Required("key", text);
  try {
    key = SaveKey::FromHex(text.Reveal());
  } catch (const std::invalid_argument&) {
    framework::JsonValueContext{reader.Context(), "key"}.Fail("ten hexadecimal digits (five bytes)");
  }
}

}  // namespace game
