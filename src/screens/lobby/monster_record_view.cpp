/*
 * Shows a record cell for each owned hero and the sum of the bonuses that apply to all heroes. The
 * cells are keyed by hero_array but read their figures from monster_record_array, so a hero
 * without a record still gets a cell, with default values. The total is worked out on the first
 * frame; the update each second repaints the cells alone.
 */
#include "screens/lobby/monster_record_view.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "player/formulas.h"
#include "screens/effect_texts.h"
#include "screens/item_display.h"
#include "util/common_util.h"

namespace wren {
namespace {

using namespace CommonUtil;

class MonsterRecordCell : public IdCell {
public:
    explicit MonsterRecordCell(int id) : IdCell("MonsterRecordCell", id) {}

    void onRefresh() override {
        const PlyMonsterRecord record = player().monster_record_array.valueOr(id, {});
        const MstMonsterRecord* row = master().getMonsterRecord(record.level);
        // The row of the present level holds the rates, while the count still needed stands in the
        // row of the next level. Without a next row the need is 0.
        const MstMonsterRecord* next = master().getMonsterRecord(oneMore(record.level));
        const int need = next ? next->need_count : 0;

        if (const MstHero* hero = master().getHero(id)) Img->sprite = UIUtil::LoadSprite(hero->path);
        Name->setText("强化-" + master().getHeroName(id));
        Level->setText(fmt::format("{}级", record.level));
        Progress->setText(fmt::format("{0}/{1}", FormatNumber(record.count), FormatNumber(need)));
        showProgress(*ProgressBar, record.count, need);
        // A level without a row gives no bonus and shows as zero percent.
        WearRate->setText("英雄效果：攻击提高 " + FormatNumberPercent(row ? row->wear_rate : 0, 2));
        NormalRate->setText("全体效果：攻击提高 " + FormatNumberPercent(row ? row->normal_rate : 0, 2));
    }

private:
    CellWidget<Image> Img{this, "Img"};
    CellWidget<Text> Name{this, "Name"};
    CellWidget<Text> Level{this, "Level"};
    CellWidget<Text> Progress{this, "Progress"};
    CellWidget<Slider> ProgressBar{this, "ProgressBar"};
    CellWidget<Text> WearRate{this, "WearRate"};
    CellWidget<Text> NormalRate{this, "NormalRate"};
};

}  // namespace

void UIMonsterRecordView::onFirstFrame() {
    initMonsterRecordList();
    onRefresh();
}

void UIMonsterRecordView::initMonsterRecordList() {
    MonsterRecordGroup.resetFromKeys<MonsterRecordCell>(player().hero_array);
}

void UIMonsterRecordView::onRefresh() {
    BigInt total;
    for (const auto& [heroId, record] : player().monster_record_array) {
        const MstMonsterRecord* row = master().getMonsterRecord(record.level);
        // Records below level 1 add nothing: of three at levels 2, 0 and 3, only the first and
        // last count. wear_rate is left out, because it belongs to the single hero.
        if (row && record.level >= 1) total += row->normal_rate;
    }
    TotalRate.setText(totalEffectText(total));
}

}  // namespace wren
