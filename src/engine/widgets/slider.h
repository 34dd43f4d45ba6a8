// A bar that shows a value from 0 to 1, and one that also lets the pointer set it.
#pragma once

#include "engine/events.h"
#include "engine/input.h"
#include "engine/widgets/image.h"

namespace wren {

class Slider : public Component {
public:
    Slider(Node& node, Image& fill) : Component(node), fill_(fill) {}

    float value() const { return fill_.fillAmount; }
    // NaN counts as 0.
    void setValue(float value) { fill_.fillAmount = value > 0 ? std::min(value, 1.F) : 0; }

private:
    Image& fill_;
};

class DraggableSlider : public Slider, public PointerHandler, public DragHandler {
public:
    DraggableSlider(Node& node, Image& fill) : Slider(node, fill) { node.get<Image>()->blocksPointer = true; }

    Signal onValueChanged;

    void onPointerDown(const PointerEvent& event) override { onDrag(event); }
    void onDrag(const PointerEvent& event) override {
        const Rect bar = node().worldRect();
        setValue((event.position.x - bar.min.x) / bar.size().x);
        onValueChanged.fire();
    }
};

}  // namespace wren
