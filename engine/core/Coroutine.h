#pragma once
// Routines: C++20 coroutines owned by a behaviour and resumed by the main loop.
//   Coroutine Fade() { co_await WaitForSeconds(1.0f); ... }
//   StartCoroutine(Fade());
// The first step runs inside StartCoroutine. Deactivating or destroying the owner's object stops it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;

/// Anything a routine can wait on that decides for itself when it is done (async loads, web requests).
class YieldInstruction {
public:
    virtual ~YieldInstruction() = default;
    virtual bool keepWaiting() const = 0;
};

struct RoutineWait {
    enum class Kind {
        None,
        NextFrame,
        Seconds,
        SecondsRealtime,
        FixedUpdate,
        EndOfFrame,
        Until,
        While,
        Instruction,
        Routine
    };
    Kind kind = Kind::None;
    double until = 0.0;               ///< Seconds / SecondsRealtime: clock value to reach
    uint64_t frame = 0;               ///< frame in which the wait began
    std::function<bool()> predicate;  ///< Until / While
    std::shared_ptr<YieldInstruction> instruction;
    uint64_t routine = 0;  ///< Routine: id of the child to wait for
};

class Coroutine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting another routine starts it as a child of the awaiting one and waits until it ends.
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

/// What StartCoroutine returns; StopCoroutine takes it. Awaitable: waits until that routine ends.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool running() const;
    bool await_ready() const noexcept { return !running(); }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const;
    void await_resume() const noexcept {}
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h);
    void await_resume() const noexcept {}
};
uint64_t StartChildRoutine(Coroutine::Handle parentHandle, Coroutine&& child);
}  // namespace detail

/// Resumes in the next frame's routine phase.
detail::WaitAwaiter NextFrame();
/// Resumes after `seconds` of scaled game time.
detail::WaitAwaiter WaitForSeconds(float seconds);
/// Resumes after `seconds` of real time, whatever the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
/// Resumes after the next physics step.
detail::WaitAwaiter WaitForFixedUpdate();
/// Resumes at the end of the frame, after rendering.
detail::WaitAwaiter WaitForEndOfFrame();
/// Resumes once pred() is true (checked once per frame).
detail::WaitAwaiter WaitUntil(std::function<bool()> pred);
/// Resumes once pred() is false (checked once per frame).
detail::WaitAwaiter WaitWhile(std::function<bool()> pred);
/// Resumes once the instruction stops waiting.
detail::WaitAwaiter Wait(std::shared_ptr<YieldInstruction> instruction);

template <class P>
void Coroutine::await_suspend(std::coroutine_handle<P> awaiting) {
    auto parent = Coroutine::Handle::from_address(awaiting.address());
    uint64_t child = detail::StartChildRoutine(parent, std::move(*this));
    auto& w = parent.promise().wait;
    w = {};
    w.kind = RoutineWait::Kind::Routine;
    w.routine = child;
}

}  // namespace engine
