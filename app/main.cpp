// Placeholder entry point until the program's options land.
#include "engine/core/Engine.h"

int main() {
    engine::Engine e;
    e.RunFrames(1);
    return 0;
}
