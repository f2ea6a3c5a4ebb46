// PNG (and JPEG) pictures.
#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Texture2D t;
    t.LoadImage(data, size);
    return 0;
}
