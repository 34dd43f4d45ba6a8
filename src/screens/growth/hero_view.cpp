/*
 * Runs two linked lists: the configured heroes, and a popup with the ancient weapons the player
 * holds. A hero cell shows either its unlock price or its growth panel, and its buttons act on the
 * player state. The wear button reports the hero to the view, which stores it in choose_hero_id
 * and opens the popup. The weapon cells read that id to mark what the hero wears and to hand over
 * a weapon, after which both lists are redrawn.
 */
#include "screens/growth/hero_view.h"

#include "config/master_manager.h"
#include "core/game_string.h"
#include "player/data_manager.h"
#include "player/formulas.h"
#include "screens/effect_texts.h"
#include "screens/item_display.h"
#include "util/common_util.h"

namespace wren {
namespace {

using namespace CommonUtil;

// One hero, whose id also names its chip item: the same number finds the hero row, the item row
// and the count of chips held.
class HeroCell : public IdCell {
public:
    HeroCell(int id, UIHeroView& mainView) : IdCell("HeroCell", id), mainView(mainView) {}

    void onRefresh() override {
        const MstHero* row = master().getHero(id);
        const MstItem* chip = master().getItem(id);
        // Both rows are needed, as the name's colour comes from the chip's quality and nearly all
        // the rest from the hero row.
        if (!row || !chip) return;
        // This is a copy, with a default record standing in for a hero that has no entry, so the
        // code below needs no null test.
        const PlyHero hero = player().hero_array.valueOr(id, {});

        Img->sprite = UIUtil::LoadSprite(row->path);
        Quality->sprite = UIUtil::LoadSprite(master().getRecruitQuality(row->quality));
        Name->setText(row->name);
        Name->color = getColorByQuality(chip->quality);
        Level->setText(fmt::format("{}级", hero.level));
        Star->setText(fmt::format("{}星", hero.star));
        RebornLevel->setText(fmt::format("{}次", hero.reborn_level));

        // Level 0 means not owned. The growth panel and the unlock price with its button are exact
        // opposites, so one of the two sets is visible at a time.
        const bool isOwned = hero.level != 0;
        UnlockPanel->setActive(isOwned);
        UnlockCost->node().setActive(!isOwned);
        UnlockBtn->node().setActive(!isOwned);
        if (isOwned)
            showGrowth(*row, hero);
        else
            UnlockCost->setText(
                fmt::format("解锁需英雄碎片 {0}/{1}", player().getItemCount(id), row->unlock_need_chip));
    }

private:
    // Fills the panel that an owned hero shows. Both prices are for the next single step, whatever
    // lot a button buys.
    void showGrowth(const MstHero& row, const PlyHero& hero) {
        // The price is worked out for the level to be reached, not the present one, and takes the
        // reborn level into account.
        const BigInt levelPrice = heroLevelPrice(oneMore(hero.level), row.base_upgrade_coin, hero.reborn_level);
        // The price rises with the star to be reached: at 10 chips per star, a hero with 2 stars
        // pays 10 x 3 = 30 for the third.
        const BigInt starPrice = BigInt(row.star_need_chip) * oneMore(hero.star);
        // The test is strict: with a limit of 100, level 99 still shows a price and level 100
        // shows the message instead.
        UpgradeLevelCost->setText(
            hero.level < row.level_limit
                ? fmt::format("升级消耗金币 {0}/{1}", FormatNumber(player().coin), FormatNumber(levelPrice))
                : GameString::STRING_COMMON_ERROR_10004);
        UpgradeStarCost->setText(hero.star < row.star_limit
                                     ? fmt::format("升星消耗碎片：{0}/{1}", player().getItemCount(id), starPrice)
                                     : "已达最大星级");
        RebornTips->setText(fmt::format("{0}级后可魔化，魔化后等级归1", row.level_limit));
        // Base attack grows in a straight line with the level: 50 at level 20 gives 1000. The
        // final value is not derived from it here but asked of the player state.
        BaseAttack->setText("基础攻击：" + FormatNumber(BigInt(row.base_attack) * hero.level));
        FinalAttack->setText("最终攻击：" +
                             FormatNumber(player().getHeroPropertyValue(id, BattleProperty::attack_point)));
    }

    // Not owned by the cell: it is the view whose group holds this cell.
    UIHeroView& mainView;
    CellWidget<Image> Img{this, "Img"};
    CellWidget<Image> Quality{this, "Quality"};
    CellWidget<Text> Name{this, "Name"};
    CellWidget<Text> Level{this, "Level"};
    CellWidget<Text> Star{this, "Star"};
    CellWidget<Text> RebornLevel{this, "RebornLevel"};
    CellWidget<Text> UnlockCost{this, "UnlockCost"};
    // The outcome goes to refreshIf instead of an outright redraw, as it does for the level,
    // reborn and star buttons below.
    CellButton UnlockBtn{this, "UnlockBtn", [this] { refreshIf(player().unlockHero(id)); }};
    CellWidget<Node> UnlockPanel{this, "UnlockPanel"};
    CellWidget<Text> UpgradeLevelCost{this, "UnlockPanel/UpgradeLevelCost"};
    CellWidget<Text> RebornTips{this, "UnlockPanel/RebornTips"};
    CellWidget<Text> UpgradeStarCost{this, "UnlockPanel/UpgradeStarCost"};
    CellWidget<Text> BaseAttack{this, "UnlockPanel/BaseAttack"};
    CellWidget<Text> FinalAttack{this, "UnlockPanel/FinalAttack"};
    // The three level buttons ask for 1, 10 and 1000 levels.
    CellButton UpgradeLevelBtn1{this, "UnlockPanel/UpgradeLevelBtn1", [this] { refreshIf(player().buyHero(id, 1)); }};
    CellButton UpgradeLevelBtn2{this, "UnlockPanel/UpgradeLevelBtn2", [this] { refreshIf(player().buyHero(id, 10)); }};
    CellButton UpgradeLevelBtn3{this, "UnlockPanel/UpgradeLevelBtn3",
                                [this] { refreshIf(player().buyHero(id, 1000)); }};
    CellButton RebornBtn{this, "UnlockPanel/RebornBtn", [this] { refreshIf(player().rebornHero(id)); }};
    CellButton UpgradeStarBtn{this, "UnlockPanel/UpgradeStarBtn", [this] { refreshIf(player().upgradeHeroStar(id)); }};
    CellButton WearBtn{this, "UnlockPanel/WearBtn", [this] { mainView.onHeroWearBtnClick(id); }};
};

// One ancient weapon, offered to the hero in choose_hero_id. What it shows depends on that id as
// well as on the player state, so it must be refreshed when either changes.
class WearAncientWeaponCell : public IdCell {
public:
    WearAncientWeaponCell(int id, UIHeroView& mainView) : IdCell("WearAncientWeaponCell", id), mainView(mainView) {}

    void onRefresh() override {
        const MstAncientWeapon* row = master().getAncientWeapon(id);
        if (!row) return;
        const PlyAncientWeapon weapon = player().ancient_weapon_array.valueOr(id, {});

        showFramed(*Quality, row->quality, *Img, master().getItemPath(id));
        Name->setText(nameWithLevel(*row, weapon.level));
        NormalRate->setText(ownedEffectText(*row, weapon.level, weapon.advance_level));
        WearRate->setText(wornWeaponEffectText(*row, weapon.level, weapon.advance_level));

        // There are three cases. If hero 3 is choosing, a weapon worn by 3 is marked as current,
        // one worn by 5 shows the name of hero 5, and a null wearer leaves the text empty.
        const PlyHero* wearer = player().hasAncientWeaponWear(id);
        const bool isCurrent = wearer && wearer->id == mainView.choose_hero_id;
        State->setText(isCurrent ? "当前穿戴" : wearer ? master().getHeroName(wearer->id) + "穿戴" : "");
        if (wearer) State->color = GetColor("#FFFA12");
        // The button is hidden just for the weapon this hero already wears, so one worn by another
        // hero can still be picked.
        WearBtn->node().setActive(!isCurrent);
        WearBtn->setString(isCurrent ? "" : "穿戴");
    }

private:
    // A change of wearer can affect other weapon cells and the attack of more than one hero, so
    // the view redraws both lists in place of this cell alone.
    void onWearBtnClick() {
        player().ancientWeaponWear(mainView.choose_hero_id, id);
        mainView.onRefreshAllWearEquipList();
    }

    UIHeroView& mainView;
    CellWidget<Image> Quality{this, "Quality"};
    CellWidget<Image> Img{this, "Img"};
    CellWidget<Text> Name{this, "Name"};
    CellWidget<Text> NormalRate{this, "NormalRate"};
    CellWidget<Text> WearRate{this, "WearRate"};
    CellWidget<Text> State{this, "State"};
    CellButton WearBtn{this, "WearBtn", [this] { onWearBtnClick(); }};
};

}  // namespace

// The cells are built here, once the screen has its first frame; later changes go through refresh
// on the existing cells.
void UIHeroView::onFirstFrame() {
    initHeroList();
    initWearAncientWeaponList();
}

void UIHeroView::initHeroList() {
    // The keys come from the config, so heroes the player does not own get a cell too and can be
    // unlocked from it.
    HeroGroup.resetFromKeys<HeroCell>(master().MstHeroDict, *this);
}

void UIHeroView::initWearAncientWeaponList() {
    // The keys come from the player's own array as it stands now, so a weapon without an entry is
    // not offered.
    WearAncientWeaponGroup.resetFromKeys<WearAncientWeaponCell>(player().ancient_weapon_array, *this);
}

// The id has to be stored before the refresh, because the weapon cells compare their wearer with
// it while they redraw. Showing the panel last means it opens with the states of the new hero.
void UIHeroView::onHeroWearBtnClick(int heroId) {
    choose_hero_id = heroId;
    WearAncientWeaponGroup.refresh();
    WearEquipDetialPanel.setActive(true);
}

void UIHeroView::onRefreshAllWearEquipList() {
    WearAncientWeaponGroup.refresh();
    HeroGroup.refresh();
}

}  // namespace wren
