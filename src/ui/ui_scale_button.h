// The game's button: it grows a little while pressed, and can repeat an action while held.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace wren {

class UIScaleButton : public Button {
public:
    explicit UIScaleButton(Node& node);

    // The child "Text", if there is one.
    Text* const btnLabel;
    bool scaleable = true;
    // Fires again and again once the button has been held for a second.
    Signal onPressed;
    Signal onRelease;

    void setString(std::string text);
    void setStringColor(Color color);
    void setImageColor(Color color) { image().color = color; }
    void setImage(const Sprite* sprite) { image().sprite = sprite; }

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onFrame(float delta) override;

private:
    static constexpr float durationTime = 0.2F;
    static constexpr float durationStartTime = 1;

    Vec3 baseScale;
    float downTime = 0;
    bool isDown = false;
    bool isLongClick = false;
    bool isScaledUp = false;
};

}  // namespace wren
