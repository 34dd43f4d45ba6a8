// The components that decide what is drawn, where and in which order.
#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/node.h"

namespace wren {

class Painter;

// Something that is drawn in its node's rectangle, over its parent and under its children.
class Graphic : public Component {
public:
    using Component::Component;

    Color color;
    // Whether a press on it stops here, instead of reaching what lies behind.
    bool blocksPointer = false;

    Role role() const final { return Role::Graphic; }
    virtual void draw(Painter& painter) = 0;
};

// Places its node's children. It runs whenever their places are needed, not every frame.
class Arranger : public Component {
public:
    using Component::Component;

    Role role() const final { return Role::Arranger; }
    virtual void arrange() = 0;
};

// Cuts the node's children off at its rectangle.
class Clip : public Component {
public:
    using Component::Component;

    Role role() const final { return Role::Clip; }
};

// Draws the node's children from the highest to the lowest, so that what stands nearer covers what stands behind.
class DepthSort : public Component {
public:
    using Component::Component;

    Role role() const final { return Role::DepthSort; }
};

// Makes a top node cover the screen, in front of the world. Its coordinates are the screen's.
class Canvas : public Component {
public:
    Canvas(Node& node, int order);

    // Higher is further in front.
    const int order;
};

// Shows the world around its node.
class Camera : public Component {
public:
    static constexpr float PixelsPerUnit = 100;
    using Component::Component;

    // The camera on the top node "MainCamera", if the scene has one.
    static Camera* main();

    // One bit for each render layer that it shows.
    unsigned visibleLayers = ~0U;

    static Vec2 pixelSize() { return CanvasSize; }
    Affine worldToScreen() const;
    Vec3 worldToScreenPoint(Vec3 world) const { return worldToScreen().point(world.xy()); }
    // From (0, 0) at the bottom left of the screen to (1, 1) at its top right.
    Vec3 worldToViewportPoint(Vec3 world) const;
};

// One visible graphic, as it lies on the screen.
struct PlacedGraphic {
    Graphic* graphic;
    Affine toScreen;
    Rect clip;
};

// Runs the arrangers of a node and of all below it, hidden ones too.
void arrangeTree(Node& node);
// Runs the arrangers above a node, from the top down, which settles its own rectangle.
void arrangeAncestors(const Node& node);
// Arranges what is visible and lists its graphics from back to front.
std::vector<PlacedGraphic> placeGraphics(Scene& scene);

}  // namespace wren
