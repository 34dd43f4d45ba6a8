// A button. The image on its node takes the presses, with or without a sprite.
#pragma once

#include "engine/events.h"
#include "engine/input.h"
#include "engine/widgets/image.h"

namespace wren {

class Button : public Component, public PointerHandler {
public:
    explicit Button(Node& node) : Component(node), image_(node.get<Image>() ? *node.get<Image>() : node.add<Image>()) {
        image_.blocksPointer = true;
    }

    Signal onClick;

    Image& image() const { return image_; }
    // One that is not interactable still takes the press, and does nothing.
    bool isInteractable() const { return !image_.isDisabled; }
    void setInteractable(bool interactable) { image_.isDisabled = !interactable; }

    void click() {
        if (isInteractable()) onClick.fire();
    }
    void onPointerClick(const PointerEvent&) override { click(); }

private:
    Image& image_;
};

}  // namespace wren
