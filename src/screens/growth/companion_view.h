// What the animal, ancient weapon and artifact screens share: every row of a table, owned or not, to level up with
// chips, under the sum of what the owned ones give.
#pragma once

#include "config/hero_records.h"
#include "player/formulas.h"
#include "player/ply_player.h"
#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

struct CompanionFamily {
    // The stem of the names of its list and its cell, such as "Animal".
    std::string_view name;
    bool (PlyPlayer::*upgrade)(int id);
    bool (PlyPlayer::*upgradeAll)();
    // For a family that can be refined.
    bool (PlyPlayer::*advance)(int id, int count) = nullptr;
    const char* advanceCostLabel = "";
};

class CompanionView : public UIWindowView {
public:
    CompanionView(Node& node, const CompanionFamily& family);

    const CompanionFamily& family;

    void onFirstFrame() override;
    virtual void onRefresh() = 0;

protected:
    virtual void initList() = 0;

    void showTotal(const auto& table, const auto& owned) {
        BigInt total;
        for (const auto& [id, record] : owned)
            if (const Collectible* row = table.find(id))
                total += refined(effectAtLevel(row->normal_rate, row->normal_level_rate, record.level), record);
        showTotal(total);
    }

    UIWrapGroup CompanionGroup;

private:
    static BigInt refined(std::int64_t effect, const LevelledRecord&) { return effect; }
    static BigInt refined(std::int64_t effect, const RefinedRecord& record) {
        return refinedEffect(effect, record.advance_level);
    }
    void showTotal(const BigInt& total);
    void onUpgradeAllBtnClick();

    Text& TotalRate = text("ContentRoot/TotalRate");
    UIScaleButton& UpgradeAllBtn = button("ContentRoot/UpgradeAllBtn", [this] { onUpgradeAllBtnClick(); });
};

class CompanionCell : public IdCell {
public:
    CompanionCell(int id, CompanionView& mainView);

protected:
    // Draws all but the name and the line about what it does besides being owned.
    void show(const Collectible& row, int level, int advanceLevel = 0);
    void refreshWithView();

    CompanionView& mainView;
    CellWidget<Text> Name{this, "Name"};
    CellWidget<Text> WearRate{this, "WearRate"};

private:
    void showChips(int level);
    void onUpgradeBtnClick();

    CellWidget<Image> Quality{this, "Quality"};
    CellWidget<Image> Img{this, "Img"};
    CellWidget<Text> NormalRate{this, "NormalRate"};
    CellWidget<Text> UpgradeCost{this, "UpgradeCost"};
    CellButton UpgradeBtn{this, "UpgradeBtn", [this] { onUpgradeBtnClick(); }};
};

// The cell of a companion that can also be refined with coins.
class RefinedCompanionCell : public CompanionCell {
public:
    using CompanionCell::CompanionCell;

protected:
    void show(const AdvancingCollectible& row, const RefinedRecord& record);

private:
    void onAdvanceBtnClick();

    CellWidget<Node> AdvancePanel{this, "AdvancePanel"};
    CellWidget<Text> AdvanceLevel{this, "AdvancePanel/AdvanceLevel"};
    CellWidget<Text> AdvanceCost{this, "AdvancePanel/AdvanceCost"};
    CellButton AdvanceBtn{this, "AdvancePanel/AdvanceBtn", [this] { onAdvanceBtnClick(); }};
};

}  // namespace wren
