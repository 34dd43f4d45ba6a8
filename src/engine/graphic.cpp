#include "engine/graphic.h"

#include "engine/engine.h"

namespace wren {
namespace {

class Placer {
public:
    std::vector<PlacedGraphic> placed;
    unsigned visibleLayers = ~0U;

    void visit(Node& node, const Affine& parentToScreen, Rect clip) {
        if (!node.isActive()) return;
        if (auto* arranger = node.get<Arranger>()) arranger->arrange();
        const Affine toScreen = parentToScreen * node.toParent();
        place(node, toScreen, clip);

        if (node.children().empty()) return;
        if (node.get<Clip>()) clip = clip.intersection(toScreen.bounds(node.rect()));
        if (node.get<DepthSort>()) {
            for (Node* child : highestFirst(node)) visit(*child, toScreen, clip);
        } else {
            for (const auto& child : node.children()) visit(*child, toScreen, clip);
        }
    }

private:
    void place(Node& node, const Affine& toScreen, const Rect& clip) {
        if (!(visibleLayers >> (node.layer & 31) & 1)) return;
        for (const auto& component : node.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && !toScreen.bounds(node.rect()).intersection(clip).empty())
                placed.push_back({graphic, toScreen, clip});
        }
    }

    static std::vector<Node*> highestFirst(const Node& node) {
        std::vector<Node*> children;
        for (const auto& child : node.children())
            if (child->isActive()) children.push_back(child.get());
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
    if (!known)
        if (Node* node = engine().scene().find("MainCamera")) known = node->get<Camera>();
    return known.get();
}

Affine Camera::worldToScreen() const {
    return {{PixelsPerUnit, 0}, {0, PixelsPerUnit}, CanvasSize * 0.5F - node().position().xy() * PixelsPerUnit};
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Vec3 screen = worldToScreenPoint(world);
    return {screen.x / CanvasSize.x, screen.y / CanvasSize.y, world.z - node().position().z};
}

void arrangeTree(Node& node) {
    if (auto* arranger = node.get<Arranger>()) arranger->arrange();
    for (const auto& child : node.children()) arrangeTree(*child);
}

void arrangeAncestors(const Node& node) {
    if (!node.parent()) return;
    arrangeAncestors(*node.parent());
    if (auto* arranger = node.parent()->get<Arranger>()) arranger->arrange();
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

    placer.visibleLayers = ~0U;
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    for (const Canvas* canvas : canvases) placer.visit(canvas->node(), {}, screen);
    return std::move(placer.placed);
}

}  // namespace wren
