// citygen: generates the city into assets/resources/City.
//   citygen [--seed N] <assets dir>
// Run it after changing the generator and commit what it writes; the freshness test fails until then.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/citygen/CityFiles.h"

// Exits with 0 on success or after printing the help, 1 when generating or writing fails, and 2
// when no folder was given.
int main(int argc, char** argv) {
    uint64_t seed = citygen::kDefaultSeed;
    std::string assets;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--help" || a == "-h") {
            std::printf(
                "usage: citygen [--seed N] <assets dir>\n  writes <assets dir>/resources/City/ (seed %llu by "
                "default)\n",
                static_cast<unsigned long long>(citygen::kDefaultSeed));
            return 0;
        } else {
            // Options and folder may come in either order; a later folder replaces an earlier one.
            assets = a;
        }
    }
    if (assets.empty()) {
        std::fprintf(stderr, "citygen: name the assets folder (e.g. citygen assets)\n");
        return 2;
    }
    std::vector<citygen::GeneratedFile> files;
    std::string error;
    // The || stops at the first failure, so nothing is passed to WriteCityFiles unless generation
    // succeeded, and error is printed for whichever step failed.
    if (!citygen::GenerateCityFiles(seed, files, error) ||
        !citygen::WriteCityFiles(files, assets + "/resources/City", error)) {
        std::fprintf(stderr, "citygen: %s\n", error.c_str());
        return 1;
    }
    // Sums the generated contents held in memory, not sizes read back from disk; dividing by
    // 1048576 makes 1 MB here 1024 * 1024 bytes.
    size_t bytes = 0;
    for (const auto& f : files) bytes += f.bytes.size();
    std::printf("citygen: wrote %zu files (%.1f MB) to %s/resources/City\n", files.size(), bytes / 1048576.0,
                assets.c_str());
    return 0;
}
