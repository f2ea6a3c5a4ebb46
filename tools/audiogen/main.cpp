// audiogen <output dir>: writes the game's clips (see ClipLibrary.cpp) as WAV files into the folder.
// The committed copies live in assets/resources/Audio; rerun after changing a recipe:
//   build/release/tools/audiogen/audiogen assets/resources/Audio
#include <cstdio>
#include <string>

#include "tools/audiogen/AudioGen.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fprintf(
            stderr,
            "usage: audiogen <output dir>\n  writes the game's sound clips as 16-bit mono WAV files\n");
        return argc == 2 ? 0 : 2;
    }
    const std::string dir = argv[1];
    std::string error;
    const auto clips = audiogen::GenerateClips();
    if (!audiogen::WriteClips(clips, dir, error)) {
        std::fprintf(stderr, "audiogen: %s\n", error.c_str());
        return 1;
    }
    double seconds = 0.0;
    size_t bytes = 0;
    for (const auto& c : clips) {
        seconds += c.seconds;
        bytes += c.bytes.size();
    }
    std::printf("audiogen: %zu clips, %.1f s, %.2f MB into %s\n", clips.size(), seconds, bytes / 1048576.0,
                dir.c_str());
    return 0;
}
