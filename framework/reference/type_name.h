#pragma once
// Readable type names for log and error messages ("game::TextAsset", not a mangled symbol).
#include <string>
#include <typeindex>

namespace framework {

std::string TypeName(std::type_index type);

}  // namespace framework
