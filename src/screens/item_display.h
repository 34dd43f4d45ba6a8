// What cells on many screens have in common: an item in its frame and with its amount, and a bar toward a goal.
#pragma once

#include "core/records.h"
#include "ui/wrap_group_cell.h"

namespace wren {

void showFramed(Image& frame, int quality, Image& picture, std::string_view path);
// "钻石 x50", in the colour of the item's quality.
void showItemAmount(Text& text, int itemId, std::string_view amount);
// A goal of 0 fills the bar.
void showProgress(Slider& bar, const BigInt& done, const BigInt& goal);

// A cell whose layout has an item's picture "Img" in its frame "Quality", and a text for its name and amount.
class ItemCell : public IdCell {
protected:
    ItemCell(std::string_view layout, int id, std::string textPath)
        : IdCell(layout, id), Reward(this, std::move(textPath)) {}

    // An unknown item leaves the picture and the frame as they are.
    void showItem(int itemId, std::string_view amount);
    // Shows nothing for an empty list. False, with nothing changed, if the first reward is an unknown item.
    bool showFirstReward(const DropList& rewards);
    // What a claim really pays of a reward's count.
    virtual BigInt paidCount(const BigInt& count) const { return count; }

private:
    CellWidget<Text> Reward;
    CellWidget<Image> Quality{this, "Quality"};
    CellWidget<Image> Img{this, "Img"};
};

}  // namespace wren
