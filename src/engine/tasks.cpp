#include "engine/tasks.h"

namespace wren {

Task::~Task() {
    if (coroutine_) coroutine_.destroy();
}

Task::Wait Task::nextFrame() {
    return Wait([](float) { return true; });
}

Task::Wait Task::seconds(float duration) {
    return Wait([duration](float delta) mutable { return (duration -= delta) <= 0; });
}

Task::Wait Task::until(const bool& flag) {
    return Wait([&flag](float) { return flag; });
}

void TaskRunner::start(const Tracked& owner, Task task) {
    running_.push_back({&owner, std::move(task)});
    running_.back().task.coroutine_.resume();
}

void TaskRunner::resumeDue(float delta) {
    // Tasks that are started on the way join the end of the list, and wait for the next frame.
    auto running = running_.begin();
    for (size_t left = running_.size(); left > 0; --left, ++running) {
        const auto coroutine = running->task.coroutine_;
        if (running->owner && !coroutine.done() && coroutine.promise().isDue(delta)) coroutine.resume();
    }
    running_.remove_if([](const Running& entry) { return !entry.owner || entry.task.coroutine_.done(); });
}

}  // namespace wren
