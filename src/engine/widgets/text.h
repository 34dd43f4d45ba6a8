// Text in a node's rectangle. In the world the rectangle and the font size are in units.
#pragma once

#include "engine/graphic.h"
#include "engine/painter.h"

namespace wren {

class Text : public Graphic {
public:
    using Graphic::Graphic;

    TextStyle style;
    TextOutline outline;

    const std::string& text() const { return text_; }
    // Cheap: the text is laid out only when it is drawn or measured.
    void setText(std::string text);

    const TextLayout& layout();
    void draw(Painter& painter) override;

private:
    std::string text_;
    TextLayout layout_;
    // What layout_ was made for.
    std::optional<TextStyle> laidOutStyle_;
    Vec2 laidOutBox_;
};

}  // namespace wren
