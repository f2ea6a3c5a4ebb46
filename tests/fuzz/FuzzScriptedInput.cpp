// Scripted input files (--input): read against the fuzz assets' bindings, then played for a few frames.
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "tests/fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& eng = fuzz::SharedEngine();
    engine::ScriptedInput script;
    std::vector<std::string> errors;
    if (!engine::ScriptedInput::Parse(fuzz::Text(data, size), "input.json", script, errors)) return 0;
    auto player = std::make_shared<engine::ScriptedInputPlayer>(std::move(script));
    engine::Input::Play(player);
    eng.RunFrames(3, 0.5f);
    engine::Input::Play(nullptr);
    return 0;
}
