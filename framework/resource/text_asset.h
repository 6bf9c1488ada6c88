#pragma once
// The raw bytes of a file: tables, JSON settings, templates. Anything without a loader of its own.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/resource/asset.h"

namespace framework {

class TextAsset : public Asset {
 public:
  TextAsset() = default;
  explicit TextAsset(std::vector<uint8_t> content) : bytes(std::move(content)) {}
  /** The bytes as text (UTF-8 is passed through unchanged). */
  std::string Text() const { return std::string(bytes.begin(), bytes.end()); }

  std::vector<uint8_t> bytes;
};

}  // namespace framework
