// The scene graph: nodes that own their children and their components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/handle.h"

namespace wren {

class Node;
class Scene;

// Behaviour attached to a node. The frame hooks run only while the node is visible.
class Component : public Tracked {
public:
    explicit Component(Node& node) : node_(node) {}
    virtual ~Component() = default;

    Node& node() const { return node_; }

    // Its part in drawing, which is asked too often for a dynamic_cast.
    enum class Role { None, Graphic, Arranger, Clip, DepthSort };
    virtual Role role() const { return Role::None; }

    // Runs as soon as the component is attached.
    virtual void onCreate() {}
    // Runs once, before the component is first stepped or drawn.
    virtual void onFirstFrame() {}
    // Runs every frame. This default only notes that there is no need to call again, so overrides do not call it.
    virtual void onFrame(float /*delta*/) { wantsFrames_ = false; }
    virtual void onFocus(bool /*hasFocus*/) {}
    virtual void onPause(bool /*isPaused*/) {}
    virtual void onQuit() {}

private:
    friend class Node;
    friend class Scene;

    Node& node_;
    bool wantsFrames_ = true;
};

// A rectangle that is placed by anchors in its parent's. One without a size, as in the world, is just a position.
class Node : public Tracked {
public:
    using Children = std::vector<std::unique_ptr<Node>>;

    Node(Scene& scene, std::string name);
    ~Node();

    // A node without a name adds no level to paths: its children count as its parent's.
    std::string name;
    // The anchors are fractions of the parent's rectangle, and the pivot of this one.
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    // From the anchors to the pivot.
    Vec2 anchoredPosition;
    // How much larger the rectangle is than the space between its anchors.
    Vec2 sizeDelta;
    Vec3 localScale{1, 1, 1};
    // In degrees. A turn about x or y shows as foreshortening.
    Vec3 localEulerAngles;
    // The render layer, for cameras that show only some.
    int layer = 0;

    // None for a node at the top of the scene.
    Node* parent() const;
    const Children& children() const { return children_; }
    Node& addChild(std::string childName);
    // Makes this the last child of `newParent`, or a top node for none. Its local placement stays.
    void setParent(Node* newParent);
    // The node at a path of names, such as "ContentRoot/MaskBtn", hidden or not; none if there is none.
    Node* find(std::string_view path);

    // Takes the node out of the scene and expires its handles. It is deleted at the end of the frame, so the
    // callback that destroys it may go on using it.
    void destroy();
    void destroyChildren();
    // Lets a top node survive a change of scene.
    void makePersistent() { isPersistent_ = true; }

    bool isActive() const { return isActive_; }
    // Whether it and all its ancestors are active.
    bool isVisible() const { return isVisible_; }
    void setActive(bool active);

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(attach(std::make_unique<T>(*this, std::forward<Arguments>(arguments)...)));
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    // On this node, or else the first below it.
    template <class T>
    T* getInChildren() const {
        T* found = get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->getInChildren<T>();
        return found;
    }
    // On this node, or else the nearest above it.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }

    Vec2 size() const;
    void setSize(Vec2 newSize) { sizeDelta += newSize - size(); }
    // In its own coordinates, whose origin is the pivot.
    Rect rect() const;
    // Places the lower left corner relative to anchorMin, and the upper right one relative to anchorMax.
    void setOffsets(Vec2 min, Vec2 max);

    Vec3 localPosition() const { return {anchorPoint() + anchoredPosition, depth_}; }
    void setLocalPosition(Vec3 local);
    // In the world. Under a canvas, that is the point on the screen.
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 angles);
    // Turns the node so that its top points along `direction`.
    void setUp(Vec3 direction);

    Affine toParent() const;
    Affine toWorld() const;
    Rect worldRect() const { return toWorld().bounds(rect()); }

private:
    friend class Scene;

    Component& attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> detach();
    Node* findChild(std::string_view childName);
    Vec2 anchorPoint() const;
    void updateVisibility();
    void expire();

    Scene& scene_;
    Node* parent_ = nullptr;
    Children children_;
    std::vector<std::unique_ptr<Component>> components_;
    float depth_ = 0;
    bool isActive_ = true;
    bool isVisible_ = true;
    bool isPersistent_ = false;
    bool isDestroyed_ = false;
};

}  // namespace wren
