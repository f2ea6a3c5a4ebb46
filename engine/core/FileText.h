#pragma once
#include <string>

namespace engine {

/// Reads the whole file at `path` into `out` (bytes as they are). False when it is missing, is a folder or
/// cannot be read; the caller says what the file was for.
bool ReadFileText(const std::string& path, std::string& out);
/// The same; on failure `error` is one line naming the file and what is wrong with it ("<path>: is a
/// folder, not a file").
bool ReadFileText(const std::string& path, std::string& out, std::string& error);

}  // namespace engine
