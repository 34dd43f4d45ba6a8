// Resumable tasks on the main thread: coroutines that wait for frames, seconds or a condition.
#pragma once

#include <coroutine>
#include <functional>
#include <list>
#include <utility>

#include "engine/handle.h"

namespace wren {

class Task {
public:
    // Asked once a frame, with the frame time, whether the wait is over.
    using Condition = std::function<bool(float delta)>;

    struct promise_type {
        Condition isDue;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }
    };

    // What a task hands to co_await. It always waits at least until the next frame.
    struct Wait : std::suspend_always {
        explicit Wait(Condition condition) : isDue(std::move(condition)) {}
        void await_suspend(std::coroutine_handle<promise_type> task) { task.promise().isDue = std::move(isDue); }

        Condition isDue;
    };

    static Wait nextFrame();
    static Wait seconds(float duration);
    // The flag must outlive the wait.
    static Wait until(const bool& flag);

    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Task();

private:
    friend class TaskRunner;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

class TaskRunner {
public:
    // Runs the task at once up to its first wait. It is dropped when its owner is gone.
    void start(const Tracked& owner, Task task);
    void resumeDue(float delta);
    void clear() { running_.clear(); }

private:
    struct Running {
        Handle<const Tracked> owner;
        Task task;
    };

    std::list<Running> running_;
};

}  // namespace wren
