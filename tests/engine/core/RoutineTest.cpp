// Routines, delayed calls, events and the clock.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/PersistentEvent.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Runs coroutines, delayed calls, events and the clock with frames of fixed length, and checks in
// which frame each thing happens. Runner holds a log and a counter, and its methods are registered
// by name so that Invoke, StartCoroutine and persistent events can find them. Test bodies are
// mostly lambda coroutines started on the fixture's runner, after which Frames advances time in
// steps of 0.1 s. The last test replaces the engine's realtime clock with one it moves itself.
class Runner : public Behaviour {
public:
    std::vector<std::string> log;
    int readyCalls = 0;
    void Ready() { ++readyCalls; }
    void Note(const std::string& s) { log.push_back(s); }
    Coroutine Named() {
        log.push_back("named-start");
        co_await WaitForSeconds(1.0f);
        log.push_back("named-end");
    }
};

static Registrar reg([] {
    Class<Runner, Behaviour>("RoutineRunner")
        .Method("Ready", &Runner::Ready)
        .Method("Note", &Runner::Note)
        .Routine("Named", &Runner::Named);
});

// Stands in for the physics step, so the loop's order around it can be seen without a physics world.
std::vector<std::string>* gStepLog = nullptr;
// The module is registered for the whole test program, so it stays silent unless a test has
// pointed gStepLog at a vector.
class StepRecorder : public EngineModule {
public:
    const char* name() const override { return "step-recorder"; }
    void OnFixedStep(float) override {
        if (gStepLog) gStepLog->push_back("step");
    }
};
const ModuleRegistration stepRecorder("step-recorder", 20, [] { return std::make_unique<StepRecorder>(); });

class FixedLogger : public Behaviour {
public:
    std::vector<std::string>* out = nullptr;
    void FixedUpdate() override {
        if (out) out->push_back("FixedUpdate");
    }
};
static Registrar fixedLoggerReg([] { Class<FixedLogger, Behaviour>("RoutineFixedLogger"); });

class Routines : public testing_support::EngineTest {
protected:
    Runner* r = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        r = (new GameObject("runner"))->AddComponent<Runner>();
    }
    // At the default fixed step of 0.02 s, one such frame holds five fixed steps.
    static constexpr float dt = 0.1f;
    void Frames(int n) { Step(n, dt); }
};

TEST_F(Routines, FirstStepRunsInsideStartCoroutine) {
    // The runner is passed as a parameter because a coroutine keeps its parameters in its own
    // frame. Captures stay in the lambda object instead.
    auto body = [](Runner* self) -> Coroutine {
        self->log.push_back("a");
        co_await NextFrame();
        self->log.push_back("b");
    };
    r->StartCoroutine(body(r));
    // "a" is there before any frame has run; only the part after the first co_await needs one.
    EXPECT_EQ(r->log, (std::vector<std::string>{"a"}));
    Frames(1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Routines, EachWaitKindResumesWhenItShould) {
    bool flag = false;
    std::vector<std::pair<std::string, uint64_t>> when;
    // The coroutine reads its captures through this lambda object, so body is a named local that
    // is still alive at every resume, not a temporary.
    auto body = [&](Runner*) -> Coroutine {
        co_await WaitForSeconds(0.35f);
        when.push_back({"seconds", Time::frameCount()});
        co_await WaitUntil([&] { return flag; });
        when.push_back({"until", Time::frameCount()});
        co_await WaitWhile([&] { return flag; });
        when.push_back({"while", Time::frameCount()});
        co_await WaitForFixedUpdate();
        EXPECT_TRUE(Time::inFixedTimeStep());
        when.push_back({"fixed", Time::frameCount()});
        co_await WaitForEndOfFrame();
        when.push_back({"end", Time::frameCount()});
    };
    r->StartCoroutine(body(r));
    Frames(4);  // t = 0.4
    ASSERT_EQ(when.size(), 1u);
    // After three frames only 0.3 s have passed, short of 0.35, so the wait ends in frame 4 at 0.4
    // s.
    EXPECT_EQ(when[0].second, 4u);
    // Changed between frames, the flag is seen by the next one: WaitUntil ends in frame 5, and
    // WaitWhile in frame 6 once the flag is false again.
    flag = true;
    Frames(1);
    ASSERT_EQ(when.size(), 2u);
    flag = false;
    Frames(1);
    ASSERT_EQ(when.size(), 3u);
    Frames(1);
    ASSERT_EQ(when.size(), 5u);  // the fixed step of frame 7, then that frame's end
    EXPECT_EQ(when[3].second, 7u);
    EXPECT_EQ(when[4].second, 7u);
}

TEST_F(Routines, FixedUpdateWaitResumesAfterThePhysicsStep) {
    std::vector<std::string> order;
    gStepLog = &order;
    r->gameObject()->AddComponent<FixedLogger>()->out = &order;
    auto body = [&](Runner*) -> Coroutine {
        for (int i = 0; i < 2; ++i) {
            co_await WaitForFixedUpdate();
            order.push_back("routine");
        }
    };
    r->StartCoroutine(body(r));
    Frames(2);  // dt 0.1 at the default 0.02 step: five steps a frame
    // Reset ahead of ASSERT_GE, which leaves the test on failure and would otherwise keep the
    // global pointing at a dead vector.
    gStepLog = nullptr;
    ASSERT_GE(order.size(), 6u);
    // Only the first two steps are compared, because the routine ends after two waits while the
    // remaining steps go on logging without it.
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 6),
              (std::vector<std::string>{"FixedUpdate", "step", "routine", "FixedUpdate", "step", "routine"}));
}

TEST_F(Routines, ScaledWaitsHoldAtTimeScaleZeroRealtimeWaitsDoNot) {
    int scaled = 0, real = 0;
    auto s = [&](Runner*) -> Coroutine {
        co_await WaitForSeconds(0.2f);
        ++scaled;
    };
    auto u = [&](Runner*) -> Coroutine {
        co_await WaitForSecondsRealtime(0.2f);
        ++real;
    };
    Time::SetTimeScale(0.0f);
    r->StartCoroutine(s(r));
    r->StartCoroutine(u(r));
    // Five frames pass 0.5 s of unscaled time, enough for the 0.2 s realtime wait, while scaled
    // time does not move at all.
    Frames(5);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1.0f);
    // The scaled wait was held and not dropped: with the scale back at 1, three frames bring 0.3 s
    // and it ends.
    Frames(3);
    EXPECT_EQ(scaled, 1);
}

TEST_F(Routines, DeactivationStopsRoutinesForGoodDisablingDoesNot) {
    int ticks = 0;
    auto body = [&](Runner*) -> Coroutine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    r->StartCoroutine(body(r));
    r->SetEnabled(false);
    Frames(2);
    // One tick comes from StartCoroutine itself and one from each of the two frames.
    EXPECT_EQ(ticks, 3);  // disabling the behaviour alone does not stop it
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 3);  // deactivation stopped it; reactivation does not resume it
}

TEST_F(Routines, StartOnInactiveObjectIsRefused) {
    r->gameObject()->SetActive(false);
    auto body = [](Runner*) -> Coroutine { co_return; };
    // A refused start returns a handle that tests false, and the reason goes to the log.
    EXPECT_FALSE(r->StartCoroutine(body(r)));
    EXPECT_TRUE(Logged("inactive"));
}

TEST_F(Routines, StopByHandleByNameAndDestroyingTheOwner) {
    int a = 0;
    auto body = [&](Runner*) -> Coroutine {
        co_await WaitForSeconds(0.25f);
        ++a;
    };
    auto h = r->StartCoroutine(body(r));
    EXPECT_TRUE(h.running());
    r->StopCoroutine(h);
    EXPECT_FALSE(h.running());
    r->StartCoroutine("Named");
    r->StopCoroutine("Named");
    // 1.5 s is past both the 0.25 s and the 1 s wait, so either routine would have finished by now
    // had it not been stopped.
    Frames(15);
    EXPECT_EQ(a, 0);
    // The first half of Named ran inside StartCoroutine, before the stop, so its entry remains.
    EXPECT_EQ(r->log, (std::vector<std::string>{"named-start"}));
    r->StartCoroutine(body(r));
    Object::Destroy(r->gameObject());
    // The owner goes at the end of the first of these frames, at 0.1 s, and takes the routine with
    // it before its 0.25 s are over.
    Frames(5);
    EXPECT_EQ(a, 0);
}

TEST_F(Routines, AwaitingAnotherRoutineWaitsForItsEnd) {
    std::vector<std::string> out;
    auto child = [&]() -> Coroutine {
        out.push_back("child-1");
        co_await WaitForSeconds(0.15f);
        out.push_back("child-2");
    };
    auto parent = [&](Runner*) -> Coroutine {
        out.push_back("parent-1");
        // The child starts at once, in the same call. Its 0.15 s wait ends in the second frame,
        // and the parent goes on in that same frame without losing another.
        co_await child();
        out.push_back("parent-2");
    };
    r->StartCoroutine(parent(r));
    EXPECT_EQ(out, (std::vector<std::string>{"parent-1", "child-1"}));
    Frames(1);
    EXPECT_EQ(out.size(), 2u);
    Frames(1);
    EXPECT_EQ(out, (std::vector<std::string>{"parent-1", "child-1", "child-2", "parent-2"}));
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutine) {
    int other = 0;
    auto bad = [](Runner*) -> Coroutine {
        // Waiting first makes the throw happen inside the frame loop and not inside
        // StartCoroutine.
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    };
    auto good = [&](Runner*) -> Coroutine {
        for (;;) {
            ++other;
            co_await NextFrame();
        }
    };
    r->StartCoroutine(bad(r));
    r->StartCoroutine(good(r));
    Frames(3);
    // One pass at the start and one in each of three frames; the failing routine, started first,
    // does not hold this one back.
    EXPECT_EQ(other, 4);
    EXPECT_TRUE(Logged("routine broke"));
}

TEST_F(Routines, InvokeUsesTheDelayCapturedWhenScheduled) {
    r->Invoke("Ready", 0.3f);
    EXPECT_TRUE(r->IsInvoking("Ready"));
    Frames(2);
    // Two frames make 0.2 s, short of the 0.3 s delay; the third frame reaches it.
    EXPECT_EQ(r->readyCalls, 0);
    Frames(1);
    EXPECT_EQ(r->readyCalls, 1);
    // Without a name IsInvoking asks about any pending call, so the finished one has left the
    // list.
    EXPECT_FALSE(r->IsInvoking());
}

TEST_F(Routines, InvokeRepeatingAndCancel) {
    r->InvokeRepeating("Ready", 0.0f, 0.2f);
    Frames(5);  // fires at 0.1 (first frame), 0.3, 0.5
    EXPECT_EQ(r->readyCalls, 3);
    r->CancelInvoke("Ready");
    // Another 0.5 s would bring further calls at the 0.2 s interval, so an unchanged count shows
    // the cancel worked.
    Frames(5);
    EXPECT_EQ(r->readyCalls, 3);
}

TEST_F(Routines, InvokeFiresWhileInactiveAndUnknownNamesAreLogged) {
    r->Invoke("Ready", 0.1f);
    // Deactivation ends coroutines but leaves delayed calls pending, and this one still fires.
    r->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(r->readyCalls, 1);
    r->Invoke("NoSuchMethod", 0.1f);
    // No frame runs in between, so the unknown name is reported when Invoke is called and not when
    // the delay ends.
    EXPECT_TRUE(Logged("no method named \"NoSuchMethod\""));
}

TEST_F(Routines, EventListenersRemovedDuringRaiseAreNotCalledOthersAre) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared ahead of the listener that uses it: the lambda captures by reference and reads the
    // id only when the event is raised, after it has been assigned.
    ListenerId second = 0;
    e.AddListener([&](int) {
        calls.push_back("first");
        e.RemoveListener(second);
    });
    second = e.AddListener([&](int) { calls.push_back("second"); });
    ListenerId self = 0;
    self = e.AddListener([&](int) {
        calls.push_back("third");
        e.RemoveListener(self);
        e.AddListener([&](int) { calls.push_back("added"); });
    });
    e.AddListener([&](int) { calls.push_back("fourth"); });
    e.Invoke(1);
    // A removal takes effect within the running raise, so "second" is skipped. A listener may
    // remove itself without upsetting the ones after it, and one added during the raise has to
    // wait for the next.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "fourth"}));
    calls.clear();
    e.Invoke(2);
    // The first listener removes the same id again here, which changes nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "fourth", "added"}));
}

TEST_F(Routines, OwnedListenerGoesWithItsOwner) {
    Event<> e;
    int n = 0;
    e.AddListener(r, [&] { ++n; });
    e.Invoke();
    Object::Destroy(r->gameObject());
    Frames(1);
    e.Invoke();
    EXPECT_EQ(n, 1);
    // With its owner destroyed the listener is not called, and it no longer counts as registered
    // either.
    EXPECT_EQ(e.listenerCount(), 0u);
}

TEST_F(Routines, PersistentEventCallsBoundMethodsWithStaticOrDynamicArgs) {
    PersistentEvent<std::string> e;
    e.calls.push_back({r, "Note", std::string("static"), false});
    // The last field picks the argument: true passes on what Invoke was given, false uses the
    // stored one.
    e.calls.push_back({r, "Note", {}, true});
    e.Invoke("dynamic");
    EXPECT_EQ(r->log, (std::vector<std::string>{"static", "dynamic"}));
}

TEST_F(Routines, PauseReasonsDoNotUndoEachOther) {
    Time::Pause("ad");
    Time::Pause("menu");
    Time::Resume("menu");
    // A pause works beside the time scale: the effective value is 0 while timeScale keeps its 1,
    // so nothing needs restoring on resume.
    EXPECT_EQ(Time::effectiveTimeScale(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    float t0 = Time::time();
    Frames(3);
    // "ad" still holds the clock after "menu" has let go; time moves only when the last reason is
    // gone.
    EXPECT_EQ(Time::time(), t0);
    Time::Resume("ad");
    Frames(1);
    EXPECT_NEAR(Time::time(), t0 + dt, 1e-5);
}

TEST_F(Routines, FixedStepFollowsScaledTimeAndNeverDropsBelowMinimum) {
    Time::SetFixedDeltaTime(0.0f);
    // Zero is raised to a small minimum, since a step of no length would never use up a frame's
    // time.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 1e-4f);
    Time::SetFixedDeltaTime(0.02f);
    int steps = 0;
    struct Counter : Behaviour {
        int* n = nullptr;
        void FixedUpdate() override {
            ++*n;
            // Inside FixedUpdate deltaTime reads as the fixed step and not as the frame's 0.1 s.
            EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        }
    };
    static Registrar reg2([] { Class<Counter, Behaviour>("RoutineFixedCounter"); });
    r->gameObject()->AddComponent<Counter>()->n = &steps;
    Step(10, 0.1f);  // 1 s of game time: 50 steps
    EXPECT_EQ(steps, 50);
    Time::SetTimeScale(0.5f);
    Step(10, 0.1f);
    // At half speed the same ten frames give 0.5 s of game time, so 25 steps join the first 50.
    EXPECT_EQ(steps, 75);
}

TEST_F(Routines, MainThreadQueueRunsPostedWorkInOrderOncePerFrame) {
    std::vector<int> out;
    std::thread t([&] {
        // i is captured by value, as the loop variable is gone by the time the work runs.
        for (int i = 0; i < 3; ++i) MainThread::Post([&out, i] { out.push_back(i); });
    });
    t.join();
    // The posting thread has finished, yet nothing has run: posted work waits for the main
    // thread's next frame.
    EXPECT_TRUE(out.empty());
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2}));
}

}  // namespace

// A window's run stops on its frames' own clock: a slow frame (a scene load) does not shorten a timed run.
// The run reads a clock the test drives, so a loaded machine plays it exactly the same.
struct DrivenClock {
    double now = 0.0;
};
// Lets the component's Update reach the test's clock. Update does not check for null, so it must
// be set before the first frame.
DrivenClock* gDrivenClock = nullptr;

class SlowFirstFrame : public Behaviour {
public:
    int frames = 0;
    void Update() override {
        if (frames++ == 0) gDrivenClock->now += 0.4;  // a scene load
    }
};
static Registrar slowReg([] { Class<SlowFirstFrame, Behaviour>("RoutineTestSlowFirstFrame"); });

TEST_F(Routines, ATimedRealtimeRunCoversItsLengthOnTheFramesClock) {
    DrivenClock clock;
    gDrivenClock = &clock;
    eng->realtimeClock.now = [&clock] { return clock.now; };
    // Sleeping just moves the clock forward, so no real time passes. The max keeps it from going
    // backwards when a slow frame has already overrun the wake-up time.
    eng->realtimeClock.sleepUntil = [&clock](double t) { clock.now = std::max(clock.now, t); };
    Application::SetTargetFrameRate(60);
    auto* slow = (new GameObject("slow"))->AddComponent<SlowFirstFrame>();
    eng->RunRealtime(0.5f);
    gDrivenClock = nullptr;
    EXPECT_NEAR(Time::unscaledTime(), 0.5f, 1.0f / 60.0f) << "the long frame counts a quarter of a second";
    // The small margin allows for rounding in the sum of many float frame times.
    EXPECT_GE(Time::unscaledTime(), 0.5f - 1e-4f);
    // 0 s, then the load cut to 0.25 s, then 60 fps frames to 0.5 s.
    EXPECT_EQ(slow->frames, 2 + 15);
}
