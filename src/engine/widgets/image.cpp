/*
 * Draws the shown sprite, or a solid block, at its full rectangle and lets a clip cut off the part
 * beyond fillAmount, so a partial fill is never squeezed.
 */
#include "engine/widgets/image.h"

namespace wren {

void Image::draw(Painter& painter) {
    // Written as a negation so that a NaN fill also draws nothing.
    if (color.a <= 0 || !(fillAmount > 0)) return;
    const Rect area = node().rect();
    if (fillAmount < 1) {
        const Vec2 part = fillsUpward ? Vec2{1, fillAmount} : Vec2{fillAmount, 1};
        painter.clipTo({area.min, area.min + area.size() * part});
    }
    if (const Sprite* shown = shownSprite())
        painter.drawSprite(*shown, area, color, style);
    else if (isSolid)
        painter.fill(area, color);
}

}  // namespace wren
