// Owns every node, and runs the hooks of their components.
#pragma once

#include <functional>

#include "engine/node.h"

namespace wren {

class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;

    // Holds the top nodes. It is no node of the game: it has no name and is nobody's parent().
    Node& root() { return root_; }
    Node& create(std::string name) { return root_.addChild(std::move(name)); }
    Node* find(std::string_view path) { return root_.find(path); }

    // Each of these walks survives a hook that creates or destroys nodes.
    void runFirstFrameHooks();
    void runFrameHooks(float delta);
    void notifyAll(const std::function<void(Component&)>& hook);

    void destroyAllButPersistent();
    void deleteDestroyed();

    std::size_t liveNodes() const { return liveNodes_ - 1; }

private:
    friend class Node;

    std::size_t liveNodes_ = 0;
    std::vector<Handle<Component>> unstarted_;
    std::vector<Handle<Component>> stepped_;
    Node::Children destroyed_;
    Node root_{*this, ""};
};

}  // namespace wren
