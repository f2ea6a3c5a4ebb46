// Persistent events of two arguments (a trigger volume's "who entered, and what kind"): a bound method
// of two arguments gets both, one of one argument gets the first, a static binding keeps its own
// argument, and listeners in code get both.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/PersistentEvent.h"
#include "engine/core/Reflect.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

enum class Kind : int { A = 0, B = 1, C = 2 };

class PairReceiver : public Behaviour {
public:
    std::vector<std::string> log;
    void Both(Kind k, GameObject* who) {
        log.push_back("both " + std::to_string(static_cast<int>(k)) + " " + (who ? who->name : "null"));
    }
    void First(int k) { log.push_back("first " + std::to_string(k)); }
};
const Registrar pairReceiverType([] {
    Class<PairReceiver, Behaviour>("PairReceiver")
        .Method("Both", &PairReceiver::Both)
        .Method("First", &PairReceiver::First);
});

class PersistentEventArgs : public testing_support::EngineTest {};

TEST_F(PersistentEventArgs, TwoArgumentEventsReachMethodsOfTwoOrOneArgument) {
    auto* go = new GameObject("Receiver");
    auto* r = go->AddComponent<PairReceiver>();
    auto* visitor = new GameObject("Visitor");
    PersistentEvent<Kind, GameObject*> e;
    e.calls.push_back({r, "Both", {}, true});
    e.calls.push_back({r, "First", {}, true});
    e.calls.push_back({r, "First", MethodArg(7), false});
    e.calls.push_back({go, "Both", {}, true});  // bound to the object: its first component with the method
    Kind seenKind = Kind::A;
    GameObject* seenWho = nullptr;
    e.AddListener([&](Kind k, GameObject* who) {
        seenKind = k;
        seenWho = who;
    });
    e.Invoke(Kind::C, visitor);
    EXPECT_EQ(r->log, (std::vector<std::string>{"both 2 Visitor", "first 2", "first 7", "both 2 Visitor"}));
    EXPECT_EQ(seenKind, Kind::C);
    EXPECT_EQ(seenWho, visitor);

    r->log.clear();
    e.Invoke(Kind::B, nullptr);
    EXPECT_EQ(r->log.front(), "both 1 null");
}

TEST_F(PersistentEventArgs, AStaticBindingOfATwoArgumentMethodGetsItsArgumentFirst) {
    auto* r = (new GameObject("Receiver"))->AddComponent<PairReceiver>();
    PersistentEvent<> plain;
    plain.calls.push_back({r, "Both", MethodArg(1), false});
    plain.Invoke();
    EXPECT_EQ(r->log, (std::vector<std::string>{"both 1 null"}));
}

}  // namespace
