// Owns one running game: its scene, assets, events, tasks and the instance of every singleton.
// Only one exists at a time, so a test builds a whole game and throws it away.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/asset_store.h"
#include "engine/events.h"
#include "engine/scene.h"

namespace wren {

class Machine;
class TaskRunner;

class Engine {
public:
    // The longest step, in seconds. A longer frame counts as this long.
    static constexpr float MaxStep = 1.F / 3;

    Engine(Machine& machine, std::vector<std::string> assetFolders);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& current() { return *current_; }

    Machine& machine() const { return machine_; }
    AssetStore& assets() { return assets_; }
    EventBroadcaster& events() { return events_; }
    Scene& scene() { return scene_; }
    TaskRunner& tasks() { return *tasks_; }

    // One frame, without drawing.
    void step(float delta);
    std::int64_t frames() const { return frames_; }

    // Asks whoever runs the loop to end it.
    void requestQuit() { isQuitRequested_ = true; }
    bool isQuitRequested() const { return isQuitRequested_; }
    // Tells every component that the application quits.
    void shutDown();

    // This game's one object of type T, made on first use.
    template <class T>
    T& instance() {
        const size_t slot = slotOf<T>();
        if (slot >= instances_.size() || !instances_[slot]) keep(slot, std::make_shared<T>());
        return *static_cast<T*>(instances_[slot].get());
    }
    template <class T>
    void releaseInstance() {
        keep(slotOf<T>(), nullptr);
    }

private:
    template <class T>
    static size_t slotOf() {
        static const size_t slot = slotCount_++;
        return slot;
    }
    void keep(size_t slot, std::shared_ptr<void> object);

    static inline Engine* current_ = nullptr;
    static inline size_t slotCount_ = 0;

    Machine& machine_;
    AssetStore assets_;
    EventBroadcaster events_;
    Scene scene_;
    std::unique_ptr<TaskRunner> tasks_;
    std::vector<std::shared_ptr<void>> instances_;
    std::int64_t frames_ = 0;
    bool isQuitRequested_ = false;
};

inline Engine& engine() {
    return Engine::current();
}

}  // namespace wren
