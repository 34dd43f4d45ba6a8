/*
 * Widget lookups all end in FindObj, which throws instead of returning null, so the finders can
 * hand out references. The numbered finders add 1, 2 and so on to a prefix and look up each path
 * in turn.
 */
#include "ui/ui_util.h"

#include <fmt/core.h>

#include "engine/animation.h"
#include "engine/engine.h"

namespace wren {

MissingWidget::MissingWidget(const Node& parent, std::string_view path)
    : std::runtime_error(fmt::format("{} has no such widget at \"{}\"", parent.name, path)) {}

UIPanel::UIPanel(Node& node) : Component(node), anim(node.get<Animation>()) {}

Node& UIUtil::FindObj(Node& parent, std::string_view path) {
    if (Node* found = parent.find(path)) return *found;
    throw MissingWidget(parent, path);
}

const Sprite* UIUtil::LoadSprite(std::string_view path) {
    return engine().assets().sprite(path);
}

UIScaleButton& WidgetFinder::button(std::string_view path, std::function<void()> onClick) const {
    UIScaleButton& found = UIUtil::FindScaleButton(root_, path);
    if (onClick) found.onClick.add(std::move(onClick));
    return found;
}

std::vector<Text*> WidgetFinder::texts(std::string_view prefix, int count) const {
    std::vector<Text*> found;
    // The prefix "Cell" with a count of 3 gives Cell1, Cell2 and Cell3. One missing widget throws,
    // so no partial list is returned; a count of zero gives an empty one.
    for (int n = 1; n <= count; ++n) found.push_back(&text(std::string(prefix) + std::to_string(n)));
    return found;
}

std::vector<UIScaleButton*> WidgetFinder::buttons(std::string_view prefix, int count,
                                                  const std::function<void(int)>& onClick) const {
    std::vector<UIScaleButton*> found;
    // Each handler holds its own copy of onClick and its number. onClick must not be empty, since
    // the bound handler counts as set and button would add it.
    for (int n = 1; n <= count; ++n)
        found.push_back(&button(std::string(prefix) + std::to_string(n), std::bind_front(onClick, n)));
    return found;
}

}  // namespace wren
