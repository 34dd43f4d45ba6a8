/*
 * Turns XML layouts into nodes. A path is looked up among the blueprints read so far; on a miss
 * its file is parsed, its definitions go into a copy of the shared theme, and that copy expands
 * it. Building then walks the blueprint and finds the builder for an element in one table, whose
 * flag tells elements that make a node from those that add to the node around them. A LayoutError
 * ends the work and is logged where a blueprint is fetched or a copy is begun.
 */
#include "engine/layout/layouts.h"

#include "engine/engine.h"
#include "engine/layout/engine_elements.h"
#include "platform/log_sink.h"

namespace wren {
namespace {

// "all", "sides ends" or "left top right bottom", as the offsets of the two corners.
Rect readInset(Attributes& attributes) {
    const std::vector<float> inset = attributes.numbers("inset");
    // One number is both front and back, so it shares the case for two: "10 20" gives (10, 20) and
    // (-10, -20). Four are reordered because y points up: "1 2 3 4" gives (1, 4) and (-3, -2).
    switch (inset.size()) {
        case 0: return {};
        case 1:
        case 2: return {{inset.front(), inset.back()}, {-inset.front(), -inset.back()}};
        case 4: return {{inset[0], inset[3]}, {-inset[2], -inset[1]}};
        default: attributes.fail("inset", "one, two or four numbers");
    }
}

void place(Node& node, Attributes& attributes) {
    const Vec2 size = attributes.extent("size", {Attributes::Stretch, Attributes::Stretch});
    const Vec2 corner = attributes.corner("at", {0.5F, 0.5F});
    const Vec2 shift = attributes.pair("pos", {});
    Rect offsets = readInset(attributes);

    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const bool stretches = size.*axis == Attributes::Stretch;
        node.anchorMin.*axis = stretches ? 0 : corner.*axis;
        node.anchorMax.*axis = stretches ? 1 : corner.*axis;
        if (stretches) continue;
        // A fixed size replaces the inset on this axis. With size 100 and corner 1 the offsets are
        // -100 and 0, which puts the far edge on the parent's.
        offsets.min.*axis = -(size.*axis) * corner.*axis;
        offsets.max.*axis = offsets.min.*axis + size.*axis;
    }
    // Must precede setOffsets, which works out the anchored position from the pivot.
    node.pivot = attributes.corner("pivot", node.pivot);
    node.setOffsets(offsets.min + shift, offsets.max + shift);
    node.localScale = {attributes.pair("scale", {1, 1}), 1};
    node.localEulerAngles.z = attributes.number("turn", 0);
}

}  // namespace

Layouts& layouts() {
    return engine().instance<Layouts>();
}

Layouts::Layouts() {
    addEngineElements(*this);
}

// A later registration under the same name replaces the earlier one, the engine's own included.
void Layouts::addWidget(std::string element, Builder builder) {
    elements_[std::move(element)] = {std::move(builder), true};
}

void Layouts::addComponent(std::string element, Builder builder) {
    elements_[std::move(element)] = {std::move(builder), false};
}

Node* Layouts::instantiate(std::string_view path, Node* parent) {
    const Blueprint* blueprint = blueprintOf(path);
    if (!blueprint) return nullptr;

    // Counts attempts that fail while building, too.
    ++copiesMade_;
    Node& node = (parent ? *parent : engine().scene().root()).addChild(std::string(path.substr(path.rfind('/') + 1)));
    try {
        build(node, *blueprint);
        return &node;
    } catch (const LayoutError& error) {
        LogSink::error(error.what());
        // Drops the half-built copy, with the children it already has.
        node.destroy();
        return nullptr;
    }
}

const Blueprint* Layouts::blueprintOf(std::string_view path) {
    // Failures are not stored, so a missing or faulty file is read again on the next call. The
    // pointers handed out stay valid as the map grows.
    if (const auto known = blueprints_.find(path); known != blueprints_.end()) return &known->second;
    try {
        std::optional<Blueprint> source = readFile(path);
        if (!source) return nullptr;
        // A copy, so that one layout's definitions stay out of the others.
        Theme own = theme();
        own.takeDefinitions(*source);
        return &blueprints_.emplace(path, own.expand(std::move(*source))).first->second;
    } catch (const LayoutError& error) {
        LogSink::error(error.what());
        return nullptr;
    }
}

std::optional<Blueprint> Layouts::readFile(std::string_view path) {
    const auto xml = engine().assets().loadText(path, ".xml");
    if (!xml) return std::nullopt;
    return Blueprint::parse(*xml, std::string(path) + ".xml");
}

const Theme& Layouts::theme() {
    if (theme_) return *theme_;
    Theme shared;
    for (const std::string& path : engine().assets().list("Prefabs/Theme", ".xml")) {
        Blueprint definitions = readFile(path).value_or(Blueprint{});
        shared.takeDefinitions(definitions);
        if (!definitions.children.empty())
            throw LayoutError(definitions.children.front().where, "a theme holds only templates and styles");
    }
    // Stored once every file has passed. Until then a faulty theme throws again for each layout
    // that is not yet known.
    return theme_.emplace(std::move(shared));
}

const Layouts::Element& Layouts::elementOf(const Blueprint& blueprint) const {
    const auto element = elements_.find(blueprint.element);
    if (element == elements_.end()) throw LayoutError(blueprint.where, "unknown element " + blueprint.element);
    return element->second;
}

// The order matters: a widget is placed and its child nodes are built before its builder runs, and
// component children come last, so they find what the builder added. Unread attributes can be told
// only after the builder has had its turn.
void Layouts::build(Node& node, const Blueprint& blueprint) const {
    const Element& element = elementOf(blueprint);
    Attributes attributes(blueprint);
    if (element.makesNode) {
        node.name = std::string(attributes.text("name", node.name));
        node.setActive(attributes.flag("active", true));
        place(node, attributes);
        for (const Blueprint& child : blueprint.children)
            if (elementOf(child).makesNode) build(node.addChild(""), child);
    }
    element.builder(node, attributes);
    attributes.expectAllRead();
    for (const Blueprint& child : blueprint.children)
        if (!elementOf(child).makesNode) build(node, child);
}

}  // namespace wren
