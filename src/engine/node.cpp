/*
 * Keeps the tree of nodes and works out where each one lies. A parent owns its children, so moving
 * or destroying a node starts by detaching it from the parent's list. Visibility is stored in the
 * node and pushed down when it changes, while sizes, positions and transforms are computed on
 * demand by walking up. The scene shares the count of live nodes, the components waiting for their
 * start and the destroyed nodes.
 */
#include "engine/node.h"

#include "engine/scene.h"

namespace wren {

Node::Node(Scene& scene, std::string name) : name(std::move(name)), scene_(scene) {
    ++scene_.liveNodes_;
}

Node::~Node() {
    --scene_.liveNodes_;
}

// Hides the scene's root, so world conversions stop below it. Sizes and anchors use parent_ and do
// take the root into account.
Node* Node::parent() const {
    return parent_ == &scene_.root() ? nullptr : parent_;
}

Node& Node::addChild(std::string childName) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(scene_, std::move(childName)));
    child.parent_ = this;
    // A new node is active, so it is visible exactly when its parent is.
    child.isVisible_ = isVisible_;
    return child;
}

// `newParent` must not lie inside this subtree, which would then own itself.
void Node::setParent(Node* newParent) {
    if (isDestroyed_) return;
    if (!newParent) newParent = &scene_.root();
    std::unique_ptr<Node> self = detach();
    newParent->children_.push_back(std::move(self));
    parent_ = newParent;
    updateVisibility();
}

// Needs a parent, so it must not be reached for the scene's root. The caller has to keep the
// result, or the node is deleted.
std::unique_ptr<Node> Node::detach() {
    Children& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

// Takes one name at a time: "A/B" finds A, then looks for "B" in it. The first A decides; a second
// one is not tried if the first lacks B.
Node* Node::find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    Node* child = findChild(path.substr(0, slash));
    return child && slash != std::string_view::npos ? child->find(path.substr(slash + 1)) : child;
}

Node* Node::findChild(std::string_view childName) {
    for (const auto& child : children_) {
        if (child->name.empty()) {
            if (Node* found = child->findChild(childName)) return found;
        } else if (child->name == childName) {
            return child.get();
        }
    }
    return nullptr;
}

// Marks the whole subtree, so a later destroy or setParent on any part of it does nothing. With
// parent_ cleared by detach, setActive cannot show the node again.
void Node::destroy() {
    if (isDestroyed_) return;
    setActive(false);
    expire();
    scene_.destroyed_.push_back(detach());
}

void Node::destroyChildren() {
    while (!isDestroyed_ && !children_.empty()) children_.back()->destroy();
}

void Node::expire() {
    isDestroyed_ = true;
    expireHandles();
    for (const auto& component : components_) component->expireHandles();
    for (const auto& child : children_) child->expire();
}

void Node::setActive(bool active) {
    isActive_ = active;
    updateVisibility();
}

void Node::updateVisibility() {
    const bool visible = isActive_ && parent_ && parent_->isVisible_;
    // Stopping here spares subtrees that do not change, such as those below a child that is itself
    // inactive.
    if (visible == isVisible_) return;
    isVisible_ = visible;
    for (const auto& child : children_) child->updateVisibility();
}

Component& Node::attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    // Queued before onCreate, so it stands ahead of components that its onCreate adds.
    scene_.unstarted_.emplace_back(&attached);
    attached.onCreate();
    return attached;
}

// With anchors 0 and 1, a parent 200 wide and a sizeDelta of -20, the width is 180. Equal anchors
// make the parent's size irrelevant.
Vec2 Node::size() const {
    if (anchorMin == anchorMax || !parent_) return sizeDelta;
    return parent_->size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect Node::rect() const {
    const Vec2 extent = size();
    return {extent * pivot * -1, extent - extent * pivot};
}

void Node::setOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

// Measured from the parent's pivot: in a parent 200 wide with pivot 0.5, anchors at 1 give 100.
Vec2 Node::anchorPoint() const {
    if (!parent_) return {};
    return parent_->size() * (anchorMin + (anchorMax - anchorMin) * pivot - parent_->pivot);
}

void Node::setLocalPosition(Vec3 local) {
    anchoredPosition = local.xy() - anchorPoint();
    depth_ = local.z;
}

Vec3 Node::position() const {
    const Vec3 local = localPosition();
    // Depth is the node's own and is not added up along the parents.
    return parent() ? Vec3(parent_->toWorld().point(local.xy()), local.z) : local;
}

void Node::setPosition(Vec3 world) {
    setLocalPosition(parent() ? Vec3(parent_->toWorld().unmap(world.xy()), world.z) : world);
}

Vec3 Node::eulerAngles() const {
    return parent() ? parent_->eulerAngles() + localEulerAngles : localEulerAngles;
}

void Node::setEulerAngles(Vec3 angles) {
    localEulerAngles = parent() ? angles - parent_->eulerAngles() : angles;
}

void Node::setUp(Vec3 direction) {
    // Pointing right, (1, 0), gives atan2(-1, 0), or -90 degrees: a quarter turn clockwise from
    // up.
    setEulerAngles({0, 0, std::atan2(-direction.x, direction.y) * DegreesPerRadian});
}

Affine Node::toParent() const {
    const Vec2 origin = localPosition().xy();
    if (localEulerAngles == Vec3{}) return {{localScale.x, 0}, {0, localScale.y}, origin};

    const Vec3 radians = localEulerAngles * (1 / DegreesPerRadian);
    const Vec2 right{std::cos(radians.z), std::sin(radians.z)};
    const Vec2 up{-right.y, right.x};
    // A turn of 60 degrees about y halves the width, since its cosine is 0.5; beyond 90 the
    // picture is mirrored.
    return {right * (localScale.x * std::cos(radians.y)), up * (localScale.y * std::cos(radians.x)), origin};
}

Affine Node::toWorld() const {
    return parent() ? parent_->toWorld() * toParent() : toParent();
}

}  // namespace wren
