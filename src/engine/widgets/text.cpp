/*
 * Keeps one layout for both measuring and drawing, and makes it anew only when the words, the
 * style or the box size has changed.
 */
#include "engine/widgets/text.h"

namespace wren {

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // An empty optional equals no style, so the next call of layout starts afresh.
    laidOutStyle_.reset();
}

const TextLayout& Text::layout() {
    const Vec2 box = node().size();
    if (laidOutStyle_ != style || laidOutBox_ != box) {
        layout_ = layOutText(text_, style, box);
        laidOutStyle_ = style;
        laidOutBox_ = box;
    }
    return layout_;
}

void Text::draw(Painter& painter) {
    if (text_.empty()) return;
    const Rect box = node().rect();
    // This call also brings layout_ up to date, which is drawn below.
    const Vec2 block = layout().size;
    const Vec2 bottomLeft = box.min + (box.size() - block) * style.alignment;
    painter.drawText(layout_, bottomLeft + Vec2{0, block.y}, color, outline);
}

}  // namespace wren
