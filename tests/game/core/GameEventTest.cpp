// Event channels: listeners registering as they become active, changes made during a raise, and
// callers with raise allowances.
#include <gtest/gtest.h>

#include "game/core/helpers/EventCaller.h"
#include "game/core/helpers/GameEvent.h"
#include "game/core/helpers/GameEventListener.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::EventCaller;
using game::GameEvent;
using game::GameEventListener;

namespace {

// Drives one GameEvent channel with listener components and records who answers. The tests build
// listeners through a helper whose response appends the listener's name to a shared list, raise
// the channel and compare that list with the expected order. The list grows across raises, so it
// must be cleared before a raise that is judged on its own. The last test raises through
// EventCaller instead and counts how many of its calls get through.
class GameEventTest : public game_testing::GameTest {
protected:
    GameEvent* channel = nullptr;
    std::vector<std::string> heard;
    void SetUp() override {
        GameTest::SetUp();
        channel = new GameEvent();
    }
    // The channel is made with a plain new, so the fixture destroys it itself, before the base
    // fixture tears down.
    void TearDown() override {
        Object::DestroyImmediate(channel);
        GameTest::TearDown();
    }
    GameEventListener* Listener(const std::string& name) {
        // The channel is assigned inside the setup callback, and the listener has registered
        // itself by the time this returns. The response copies name because it runs long after
        // this call has ended.
        return MakeWith<GameEventListener>(name, [&](GameEventListener& l) {
            l.gameEvent = channel;
            l.response.AddListener([this, name] { heard.push_back(name); });
        });
    }
};

TEST_F(GameEventTest, ActiveListenersRespondInOrderInactiveOnesDoNot) {
    channel->Raise();  // nobody listens yet: nothing happens
    EXPECT_TRUE(heard.empty());
    auto* a = Listener("a");
    Listener("b");
    auto* c = Listener("c");
    c->SetEnabled(false);
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);  // re-registers at the end
    channel->Raise();
    // The channel holds a, b, c; disabling c leaves a, b; switching a off and on moves it behind
    // b.
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(channel->listenerCount(), 2u);
}

TEST_F(GameEventTest, UnregisteringDuringTheRaiseSkipsNobody) {
    auto* a = Listener("a");
    Listener("b");
    Listener("c");
    a->response.AddListener([a] { a->SetEnabled(false); });  // a leaves the channel while answering
    // If the raise walked the live list by index, a's removal would move b into the slot already
    // visited and b would miss its turn.
    channel->Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c"}));
    heard.clear();
    channel->Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "c"}));
}

TEST_F(GameEventTest, ChangesMadeByAResponseFollowTheEventsOneRule) {
    auto* a = Listener("a");
    auto* b = Listener("b");
    Listener("c");
    GameEventListener* late = nullptr;
    a->response.AddListener([&] {
        b->SetEnabled(false);                // b leaves before its turn: it is not called
        // The guard registers one late listener only; without it each raise would add another.
        if (!late) late = Listener("late");  // registered now: answers from the next raise
    });
    channel->Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));
    heard.clear();
    channel->Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c", "late"}));
    Object::DestroyImmediate(late->gameObject());
    heard.clear();
    // late still holds its old non-null address, so a's response makes no replacement and only a
    // and c remain.
    channel->Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"})) << "a destroyed listener is dropped";
    EXPECT_EQ(channel->listenerCount(), 2u);
}

TEST_F(GameEventTest, RegisteredTwiceRespondsTwiceUnregisterRemovesOne) {
    auto* a = Listener("a");
    // The listener registered itself on becoming active, so this adds a second entry for the same
    // object.
    channel->RegisterListener(a);
    channel->Raise();
    EXPECT_EQ(heard.size(), 2u);
    channel->UnRegisterListener(a);
    heard.clear();
    channel->Raise();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(GameEventTest, CallerRaisesWithinItsAllowance) {
    Listener("a");
    struct Case {
        bool unlimited;
        int allowance;
        int calls;
        size_t raises;
    };
    for (const Case& k :
         {Case{false, 1, 3, 1}, Case{false, 2, 5, 2}, Case{true, 1, 4, 4}, Case{false, 0, 2, 0}}) {
        // One listener is registered, so the length of heard equals the number of raises. With an
        // allowance of 2, five calls give 2 raises; unlimited ignores the allowance of 1 and gives
        // 4 for four calls; 0 gives none.
        heard.clear();
        int afterRaise = 0;
        auto* caller = MakeWith<EventCaller>("Caller", [&](EventCaller& e) {
            e.eventToCall = channel;
            e.unlimitedEventsCount = k.unlimited;
            e.noOfEventsToRaise = k.allowance;
            e.OnRaiseLumenEvent.AddListener([&] { ++afterRaise; });
        });
        for (int i = 0; i < k.calls; ++i) caller->RaiseEvent();
        EXPECT_EQ(heard.size(), k.raises) << "unlimited " << k.unlimited << " allowance " << k.allowance;
        EXPECT_EQ(afterRaise, static_cast<int>(k.raises));
        EXPECT_EQ(caller->noOfEventsRaised, static_cast<int>(k.raises));
    }
}

}  // namespace
