/*
 * Registers the engine's own elements with the layouts, each under the name that a layout file
 * uses. A builder adds its component to the node and sets it from the attributes, with defaults
 * for what isn't given. Builders for composite widgets also look up child nodes, so those must
 * exist before the builder runs. buildImage and configureButton are shared: sliders, input fields
 * and buttons start as images and read the same image attributes.
 */
#include "engine/layout/engine_elements.h"

#include <utility>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/showcase.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/spare_room.h"
#include "engine/widgets/stack.h"
#include "engine/widgets/text_plate.h"
#include "platform/log_sink.h"

namespace wren {
namespace {

template <class T>
T& requireChild(Node& node, std::string_view path, Attributes& attributes) {
    Node* child = node.find(path);
    // No attribute is called "the child", so the error points to the element and reads like "the
    // child of Slider must be Fill".
    if (!child || !child->get<T>()) attributes.fail("the child", path);
    return *child->get<T>();
}

void buildText(Node& node, Attributes& attributes) {
    auto& text = node.add<Text>();
    text.setText(std::string(attributes.text("text")));
    text.color = attributes.color("color", *Color::parse("#F2EBDA"));
    text.style.fontSize = attributes.number("font", text.style.fontSize);
    // A font size of 0 or less is an error, while shrink and outline are silently brought into
    // range.
    if (text.style.fontSize <= 0) attributes.fail("font", "above 0");
    text.style.shrinkLimit = std::clamp(attributes.number("shrink", text.style.shrinkLimit), 0.1F, 1.F);
    text.style.alignment = attributes.corner("align", text.style.alignment);
    text.style.lineHeight = attributes.number("line_height", text.style.lineHeight);
    text.style.wraps = attributes.flag("wrap", true);
    text.outline.width = std::max(attributes.number("outline", 0), 0.F);
    text.outline.color = attributes.color("outline_color", text.outline.color);
}

template <Axis Along>
void buildStack(Node& node, Attributes& attributes) {
    auto& stack = node.add<Stack>(Along);
    stack.gap = attributes.number("gap", 20);
    // The choices 0, 1 and 2 become 0, 0.5 and 1, so the default is the center.
    stack.packing = static_cast<float>(attributes.choice("pack", {"start", "center", "end"}, 1)) / 2;
    stack.fitsChildren = attributes.flag("fit", false);
}

void buildGrid(Node& node, Attributes& attributes) {
    auto& grid = node.add<Grid>();
    grid.constraintCount = attributes.integer("columns", 1);
    // A whole number can still be 0 or negative, which integer lets through.
    if (grid.constraintCount < 1) attributes.fail("columns", "at least 1");
    // Either side may come back as Attributes::Stretch, from a "*".
    grid.wantedCellSize = attributes.extent("cell", grid.wantedCellSize);
    grid.spacing = attributes.pair("gap", {});
    grid.padding = attributes.pair("padding", {});
}

void buildShowcase(Node& node, Attributes& attributes) {
    auto& showcase = node.add<Showcase>();
    const std::vector<float> rows = attributes.numbers("rows");
    // The test for empty must come first, as the minimum of an empty range is undefined.
    if (rows.empty() || std::ranges::min(rows) < 1) attributes.fail("rows", "numbers of at least 1");
    showcase.rowLengths.assign(rows.begin(), rows.end());
    showcase.gap = attributes.pair("gap", {});
    showcase.loneScale = attributes.number("lone_scale", 1);
}

void buildScrollView(Node& node, Attributes& attributes) {
    const auto* clip = node.getInChildren<Clip>();
    if (!clip || clip->node().children().empty()) attributes.fail("the child", "a node with a Clip and the content");
    // The first child of the clipping node is what scrolls; its other children are not handed
    // over.
    node.add<ScrollView>(*clip->node().children().front(), attributes.flag("horizontal", false));
}

void buildSlider(Node& node, Attributes& attributes) {
    // The slider's own node carries the background image, so "fill" and "color" here describe that
    // one and not the Fill child.
    buildImage(node, attributes);
    auto& fill = requireChild<Image>(node, "Fill", attributes);
    const bool isInteractable = attributes.flag("interactable", false);
    // Without "interactable" the slider only shows a value, as for a progress bar.
    Slider& slider = isInteractable ? node.add<DraggableSlider>(fill) : node.add<Slider>(fill);
    slider.setValue(attributes.number("value", 0));
}

void buildInputField(Node& node, Attributes& attributes) {
    buildImage(node, attributes);
    auto& text = requireChild<Text>(node, "Text", attributes);
    auto& placeholder = requireChild<Text>(node, "Placeholder", attributes);
    // The field keeps to these three children by name: Text, Placeholder and Caret. If one is
    // missing, the layout fails here instead of at the first use.
    auto& field = node.add<InputField>(text, placeholder, requireChild<Image>(node, "Caret", attributes));
    field.characterLimit = attributes.integer("limit", field.characterLimit);
    field.setPassword(attributes.flag("password", false));
}

void buildAudioSource(Node& node, Attributes& attributes) {
    auto& source = node.add<AudioSource>();
    source.setClip(attributes.text("clip"));
    source.loop = attributes.flag("loop", false);
    source.volume = attributes.number("volume", 1);
    // Playing comes last, when clip, loop and volume are set.
    if (attributes.flag("plays", false)) source.play();
}

void buildAnimation(Node& node, Attributes& attributes) {
    auto& animation = node.add<Animation>();
    animation.sway = attributes.pair("sway", {});
    // Keeps the period above zero, whatever the layout says.
    animation.period = std::max(attributes.number("period", 1), 0.01F);
}

// Clicks the nearest button at that path, looking outward from `from`.
void pressNearest(Node& from, const std::string& path) {
    for (Node* scope = from.parent(); scope; scope = scope->parent())
        if (Node* target = scope->find(path); target && target != &from && target->get<Button>())
            return target->get<Button>()->click();
    LogSink::error(from.name + " finds no button " + path + " to press");
}

}  // namespace

void buildImage(Node& node, Attributes& attributes) {
    auto& image = node.add<Image>();
    image.sprite = engine().assets().sprite(attributes.text("sprite"));
    image.isSolid = !attributes.text("solid").empty();
    // A "solid" color replaces "color". If both are given, "color" is never read, and
    // expectAllRead reports it.
    image.color = attributes.color(image.isSolid ? "solid" : "color", {});
    image.style = {attributes.number("slice", 0), attributes.flag("flip_x", false), attributes.flag("flip_y", false)};
    image.fillAmount = attributes.number("fill", 1);
    image.fillsUpward = attributes.flag("fill_up", false);
    image.blocksPointer = attributes.flag("blocks", false);
}

void configureButton(Button& button, Attributes& attributes) {
    // Without a name, its label would count as a child of its parent.
    if (button.node().name.empty()) attributes.fail("name", "given");
    // Needs the Image on the button's node, so buildImage has to run before this.
    button.node().get<Image>()->disabledSprite = engine().assets().sprite(attributes.text("disabled"));
    button.setInteractable(attributes.flag("interactable", true));
    if (const std::string path(attributes.text("presses")); !path.empty()) {
        // The target is looked up at each click, so it may be built after this button. The flag is
        // shared, so that copies of this callback see the same one.
        button.onClick.add([&button, path, isPressing = std::make_shared<bool>()] {
            // Stops circles: if A presses B and B presses A, the second click on A finds the flag
            // set and logs an error instead of recursing without end.
            if (std::exchange(*isPressing, true))
                return LogSink::error(button.node().name + " ends up pressing itself");
            pressNearest(button.node(), path);
            *isPressing = false;
        });
    }
}

void addEngineElements(Layouts& layouts) {
    layouts.addWidget("Node", [](Node&, Attributes&) {});
    layouts.addWidget("Canvas",
                      [](Node& node, Attributes& attributes) { node.add<Canvas>(attributes.integer("order", 0)); });
    layouts.addWidget("Image", buildImage);
    layouts.addWidget("Text", buildText);
    layouts.addWidget("Row", buildStack<Axis::Horizontal>);
    layouts.addWidget("Column", buildStack<Axis::Vertical>);
    layouts.addWidget("Grid", buildGrid);
    layouts.addWidget("Showcase", buildShowcase);
    layouts.addWidget("ScrollView", buildScrollView);
    layouts.addWidget("Slider", buildSlider);
    layouts.addWidget("InputField", buildInputField);
    layouts.addWidget("PlainButton", [](Node& node, Attributes& attributes) {
        // The image comes first, because configureButton sets its disabled sprite.
        buildImage(node, attributes);
        configureButton(node.add<Button>(), attributes);
    });

    // These components are registered by type alone, without a builder here that reads attributes;
    // the ones further down bring their own.
    layouts.addComponent<Camera>("Camera");
    layouts.addComponent<Clip>("Clip");
    layouts.addComponent<DepthSort>("DepthSort");
    layouts.addComponent<ScrollThumb>("ScrollThumb");
    layouts.addComponent<EmptyListNote>("EmptyListNote");
    layouts.addComponent<SpareRoom>("SpareRoom");
    layouts.addComponent(
        "TextPlate", [](Node& node, Attributes& attributes) { node.add<TextPlate>(attributes.number("margin", 0)); });
    layouts.addComponent("AudioSource", buildAudioSource);
    layouts.addComponent("Animation", buildAnimation);
}

}  // namespace wren
