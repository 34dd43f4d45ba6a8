/*
 * Changes the player's save directly from a table of test actions, one for each button. The
 * constructor ties button numbers to the table's order. Resources go through DropModule::dropOne,
 * mostly by way of grant, while progress is written straight into the player's fields.
 */
#include "screens/lobby/gm_view.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "player/drop_module.h"
#include "player/formulas.h"
#include "util/common_util.h"

namespace wren {
namespace {

void grant(int itemId, const BigInt& count) {
    DropModule::dropOne(GainItemType::item, itemId, count);
}

void grantFortune() {
    // The amount is far beyond a 64-bit integer, hence BigInt.
    grant(ItemConfigId::coin, BigInt::powerOfTen(83));
    grant(ItemConfigId::diamond, 10'000);
}

void grantChips() {
    // Each family gives the ids after its base: 107000 with forms 1 to 5 grants 107001 to 107005,
    // 100 of each.
    for (const int family : {107000, 102000, 401000, 402000, 501000, 502000})
        for (int form = 1; form <= 5; ++form) grant(family + form, 100);
}

void skipAhead() {
    PlyPlayer& me = player();
    // These fields are overwritten, not raised, so a player further on is set back. Unlike
    // raiseRealm, nothing here calls onLevelUpgrade.
    me.level = 3000;
    me.pass_max_map_id = 20;
    me.pass_max_map_level = 100;
    me.pass_max_map_time = 16;
    me.tower_level = 120;
    me.equip_level = 10;
    me.sword_level = 800;
    me.sword_advance_level = 80;
    me.role_star_level = 80;
    for (const int id : {11001, 11002, 11003, 11004}) me.skill_array.add(id, PlySkill::Create(id, 800));
}

void raiseRealm() {
    addCapped(player().level, 1000);
    // Must follow the raise, so that the upgrade works from the new level.
    player().onLevelUpgrade();
}

void replaceHeroes() {
    // The old heroes go first. The new ids count from 1 in the order of the levels, so hero 3 gets
    // level 6786.
    player().hero_array.clear();
    int id = 0;
    for (const int level : {1, 313, 6786, 654657, 21347, 9, 13273523, 12343237, 34123}) {
        ++id;
        player().hero_array.add(id, PlyHero::Create(id, level));
    }
}

void payStrikes(int seconds) {
    PlyPlayer& me = player();
    BigInt coins;
    for (const auto& [id, hero] : me.hero_array) {
        if (!master().getHero(id)) continue;
        const BigInt attack = me.getHeroPropertyValue(id, BattleProperty::attack_point);
        const float coinFactor = bonusFactor(me.getHeroPropertyValue(id, BattleProperty::coin_rate));
        // Attack 10 at level 5 makes 50 before the coin bonus, and the result is multiplied by the
        // seconds.
        coins += CommonUtil::EnhanceMult(attack * hero.level, coinFactor) * seconds;
        me.addMonsterRecord(id, hero.level);
    }
    // The coins of all known heroes are summed and granted once, after the loop.
    grant(ItemConfigId::coin, coins);
}

// What TestBtn1, TestBtn2 and so on do. The layout labels them.
constexpr void (*TestActions[])() = {
    grantFortune,
    grantChips,
    skipAhead,
    [] { DataManager::Instance().createNewSave(); },
    [] { DropModule::dropOne(GainItemType::equip, 1001, 10); },
    [] { grant(ItemConfigId::exp, BigInt::powerOfTen(10)); },
    raiseRealm,
    [] { player().onCrossDay(); },
    replaceHeroes,
    [] { grant(ItemConfigId::diamond, 100'000); },
    [] { player().coin = 0; },
    [] { payStrikes(300); },
    [] { payStrikes(3600); },
    [] { grant(ItemConfigId::coin, 10'000); },
    [] { grant(ItemConfigId::coin, 100'000); },
    [] { grant(ItemConfigId::coin, 1'000'000); },
    [] { grant(ItemConfigId::coin, 10'000'000); },
    [] { grant(ItemConfigId::coin, 100'000'000); },
    [] { grant(ItemConfigId::diamond, 1000); },
};

}  // namespace

UIGmView::UIGmView(Node& node) : UIWindowView(node) {
    // Buttons are numbered from 1 and the table from 0. An action put in the middle shifts all
    // later ones to the next button.
    buttons("ContentRoot/TestBtn", std::ssize(TestActions), [](int number) { TestActions[number - 1](); });
}

}  // namespace wren
