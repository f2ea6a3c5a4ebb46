#pragma once
#include <string>

namespace engine {

/// Reads the whole file at `path` into `out` (bytes as they are). False when it cannot be opened or read;
/// the caller says what the file was for.
bool ReadFileText(const std::string& path, std::string& out);

}  // namespace engine
