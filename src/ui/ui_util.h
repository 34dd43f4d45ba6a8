// Finds the widgets of a layout by path. A finder throws MissingWidget when the layout has no such widget.
#pragma once

#include <stdexcept>

#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/ui_scale_button.h"

namespace wren {

class Animation;

struct MissingWidget : std::runtime_error {
    MissingWidget(const Node& parent, std::string_view path);
};

// Marks a panel for layouts, and keeps its animation at hand.
class UIPanel : public Component {
public:
    explicit UIPanel(Node& node);

    Animation* const anim;
};

namespace UIUtil {

Node& FindObj(Node& parent, std::string_view path);

template <class T>
T& Find(Node& parent, std::string_view path) {
    if constexpr (std::is_same_v<T, Node>) {
        return FindObj(parent, path);
    } else {
        if (T* widget = FindObj(parent, path).get<T>()) return *widget;
        throw MissingWidget(parent, path);
    }
}

// A node is its own transform.
inline constexpr auto& FindTrans = FindObj;
inline constexpr auto& FindRectTrans = FindObj;
inline constexpr auto& FindText = Find<Text>;
inline constexpr auto& FindImage = Find<Image>;
inline constexpr auto& FindScaleButton = Find<UIScaleButton>;
inline constexpr auto& FindPanel = Find<UIPanel>;
inline constexpr auto& FindButton = Find<Button>;
inline constexpr auto& FindInput = Find<InputField>;
inline constexpr auto& FindScrollRect = Find<ScrollView>;
inline constexpr auto& FindSlider = Find<Slider>;

// None for a missing picture.
const Sprite* LoadSprite(std::string_view path);

}  // namespace UIUtil

// The finders under one root, as a base for whatever holds widgets: `Text& Name = text("Name");`.
class WidgetFinder {
public:
    explicit WidgetFinder(Node& root) : root_(root) {}

    Node& child(std::string_view path) const { return UIUtil::FindObj(root_, path); }
    Text& text(std::string_view path) const { return UIUtil::FindText(root_, path); }
    Image& image(std::string_view path) const { return UIUtil::FindImage(root_, path); }
    Slider& slider(std::string_view path) const { return UIUtil::FindSlider(root_, path); }
    InputField& inputField(std::string_view path) const { return UIUtil::FindInput(root_, path); }
    // Also binds the click, if there is a handler.
    UIScaleButton& button(std::string_view path, std::function<void()> onClick = {}) const;

    // The widgets `prefix`1 to `prefix``count`. A click hands over the button's number.
    std::vector<Text*> texts(std::string_view prefix, int count) const;
    std::vector<UIScaleButton*> buttons(std::string_view prefix, int count,
                                        const std::function<void(int number)>& onClick) const;
    // One T for each of the nodes so numbered, made from that node.
    template <class T>
    std::vector<T> numbered(std::string_view prefix, int count) const {
        std::vector<T> found;
        for (int n = 1; n <= count; ++n) found.emplace_back(child(std::string(prefix) + std::to_string(n)));
        return found;
    }

private:
    Node& root_;
};

}  // namespace wren
