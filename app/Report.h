#pragma once
// The end state of a run as JSON, for tests and replays. Every field depends only on the build, the seed,
// the scripted input and the starting data folder, never on the wall clock, so two runs can be compared.
//
//   scene            active scene's name
//   frames           frames run (Time::frameCount)
//   time             scaled game time, seconds
//   unscaledTime     unscaled time, seconds
//   timeScale        the raw time scale
//   objects          live game objects in loaded scenes (the survive-loads scene included)
//   prefs            every stored setting, key -> value
//   ui               active interactable buttons, [{"path", "text"}]
//   player           {"position": [x, y, z], "state", "health"} for the object tagged "Player", else null;
//                    state and health come from ReportHooks ("player.state", "player.health"), null without
//   errors, warnings lines logged at those levels
//   persistentStore  whether settings are saved on disk
//   ...              one field per other ReportHooks key
#include <nlohmann/json.hpp>
#include <string>

namespace app {

/// The report of the running engine's current state.
nlohmann::json BuildReport();
/// Writes `report` to `path` (indented); false with the reason in `error`.
bool WriteReport(const std::string& path, const nlohmann::json& report, std::string& error);

}  // namespace app
