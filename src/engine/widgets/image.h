// A picture, or a block of one colour, in a node's rectangle. In the world the rectangle is in units.
#pragma once

#include "engine/graphic.h"
#include "engine/painter.h"

namespace wren {

class Image : public Graphic {
public:
    using Graphic::Graphic;

    // Without one nothing is drawn, unless the image is solid. The colour tints it.
    const Sprite* sprite = nullptr;
    // Takes its place while the image is disabled.
    const Sprite* disabledSprite = nullptr;
    bool isDisabled = false;
    bool isSolid = false;
    SpriteStyle style;
    // The part that is shown, from the left or from the bottom.
    float fillAmount = 1;
    bool fillsUpward = false;

    const Sprite* shownSprite() const { return isDisabled && disabledSprite ? disabledSprite : sprite; }
    void draw(Painter& painter) override;
};

}  // namespace wren
