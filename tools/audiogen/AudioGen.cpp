/*
 * Turns the clip recipes into complete WAV files in memory, and writes such files into a folder.
 * The two steps are separate so that a caller can compare the bytes without going through the
 * disk. Clips keep the order of the recipe table.
 */
#include "tools/audiogen/AudioGen.h"

#include <filesystem>
#include <fstream>

#include "tools/audiogen/ClipLibrary.h"
#include "tools/audiogen/WavWriter.h"

namespace audiogen {

std::vector<GeneratedClip> GenerateClips() {
    std::vector<GeneratedClip> out;
    for (const ClipRecipe& r : ClipRecipes()) {
        const Track t = r.make();
        GeneratedClip c;
        c.fileName = r.name + ".wav";
        c.bytes = EncodeWav(t.ToPcm16(), kSampleRate);
        c.seconds = t.seconds();
        c.loop = r.loop;
        out.push_back(std::move(c));
    }
    return out;
}

bool WriteClips(const std::vector<GeneratedClip>& clips, const std::string& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = dir + ": cannot create the folder: " + ec.message();
        return false;
    }
    for (const GeneratedClip& c : clips) {
        const std::string path = (std::filesystem::path(dir) / c.fileName).string();
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        // One check covers a failed open as well as a failed write, since both leave the stream in
        // a failed state. Clips written before the failure stay in the folder.
        if (!f) {
            error = path + ": cannot be written";
            return false;
        }
    }
    return true;
}

}  // namespace audiogen
