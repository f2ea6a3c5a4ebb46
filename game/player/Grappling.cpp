/*
 * Puts up a rope from the player's hand to a target that the PlayerAdvanceController has already
 * picked, and takes it down again. ThrowWeb() is the entry: it runs a coroutine that either starts
 * a rope or swaps the one that is out. StartGrapple() chooses the rope's end and the follow-up by
 * the target's tag, and LateUpdate() keeps the near end on the hand. The flag `grappling` and the
 * countdown `grapplingCdTimer` tie these steps together.
 */
#include "game/player/Grappling.h"

#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/WallClimbingController.h"

namespace game {

// The hub on this same object comes first, so a character that has its own uses its own hand and
// line. The shared instance is the fallback.
PlayerCharacterScriptsContainer* Grappling::PCSCInstance() const {
    if (auto* own = GetComponent<PlayerCharacterScriptsContainer>()) return own;
    return PlayerCharacterScriptsContainer::Instance();
}

Transform* Grappling::cameraTransform() const {
    auto* cameras = CM_CameraController::Instance();
    Camera* camera = cameras ? cameras->mainCamera.get() : nullptr;
    return camera ? camera->transform() : nullptr;
}

Transform* Grappling::handObjectReference() const {
    auto* hub = PCSCInstance();
    return hub ? hub->grapplingHandReference.get() : nullptr;
}

LineRenderer* Grappling::lineRenderer() const {
    auto* hub = PCSCInstance();
    return hub ? hub->grapplingLineRenderer.get() : nullptr;
}

void Grappling::ThrowWeb() {
    // One throw runs at a time: an earlier routine still waiting for its frame ends would
    // otherwise go on and start a rope of its own.
    if (lastCoroutine) StopCoroutine(lastCoroutine);
    lastCoroutine = StartCoroutine(ThrowRoutine());
}

Coroutine Grappling::ThrowRoutine() {
    // With no rope out, the start happens without waiting and the countdown still applies, so this
    // throw can be refused.
    if (!grappling) {
        StartGrapple();
        co_return;
    }
    // A rope is out: down now, up again at the new target two frame ends later, past the countdown.
    StopGrapple();
    co_await WaitForEndOfFrame();
    // StopGrapple() has just set the countdown to its full length. Unless it is cleared here,
    // StartGrapple() would return at its first test and the swap would only take the rope down.
    grapplingCdTimer = 0.0f;
    if (LineRenderer* lr = lineRenderer()) lr->SetPositionCount(0);
    co_await WaitForEndOfFrame();
    StartGrapple();
}

void Grappling::StartGrapple() {
    if (grapplingCdTimer > 0.0f) return;
    auto* hub = PCSCInstance();
    PlayerAdvanceController* advance = hub ? hub->playerAdvanceController.get() : nullptr;
    // A missing hub, controller or target all end as a null target, so one test covers the three.
    Transform* target = advance ? advance->currentlyHittedTransform.get() : nullptr;
    if (!target) {
        LumenDebugExtensions::Log("Grappling: no web target; the rope stays down", this);
        return;
    }
    LineRenderer* lr = lineRenderer();
    const GameObject* object = target->gameObject();
    // Only the four kinds of target have a follow-up; a rope at anything else would hang there for good.
    if (object->CompareTag(PlayerPrefsHandler::wallTagString)) {
        // Checked before any state changes, so a refused wall leaves no rope marked as out.
        WallClimbingController* climbing = hub->wallClimbingController.get();
        if (!climbing) {
            LumenDebugExtensions::LogWarning(
                "Grappling: the player has no WallClimbingController; the rope "
                "stays down",
                this);
            return;
        }
        grappling = true;
        if (lr) lr->SetPositionCount(2);
        // A wall takes its end point from the climbing controller; the other three tags take
        // theirs from the PlayerAdvanceController.
        grapplePoint = climbing->hittedPosition;
        advance->WebHittedToWall();
    } else if (object->CompareTag(PlayerPrefsHandler::vehicleTagString) ||
               object->CompareTag(PlayerPrefsHandler::enemyTagString) ||
               object->CompareTag(PlayerPrefsHandler::drageableTagString)) {
        grappling = true;
        if (lr) lr->SetPositionCount(2);
        grapplePoint = advance->dragableHittedPosition;
        advance->WebHittedToDrageable();
    } else {
        LumenDebugExtensions::Log(
            fmt::format("Grappling: a target tagged \"{}\" cannot hold the web; the rope stays down",
                        object->tag),
            this);
        return;
    }
    // The line is only the picture of the rope: without a renderer the grapple still counts as
    // started and the follow-up has already run.
    if (lr) {
        lr->SetEnabled(true);
        if (Transform* hand = handObjectReference()) lr->SetPosition(0, hand->position());
        // Point 1 can be written only while the line holds two points, so the count is read again
        // after the follow-up calls.
        if (lr->positionCount() > 1) lr->SetPosition(1, grapplePoint);
    }
}

void Grappling::StopGrapple() {
    // Leaving early when no rope is out keeps a repeated stop from starting the countdown afresh.
    if (!grappling) return;
    grappling = false;
    grapplingCdTimer = grapplingCd;
    if (LineRenderer* lr = lineRenderer()) {
        lr->SetPositionCount(0);
        lr->SetEnabled(false);
    }
}

void Grappling::ExecuteGrapple() { (void)transform()->position(); }

void Grappling::Update() {
    // The last step may take the timer slightly below zero, which StartGrapple() treats as
    // finished.
    if (grapplingCdTimer > 0.0f) grapplingCdTimer -= Time::deltaTime();
}

void Grappling::LateUpdate() {
    if (!grappling) return;
    LineRenderer* lr = lineRenderer();
    Transform* hand = handObjectReference();
    // Only the hand's end moves each frame; the far end stays at the point set when the rope went
    // up. The count is tested because a line with no points has no index 0.
    if (lr && hand && lr->positionCount() > 0) lr->SetPosition(0, hand->position());
}

static Registrar reg([] {
    using G = Grappling;
    Class<G, Behaviour>("Grappling")
        .Field("whatIsGrappleable", &G::whatIsGrappleable)
        .Field("maxGrappleDistance", &G::maxGrappleDistance)
        .Field("grappleDelayTime", &G::grappleDelayTime)
        .Field("overshootYAxis", &G::overshootYAxis)
        .Field("grapplingCd", &G::grapplingCd)
        .Method("ThrowWeb", &G::ThrowWeb)
        .Method("StartGrapple", &G::StartGrapple)
        .Method("StopGrapple", &G::StopGrapple);
});

}  // namespace game
