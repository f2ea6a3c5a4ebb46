#pragma once
// RIFF/WAVE output: 16-bit PCM, one channel, little-endian, a "fmt " and a "data" chunk and nothing else,
// so the same samples always give the same bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace audiogen {

/// The whole file as bytes.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate);
/// Writes the file; false with `error` set when it cannot be written.
bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate,
              std::string& error);

}  // namespace audiogen
