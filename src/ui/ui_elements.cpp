/*
 * Turns layout elements and their attributes into widgets and components. addUiElements registers
 * each element name with a builder or a plain component type, and a builder reads the attributes
 * and configures the component that it adds. Buttons can also be bound here to the view manager,
 * or to an action of the view above them.
 */
#include "ui/ui_elements.h"

#include "engine/layout/engine_elements.h"
#include "ui/scene_effects.h"
#include "ui/touch_controls.h"
#include "ui/ui_base_view.h"
#include "ui/ui_manager.h"
#include "util/logger.h"

namespace wren {
namespace {

void buildScaleButton(Node& node, Attributes& attributes) {
    buildImage(node, attributes);
    auto& button = node.add<UIScaleButton>();
    configureButton(button, attributes);
    button.scaleable = attributes.flag("scaleable", true);

    // The attributes opens, closes and calls are independent, so one button may have several. Each
    // handler holds its own copy of the text, since it runs long after this function has returned.
    if (const std::string key(attributes.text("opens")); !key.empty()) {
        node.add<OpensView>(key);
        button.onClick.add([key] { UIManager::Instance().OpenUI(key); });
    }
    if (const std::string key(attributes.text("closes")); !key.empty())
        button.onClick.add([key] { UIManager::Instance().CloseUI(key); });
    if (const std::string action(attributes.text("calls")); !action.empty()) {
        // The view is looked up at the press, not here: UIManager adds it to the root only after
        // the layout has been instantiated.
        button.onClick.add([&node, action, argument = std::string(attributes.text("argument"))] {
            auto* view = node.getInParents<UIBaseView>();
            if (!view || !view->call(action, argument))
                Logger::LogError("the view of {0} has no action {1}", node.name, action);
        });
    }
}

// The node at the path that an attribute gives.
Node& part(Node& node, Attributes& attributes, std::string_view name) {
    // The child must exist before the builder runs. A path that leads back to the node itself is
    // refused like one that finds nothing, and the code counts on fail not returning, since found
    // may be null.
    Node* found = node.find(attributes.text(name));
    if (!found || found == &node) attributes.fail(name, "the path of a child");
    return *found;
}

void buildJoystick(Node& node, Attributes& attributes) {
    // The index of the chosen name is cast to the enum, so the names must stay in the order of
    // JoystickType.
    const auto type = static_cast<JoystickType>(attributes.choice("type", {"Normal", "PosCanChange", "FollowMove"}, 0));
    node.add<MyJoystickCtrl>(type, part(node, attributes, "background"), part(node, attributes, "thumb"));
}

void buildCurtain(Node& node, Attributes& attributes) {
    // For "top" this reads the attributes top, topStart and topSpeed.
    const auto half = [&](const std::string& name) {
        return ChangeSceneAnim::Half{part(node, attributes, name), attributes.number(name + "Start", 0),
                                     attributes.number(name + "Speed", 0)};
    };
    auto& curtain = node.add<ChangeSceneAnim>(half("top"), half("bottom"));
    curtain.anim_interval = attributes.number("anim_interval", 0);
    curtain.end_interval = attributes.number("end_interval", 0);
}

}  // namespace

void addUiElements(Layouts& layouts) {
    layouts.addWidget("ScaleButton", buildScaleButton);
    layouts.addComponent("MyJoystickCtrl", buildJoystick);
    layouts.addComponent("ChangeSceneAnim", buildCurtain);
    layouts.addComponent<UIDrag>("UIDrag");
    layouts.addComponent<UIPanel>("UIPanel");
    layouts.addComponent<Rotate>("Rotate");
    layouts.addComponent<CameraFit>("CameraFit");
    layouts.addComponent<test>("test");
}

}  // namespace wren
