/*
 * Queues callables from any thread under a mutex and runs them in order on the thread that calls
 * Drain.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::mutex& QueueMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(work));
}

int MainThread::Drain() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(QueueMutex());
        // Taking the whole queue lets the work run without the lock, so a callable may itself call
        // Post; what it posts waits for the next Drain.
        now.swap(Queue());
    }
    for (auto& w : now) {
        try {
            w();
        } catch (const std::exception& e) {
            Log::Error("main-thread work threw: {}", e.what());
        }
    }
    return static_cast<int>(now.size());
}

}  // namespace engine
