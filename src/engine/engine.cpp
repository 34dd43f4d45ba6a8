/*
 * Runs one frame in a fixed order and takes the game down in another. Input comes first in a
 * frame, then scene loading, due tasks and component hooks, and destroyed nodes are deleted last.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/input.h"
#include "engine/scene_loader.h"
#include "engine/tasks.h"

namespace wren {

Engine::Engine(Machine& machine, std::vector<std::string> assetFolders)
    : machine_(machine), assets_(std::move(assetFolders)), tasks_(std::make_unique<TaskRunner>()) {
    if (current_) throw std::logic_error("only one engine may exist at a time");
    current_ = this;
}

Engine::~Engine() {
    // Tasks and nodes go first, while engine() and the singletons can still be reached.
    tasks_->clear();
    scene_.root().destroyChildren();
    scene_.deleteDestroyed();
    instances_.clear();
    current_ = nullptr;
}

void Engine::step(float delta) {
    delta = std::min(delta, MaxStep);
    ++frames_;
    input().dispatch();
    sceneLoader().step();
    tasks_->resumeDue(delta);
    scene_.runFirstFrameHooks();
    scene_.runFrameHooks(delta);
    scene_.runFirstFrameHooks();
    scene_.deleteDestroyed();
}

void Engine::shutDown() {
    scene_.notifyAll([](Component& component) { component.onQuit(); });
}

void Engine::keep(size_t slot, std::shared_ptr<void> object) {
    // Slot numbers are shared by all engines of the process, so a new engine's list may be far too
    // short.
    if (slot >= instances_.size()) instances_.resize(slot + 1);
    instances_[slot] = std::move(object);
}

}  // namespace wren
