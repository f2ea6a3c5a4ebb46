#pragma once
// Generates every clip of the game into a folder, as "<name>.wav" (16-bit mono PCM at 22050 Hz).
#include <cstdint>
#include <string>
#include <vector>

namespace audiogen {

struct GeneratedClip {
    std::string fileName;        ///< "<name>.wav"
    std::vector<uint8_t> bytes;  ///< the whole WAV file
    double seconds = 0.0;
    bool loop = false;
};

/// Every clip, synthesised in memory (deterministic: the same bytes on every run and machine).
std::vector<GeneratedClip> GenerateClips();
/// Writes the clips into `dir` (created when missing); false with `error` set on the first failure.
bool WriteClips(const std::vector<GeneratedClip>& clips, const std::string& dir, std::string& error);

}  // namespace audiogen
