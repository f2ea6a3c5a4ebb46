#pragma once
// Engine-private: textures and sprites made at run time (Create/Decode) are not owned by resources;
// the UI module frees the ones still alive when the engine ends.
namespace engine {
class Object;
}

namespace engine::detail {

void KeepRuntimeAsset(Object* o);
void ForgetRuntimeAsset(Object* o);
/// Deletes every runtime asset still alive.
void FreeRuntimeAssets();

}  // namespace engine::detail
