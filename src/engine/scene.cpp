/*
 * Runs the components' hooks and frees destroyed nodes. A component waits in unstarted_ until its
 * node is visible, then moves to stepped_, from which the frame hooks run. The lists hold handles
 * that may turn empty while hooks run, so each is checked before use.
 */
#include "engine/scene.h"

#include <utility>

namespace wren {
namespace {

void collectComponents(const Node& node, std::vector<Handle<Component>>& found) {
    for (const auto& component : node.components()) found.emplace_back(component.get());
    for (const auto& child : node.children()) collectComponents(*child, found);
}

}  // namespace

void Scene::runFirstFrameHooks() {
    // A hook may reveal a node that this pass has already skipped, so it goes round until nothing starts.
    for (bool anyStarted = true; anyStarted;) {
        anyStarted = false;
        // Goes by index, because a hook may add to the list and move its memory.
        for (size_t i = 0; i < unstarted_.size(); ++i) {
            Component* component = unstarted_[i].get();
            if (!component || !component->node().isVisible()) continue;
            // The entry moves before its hook runs, so a nested pass cannot start it twice.
            stepped_.push_back(std::exchange(unstarted_[i], {}));
            component->onFirstFrame();
            anyStarted = true;
        }
        std::erase_if(unstarted_, [](const auto& component) { return !component; });
    }
}

void Scene::runFrameHooks(float delta) {
    bool anyLeft = false;
    // A frame hook must not add to stepped_, which would invalidate this loop.
    for (const Handle<Component>& handle : stepped_) {
        Component* component = handle.get();
        if (component && component->node().isVisible()) component->onFrame(delta);
        anyLeft |= !component || !component->wantsFrames_;
    }
    if (anyLeft) std::erase_if(stepped_, [](const auto& component) { return !component || !component->wantsFrames_; });
}

void Scene::notifyAll(const std::function<void(Component&)>& hook) {
    // The list is complete before the first hook runs, so changes to the tree cannot disturb the
    // walk.
    std::vector<Handle<Component>> components;
    collectComponents(root_, components);
    for (const auto& component : components)
        if (component) hook(*component);
}

void Scene::destroyAllButPersistent() {
    // Backward, so that a child's removal does not shift those still to come.
    for (size_t i = root_.children_.size(); i-- > 0;)
        if (!root_.children_[i]->isPersistent_) root_.children_[i]->destroy();
}

// The batch is taken out before it is cleared; nodes destroyed meanwhile land in a fresh list for
// the next round.
void Scene::deleteDestroyed() {
    while (!destroyed_.empty()) std::exchange(destroyed_, {}).clear();
}

}  // namespace wren
