#pragma once
// Parsing JSON text from asset, data and input files. Include only in .cpp files (it brings in JSON).
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

/// Deeper nesting than this is refused before parsing: no asset needs it, and the readers and the JSON
/// library's own printing walk values recursively.
constexpr int kMaxJsonDepth = 256;

/// Parses `text` into `out`. False when it is not valid JSON, holds a number beyond the range of a double
/// (1e999), or nests deeper than kMaxJsonDepth; `error` then says which ("not valid JSON: ..."), for the
/// caller to put after the file's name.
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error);

/// The number as a float. False when `j` is not a number or lies beyond a float's range (1e300): such a
/// value would otherwise become infinity, or undefined behaviour where it is converted further.
bool JsonToFloat(const nlohmann::json& j, float& out);

/// Reads and parses the JSON file at `path`; a missing file, a folder or bad JSON gives one line in `error`
/// naming the file and what is wrong.
bool ReadJsonFile(const std::string& path, nlohmann::json& out, std::string& error);

}  // namespace engine
