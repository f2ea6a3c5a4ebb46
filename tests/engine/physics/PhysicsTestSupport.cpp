/*
 * Registers EventLog with the engine as a Behaviour during static initialisation.
 */
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {
const engine::Registrar registration([] { engine::Class<EventLog, engine::Behaviour>("EventLog"); });
}  // namespace
}  // namespace physics_test
