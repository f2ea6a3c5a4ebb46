#include "engine/ui/detail/UiRuntimeAssets.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace engine::detail {

namespace {
std::vector<Object*>& Live() {
    static std::vector<Object*> v;
    return v;
}
}  // namespace

void KeepRuntimeAsset(Object* o) { Live().push_back(o); }

void ForgetRuntimeAsset(Object* o) { std::erase(Live(), o); }

void FreeRuntimeAssets() {
    // Each deletion forgets itself; take the list first.
    std::vector<Object*> all = std::move(Live());
    Live().clear();
    for (Object* o : all) delete o;
}

}  // namespace engine::detail
