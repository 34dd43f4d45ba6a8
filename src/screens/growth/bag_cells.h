// The cells of a bag: one piece of equipment, and one item with its count.
#pragma once

#include "ui/wrap_group_cell.h"

namespace wren {

// Declared only, since the cells merely hold pointers to it.
class UILobbyView;

// Stands for a single piece under its own 64-bit id, so two pieces of the same model are two
// cells. BagItemCell goes by the item's id instead and shows a count.
class EquipCell : public WrapGroupCell {
public:
    EquipCell(std::int64_t equipId, UILobbyView* mainView)
        : WrapGroupCell("Prefabs/UI/WrapGroup/EquipCell"), equipId(equipId), mainView(mainView) {}

    // Fixed for the cell's life. The piece is looked up by it on each refresh, so the cell keeps
    // no pointer that could outlive the piece.
    const std::int64_t equipId;
    UILobbyView* const mainView;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;

private:
    CellButton ClickBtn{this, "ClickBtn"};
    CellWidget<Image> EquipBg{this, "EquipBg"};
    CellWidget<Image> EquipImg{this, "EquipImg"};
    CellWidget<Text> EquipLevel{this, "EquipLevel"};
    CellWidget<Text> UpgradeLevel{this, "UpgradeLevel"};
    // Only its node matters, switched on while the piece is locked.
    CellWidget<Text> LockState{this, "LockState"};
};

class BagItemCell : public IdCell {
public:
    BagItemCell(int itemId, UILobbyView* mainView) : IdCell("BagItemCell", itemId), mainView(mainView) {}

    UILobbyView* const mainView;

    void onRefresh() override;

private:
    CellButton ClickBtn{this, "ClickBtn"};
    CellWidget<Image> ItemBg{this, "ItemBg"};
    CellWidget<Image> ItemImg{this, "ItemImg"};
    CellWidget<Text> ItemCount{this, "ItemCount"};
};

}  // namespace wren
