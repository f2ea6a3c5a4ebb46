/*
 * Takes a path through checks that end in a real write: an empty path is refused, missing folders
 * are created, and a small probe file is written and deleted. The first step to fail puts its
 * message in `error` and stops the rest.
 */
#include "app/DataFolder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace app {

bool PrepareDataFolder(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path.empty()) {
        error = "the data folder is empty; give one with --data-dir";
        return false;
    }
    fs::create_directories(path, ec);
    if (ec) {
        error = "the data folder " + path + " cannot be created: " + ec.message();
        return false;
    }
    if (!fs::is_directory(path, ec)) {
        error = "the data folder " + path + " is not a folder";
        return false;
    }
    // Permissions alone do not tell (a read-only mount, root on a read-only folder): try a write.
    fs::path probe = fs::path(path) / (".write-test-" + std::to_string(::getpid()));
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "ok";
        out.flush();
        // The flush pushes the bytes out first, so this one test catches a file that did not open
        // as well as a write that failed.
        if (!out) {
            error = "the data folder " + path +
                    " cannot be written (check its permissions, or pick another with --data-dir)";
            fs::remove(probe, ec);
            return false;
        }
    }
    fs::remove(probe, ec);
    return true;
}

}  // namespace app
