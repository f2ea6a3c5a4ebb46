/*
 * Passes scripted clicks and typed text straight to the engine's static UI calls, keeping no
 * state; with no active buttons the report gets an empty JSON array, not null.
 */
#include "app/UiBridge.h"

#include "engine/ui/UI.h"

namespace app {

bool UiAvailable() { return true; }

bool UiClick(const std::string& path) { return engine::UI::Click(path); }

void UiTypeText(const std::string& text) { engine::UI::TypeText(text); }

nlohmann::json UiActiveButtons() {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [path, text] : engine::UI::ActiveButtons())
        out.push_back({{"path", path}, {"text", text}});
    return out;
}

}  // namespace app
