/*
 * Logs two settings of one navigation agent on request, using the assigned agent or else the one
 * on the same object.
 */
#include "game/core/devtools/NavMeshAgentTypeGetterTester.h"

#include "engine/core/Reflect.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

void NavMeshAgentTypeGetterTester::Awake() {
    // The override must call the base, or the component would stay enabled outside developer mode.
    DeveloperOnlyBehaviour::Awake();
    if (!navMesh) navMesh = gameObject()->GetComponent<NavMeshAgent>();
}

void NavMeshAgentTypeGetterTester::NavMeshAgentID() {
    // Checked here as well, because a disabled component's methods can still be called.
    if (!DeveloperMode()) return;
    if (NavMeshAgent* agent = navMesh.get())
        Log::Error(this, "{}", agent->agentTypeID);
    else
        Log::Warning(this, "NavMeshAgentTypeGetterTester: no NavMeshAgent to read");
}

void NavMeshAgentTypeGetterTester::NavMeshAreaMaskID() {
    if (!DeveloperMode()) return;
    // The mask is logged as a plain number with one bit per area: 5 means bits 0 and 2.
    if (NavMeshAgent* agent = navMesh.get())
        Log::Error(this, "{}", agent->areaMask);
    else
        Log::Warning(this, "NavMeshAgentTypeGetterTester: no NavMeshAgent to read");
}

static Registrar reg([] {
    using C = NavMeshAgentTypeGetterTester;
    Class<C, DeveloperOnlyBehaviour>("NavMeshAgentTypeGetterTester")
        .Field("navMesh", &C::navMesh)
        .Method("NavMeshAgentID", &C::NavMeshAgentID)
        .Method("NavMeshAreaMaskID", &C::NavMeshAreaMaskID);
});

}  // namespace game
