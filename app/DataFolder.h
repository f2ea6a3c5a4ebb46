#pragma once
#include <string>

namespace app {

/// Makes sure `path` is a folder the program can write (creating it and its parents when missing).
/// On failure returns false with one line saying what is wrong in `error`.
bool PrepareDataFolder(const std::string& path, std::string& error);

}  // namespace app
