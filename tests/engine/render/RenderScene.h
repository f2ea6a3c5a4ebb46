#pragma once
// Small scenes built in code for the renderer's tests.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace render_test {

inline engine::Camera* MakeCamera(engine::Vector3 position,
                                  engine::Quaternion rotation = engine::Quaternion::identity(),
                                  const char* tag = "MainCamera") {
    auto* go = new engine::GameObject("Camera");
    go->tag = tag;
    go->transform()->SetPositionAndRotation(position, rotation);
    return go->AddComponent<engine::Camera>();
}

/// A built-in mesh with an unlit material of one colour (so a screenshot shows that exact colour).
inline engine::MeshRenderer* MakeMesh(const char* mesh, engine::Vector3 position,
                                      engine::Vector3 scale = engine::Vector3::one(),
                                      engine::Color color = engine::Color::white(), bool unlit = true) {
    auto* go = new engine::GameObject(mesh);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Builtin(mesh));
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->material()->color = color;
    r->material()->unlit = unlit;
    return r;
}

}  // namespace render_test
