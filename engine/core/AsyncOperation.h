#pragma once
#include <functional>
#include <memory>

#include "engine/core/Coroutine.h"

namespace engine {

/// Progress of background work spread over frames (scene loads, resource loads).
class AsyncOperation : public YieldInstruction {
public:
    /// 0..1; a scene load holds at 0.9 while activation is not allowed.
    float progress = 0.0f;
    bool isDone = false;
    /// When false, a scene load stops at 0.9 and waits.
    bool allowSceneActivation = true;
    int priority = 0;
    std::function<void(AsyncOperation&)> completed;

    bool keepWaiting() const override { return !isDone; }
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine

namespace engine {
/// `co_await op;` waits until an async operation is done.
inline detail::WaitAwaiter operator co_await(std::shared_ptr<AsyncOperation> op) {
    return Wait(std::move(op));
}
}  // namespace engine
