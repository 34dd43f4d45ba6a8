/*
 * Finds widgets by path and describes them as JSON. widgetAt resolves the first step to an open
 * view or a top node and follows the others through childAt. describeTree brings the layout up to
 * date and then writes a flat list, each parent before its children. Both sides number children
 * through childrenOf, so a "#N" from a description leads back to the same widget while the tree
 * stays unchanged.
 */
#include "driver/widget_tree.h"

#include <fmt/core.h>

#include <set>

#include "engine/widgets/grid.h"
#include "platform/strings.h"
#include "ui/ui_base_view.h"
#include "ui/ui_elements.h"
#include "ui/ui_manager.h"

namespace wren {
namespace {

// A child without a name passes its own children up, and is listed itself only if it shows something.
void listChildren(const Node& node, std::vector<Node*>& listed) {
    for (const auto& child : node.children()) {
        // An unnamed image with a child "Icon" gives two entries side by side, the image and then
        // the icon.
        if (!child->name.empty() || child->get<Graphic>()) listed.push_back(child.get());
        if (child->name.empty()) listChildren(*child, listed);
    }
}

std::vector<Node*> childrenOf(const Node& node) {
    std::vector<Node*> listed;
    // The children of an unnamed node already stand in the list of the named node above; giving
    // them here too would describe them twice.
    if (!node.name.empty()) listChildren(node, listed);
    return listed;
}

Node* childAt(Node& node, std::string_view step) {
    if (!step.starts_with('#')) return node.find(step);
    const std::vector<Node*> children = childrenOf(node);
    // Counts from 0. What is no number becomes the size of the list, which is out of range and
    // gives null.
    const size_t index = parseNumber<size_t>(step.substr(1)).value_or(children.size());
    return index < children.size() ? children[index] : nullptr;
}

Json rounded(float value) {
    const double hundredths = std::round(value * 100.0) / 100;
    // Whole values are written as integers: 12.004 gives 12, and 12.346 gives 12.35. The bound
    // keeps the cast within the range of int.
    return hundredths == std::floor(hundredths) && std::abs(hundredths) < 1e9 ? Json(static_cast<int>(hundredths))
                                                                              : Json(hundredths);
}

Json describe(Node& node, const std::string& path) {
    const Rect area = node.worldRect();
    // World y runs upward, so the picture's top left corner is the smallest x with the largest y.
    const Vec2 corner = flipY({area.min.x, area.max.y});
    Json entry = Json::object(
        {{"path", path},
         {"visible", node.isVisible()},
         {"rect", Json::Array{rounded(corner.x), rounded(corner.y), rounded(area.size().x), rounded(area.size().y)}}});

    if (const auto* image = node.get<Image>()) {
        entry.set("color", "#" + image->color.toHex());
        if (image->shownSprite()) entry.set("sprite", image->shownSprite()->path);
    }
    if (auto* text = node.get<Text>()) {
        entry.set("text", text->text());
        entry.set("color", "#" + text->color.toHex());
        entry.set("overflow", text->layout().overflows);
    }
    // The text as shown, so a password field gives its mask and not its content.
    if (const auto* field = node.get<InputField>()) entry.set("text", field->shownText());
    if (const auto* button = node.get<Button>()) entry.set("interactable", button->isInteractable());
    if (const auto* binding = node.get<OpensView>()) entry.set("opens", binding->key);
    if (const auto* slider = node.get<Slider>()) entry.set("value", static_cast<double>(slider->value()));
    return entry;
}

void describeInto(Json& nodes, Node& node, const std::string& path) {
    nodes.push(describe(node, path));
    // The empty name counts as taken from the start, which sends unnamed children to the numbered
    // form.
    std::set<std::string> taken{""};
    int index = 0;
    for (Node* child : childrenOf(node)) {
        // Grid cells go by number, and so does a sibling whose name is already taken: children A,
        // A and an unnamed one become A, #1 and #2. The index counts the named ones as well.
        const bool goesByName = !node.get<Grid>() && taken.insert(child->name).second;
        describeInto(nodes, *child, goesByName ? path + "/" + child->name : fmt::format("{}/#{}", path, index));
        ++index;
    }
}

}  // namespace

Node& widgetAt(std::string_view path) {
    const std::vector<std::string_view> steps = split(path, '/');
    const UIBaseView* view = UIManager::Instance().getUIView(std::string(steps.front()));
    // A view's key wins over a top node of the same name, and an empty first step matches nothing.
    Node* node = view ? &view->node() : steps.front().empty() ? nullptr : engine().scene().find(steps.front());
    if (!node) throw std::runtime_error(fmt::format("the view \"{}\" is not open", steps.front()));
    for (size_t i = 1; i < steps.size(); ++i)
        if (!(node = childAt(*node, steps[i]))) throw std::runtime_error(fmt::format("there is no widget {}", path));
    return *node;
}

Json describeTree(const std::string& path) {
    Node& top = widgetAt(path);
    // The place of the top widget depends on its ancestors and that of its children on it, so the
    // layout runs downward before any rectangle is read.
    arrangeAncestors(top);
    arrangeTree(top);
    Json nodes = Json::Array{};
    describeInto(nodes, top, path);
    return nodes;
}

}  // namespace wren
