/*
 * Keeps the wheel models of an axle and its wheel colliders in step. Awake only fills in a model
 * where a wheel has none, while CheckToGeneratePivots replaces the models on both the axle and its
 * wheels.
 */
#include "engine/packages/vehicle_physics/Torvo_Axle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/packages/vehicle_physics/Torvo_WheelCollider.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void Torvo_Axle::Awake() {
    // The wheels show these models unless they name their own.
    if (leftWheelCollider && !leftWheelCollider->wheelModel) leftWheelCollider->wheelModel = leftWheelModel;
    if (rightWheelCollider && !rightWheelCollider->wheelModel)
        rightWheelCollider->wheelModel = rightWheelModel;
    brakeBalance = std::clamp(brakeBalance, 0.0f, 1.0f);
    antirollForce = std::max(0.0f, antirollForce);
}

namespace {

/// The pivot for `model`, or `model` itself when it draws nothing of its own.
Transform* PivotFor(Transform* model, const Quaternion& rotation) {
    auto* renderer = model ? model->GetComponent<MeshRenderer>() : nullptr;
    // Covers an empty slot as well as a model without a renderer. A pivot made earlier has no
    // renderer either, so running this twice does not nest pivots.
    if (!renderer) return model;
    auto* pivot = new GameObject("Pivot_" + model->gameObject()->name);
    pivot->transform()->SetPositionAndRotation(renderer->bounds().center, rotation);
    // The order matters: the model's old parent must be read before the model moves under the
    // pivot. Passing true keeps world poses, so nothing shifts on screen.
    pivot->transform()->SetParent(model->parent(), true);
    model->SetParent(pivot->transform(), true);
    return pivot->transform();
}

}  // namespace

void Torvo_Axle::CheckToGeneratePivots() {
    const Quaternion rotation = transform()->rotation();
    rightWheelModel = PivotFor(rightWheelModel.get(), rotation);
    // Unlike Awake, this overwrites a model the wheel named for itself, and clears it when the
    // axle's slot is empty.
    if (rightWheelCollider) rightWheelCollider->wheelModel = rightWheelModel;
    leftWheelModel = PivotFor(leftWheelModel.get(), rotation);
    if (leftWheelCollider) leftWheelCollider->wheelModel = leftWheelModel;
}

static Registrar reg([] {
    using A = Torvo_Axle;
    Class<A, Behaviour>("Torvo_Axle")
        .Field("leftWheelModel", &A::leftWheelModel)
        .Field("rightWheelModel", &A::rightWheelModel)
        .Field("leftWheelCollider", &A::leftWheelCollider)
        .Field("rightWheelCollider", &A::rightWheelCollider)
        .Field("isPower", &A::isPower)
        .Field("isSteer", &A::isSteer)
        .Field("isBrake", &A::isBrake)
        .Field("isHandbrake", &A::isHandbrake)
        .Field("isRear", &A::isRear)
        .Field("brakeBalance", &A::brakeBalance)
        .Field("antirollForce", &A::antirollForce)
        .Method("CheckToGeneratePivots", &A::CheckToGeneratePivots);
});

}  // namespace engine
