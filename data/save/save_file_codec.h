#pragma once
// The save file's encoding: the record as pretty-printed UTF-8 JSON, members in declaration
// order, every byte combined with the key by exclusive-or. Readers accept any JSON white space;
// members missing from the file keep their defaults and unknown members are ignored.
#include <string>
#include <string_view>
#include <vector>

#include "data/save/persistence_data.h"
#include "data/save/save_settings.h"

namespace game {

class SaveFileCodec {
 public:
  static std::string ToJson(const PersistenceData& data);
  /** std::invalid_argument for text that is not JSON or has a member of the wrong type. Values
   *  brought back into shape on the way (a slot list of the wrong length) are described in
   *  corrections. */
  static PersistenceData FromJson(std::string_view json, std::vector<std::string>& corrections);
  /** Exclusive-or of byte i with key byte i mod 5; applying it twice gives the input back. */
  static void Scramble(std::string& bytes, const SaveSettings::Key& key);

  static std::string Encode(const PersistenceData& data, const SaveSettings::Key& key);
  static PersistenceData Decode(std::string_view bytes, const SaveSettings::Key& key,
                                std::vector<std::string>& corrections);
};

}  // namespace game
