/*
 * Turns the node tree into a flat list of graphics, each with its transform to the screen and its
 * clip rectangle. Top nodes without a Canvas are placed through the main camera and come first,
 * then the canvases by ascending order. A node is arranged before it is placed, and its own
 * graphics precede those of its children.
 */
#include "engine/graphic.h"

#include "engine/engine.h"

namespace wren {
namespace {

using Role = Component::Role;

Component* withRole(const Node& node, Role role) {
    for (const auto& component : node.components())
        if (component->role() == role) return component.get();
    return nullptr;
}

// The cast relies on the role, so only a class derived from Arranger may report Role::Arranger.
void arrange(const Node& node) {
    if (Component* arranger = withRole(node, Role::Arranger)) static_cast<Arranger*>(arranger)->arrange();
}

class Placer {
public:
    std::vector<PlacedGraphic> placed;
    unsigned visibleLayers = ~0U;

    void visit(Node& node, const Affine& parentToScreen, Rect clip) {
        if (!node.isActive()) return;
        arrange(node);
        const Affine toScreen = parentToScreen * node.toParent();
        place(node, toScreen, clip);

        if (node.children().empty()) return;
        // Applies to the children only, since the node itself is already placed. A rotated node
        // clips to the upright rectangle around it.
        if (withRole(node, Role::Clip)) clip = clip.intersection(toScreen.bounds(node.rect()));
        if (withRole(node, Role::DepthSort)) {
            for (Node* child : highestFirst(node)) visit(*child, toScreen, clip);
        } else {
            for (const auto& child : node.children()) visit(*child, toScreen, clip);
        }
    }

private:
    void place(Node& node, const Affine& toScreen, const Rect& clip) {
        // The mask keeps the shift within 0 to 31. A hidden layer drops this node's graphics, but
        // its children are still visited.
        if (!(visibleLayers >> (node.layer & 31) & 1)) return;
        for (const auto& component : node.components())
            if (component->role() == Role::Graphic && !toScreen.bounds(node.rect()).intersection(clip).empty())
                placed.push_back({static_cast<Graphic*>(component.get()), toScreen, clip});
    }

    static std::vector<Node*> highestFirst(const Node& node) {
        std::vector<Node*> children;
        for (const auto& child : node.children())
            if (child->isActive()) children.push_back(child.get());
        // Lower nodes come later in the list, and nodes of equal height keep their sibling order.
        std::ranges::stable_sort(children, std::greater{}, [](const Node* child) { return child->anchoredPosition.y; });
        return children;
    }
};

}  // namespace

Canvas::Canvas(Node& node, int order) : Component(node), order(order) {
    node.anchorMin = node.anchorMax = node.pivot = {0.5F, 0.5F};
    node.sizeDelta = CanvasSize;
    node.anchoredPosition = CanvasSize * 0.5F;
}

Camera* Camera::main() {
    auto& known = engine().instance<Handle<Camera>>();
    // The handle is empty before the first find and after its camera is gone, so the search then
    // runs again.
    if (!known)
        if (Node* node = engine().scene().find("MainCamera")) known = node->get<Camera>();
    return known.get();
}

Affine Camera::worldToScreen() const {
    // Puts the camera's own position at the centre of the canvas.
    return {{PixelsPerUnit, 0}, {0, PixelsPerUnit}, CanvasSize * 0.5F - node().position().xy() * PixelsPerUnit};
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Vec3 screen = worldToScreenPoint(world);
    return {screen.x / CanvasSize.x, screen.y / CanvasSize.y, world.z - node().position().z};
}

void arrangeTree(Node& node) {
    arrange(node);
    for (const auto& child : node.children()) arrangeTree(*child);
}

void arrangeAncestors(const Node& node) {
    // Recursing before arranging works from the root down. The node itself is left alone.
    if (!node.parent()) return;
    arrangeAncestors(*node.parent());
    arrange(*node.parent());
}

std::vector<PlacedGraphic> placeGraphics(Scene& scene) {
    const Rect screen{{}, CanvasSize};
    const Camera* camera = Camera::main();
    std::vector<Canvas*> canvases;
    Placer placer;

    if (camera) placer.visibleLayers = camera->visibleLayers;
    for (const auto& top : scene.root().children()) {
        if (auto* canvas = top->get<Canvas>())
            canvases.push_back(canvas);
        else if (camera)
            placer.visit(*top, camera->worldToScreen(), screen);
    }

    // The camera's layer mask does not apply to canvases.
    placer.visibleLayers = ~0U;
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    for (const Canvas* canvas : canvases) placer.visit(canvas->node(), {}, screen);
    return std::move(placer.placed);
}

}  // namespace wren
