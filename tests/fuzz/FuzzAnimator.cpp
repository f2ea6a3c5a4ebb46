// Animator controller files.
#include "engine/animation/AnimatorController.h"
#include "tests/fuzz/FuzzEngine.h"

// Parses the raw input as a controller file once the shared engine is up; result and errors are
// dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SharedEngine();
    std::vector<std::string> errors;
    auto c = engine::AnimatorController::Parse(fuzz::Text(data, size), "fuzz.json", errors);
    return 0;
}
