#pragma once
// A fresh folder under the system's temp directory, removed with everything in it at scope end, and a
// writer for the small files a test puts there.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "opencity-test-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Writes `bytes` to `relative` (folders made as needed) and returns the file's full path.
    std::string Write(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path p = path / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return p.string();
    }
    /// Makes a folder at `relative`, where a test wants a file to be, and returns its full path.
    std::string Folder(const std::string& relative) const {
        std::filesystem::create_directories(path / relative);
        return (path / relative).string();
    }
};

/// JSON nested `levels` deep: [[[...]]].
inline std::string DeeplyNested(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

}  // namespace testing_support
