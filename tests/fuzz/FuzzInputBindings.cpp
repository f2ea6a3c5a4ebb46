// Input binding files.
#include "engine/input/InputBindings.h"
#include "tests/fuzz/FuzzEngine.h"

// Parses the raw input into bindings made anew for each call, once the shared engine is up; errors
// are dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SharedEngine();
    engine::InputBindings b;
    std::vector<std::string> errors;
    engine::InputBindings::Parse(fuzz::Text(data, size), "InputBindings.json", b, errors);
    return 0;
}
