// A battle skill's picture, which fills up as its cooldown runs.
#pragma once

#include "ui/wrap_group_cell.h"

namespace wren {

class SkillStateCell : public IdCell {
public:
    explicit SkillStateCell(int skillId) : IdCell("SkillStateCell", skillId) {}

    void OnCreateComplete() override;
    void onRefresh() override;

private:
    CellWidget<Image> SkillBg{this, "SkillBg"};
    CellWidget<Image> SkillImg{this, "SkillImg"};
};

}  // namespace wren
