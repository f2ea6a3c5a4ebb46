#pragma once
// The program's few calls into the UI part: clicks and typed text from scripted input, and the buttons
// the report lists.
#include <nlohmann/json.hpp>
#include <string>

namespace app {

/// True when the UI part is built in (scripted clicks otherwise log that they were skipped).
bool UiAvailable();
/// Clicks the UI object at `path` ("Canvas/Panel/Button"); false (with the UI's logged reason) on failure.
bool UiClick(const std::string& path);
/// Types into the focused input field.
void UiTypeText(const std::string& text);
/// The active, interactable buttons as [{"path": ..., "text": ...}].
nlohmann::json UiActiveButtons();

}  // namespace app
