// The game executable: a window when there is a display, a headless run otherwise. `game --help` lists
// every option.
#include "app/Options.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
    app::Options options;
    if (auto status = app::ParseOptions(argc, argv, options)) return *status;
    return app::Run(options);
}
