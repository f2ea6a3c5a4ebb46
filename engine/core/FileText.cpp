/*
 * Reads a whole file into a string, ruling out a missing path and a folder before opening so that
 * the message can name the cause. The shorter overload drops that message.
 */
#include "engine/core/FileText.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

bool ReadFileText(const std::string& path, std::string& out) {
    std::string error;
    return ReadFileText(path, out, error);
}

bool ReadFileText(const std::string& path, std::string& out, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code overload reports a failed lookup through its result instead of throwing.
    fs::file_status st = fs::status(path, ec);
    if (!fs::exists(st)) {
        error = path + ": no such file";
        return false;
    }
    // A folder opens as a stream on Linux and then fails on the first read; say what it is instead.
    if (fs::is_directory(st)) {
        error = path + ": is a folder, not a file";
        return false;
    }
    // Binary mode keeps line endings untranslated.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened (" + std::strerror(errno) + ")";
        return false;
    }
    try {
        // Stream buffer iterators do not skip whitespace; an empty file gives an empty string and
        // counts as success.
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& e) {
        error = path + ": cannot be read (" + e.what() + ")";
        return false;
    }
    if (in.bad()) {
        error = path + ": cannot be read";
        return false;
    }
    return true;
}

}  // namespace engine
