/*
 * Spends and collects for a simulated player by calling the player's own game methods. Its
 * functions read and change the one global player(), so a sandboxed game must exist before any of
 * them runs. The rules of thumb here only choose what to ask for; the called method can still
 * refuse, and a refusal is what ends most of the buying loops. Functions depend on each other only
 * through what the player holds, so one call can spend what an earlier one brought in.
 */
#include "pacing/choices.h"

#include <algorithm>

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "player/formulas.h"
#include "player/player_module.h"

namespace wren {
namespace {

constexpr int RecruitsAPress = 10;
constexpr int SmallDraw = 10;
constexpr int LargeDraw = 30;
// Diamonds are shared one to two, and a draw costs about five recruits.
constexpr double RecruitsADraw = 2.5;

// Tops the recruit items up to a full press first: with 7 in hand, 3 are bought. With ten or more,
// missing is zero or less and no diamonds are touched. False ends the loop in spendDiamonds.
bool recruit() {
    PlyPlayer& me = player();
    const int missing = RecruitsAPress - me.getItemCount(PlyPlayer::RecruitItemId).toInt();
    if (missing > 0 && (me.diamond < missing * PlyPlayer::RecruitItemPrice || !me.buyHeroRecruitItem(missing)))
        return false;
    DropList prizes;
    return me.beginHeroRecruit(1, RecruitsAPress, prizes);
}

bool draw() {
    PlyPlayer& me = player();
    // When even the small draw is too dear, count still becomes SmallDraw, and the price check in
    // the return then fails before any lottery is begun.
    const int count = me.diamond >= lotteryPrice(LargeDraw) ? LargeDraw : SmallDraw;
    const int draws[] = {me.lottery_count_record_1, me.lottery_count_record_2, me.lottery_count_record_3};
    // Lotteries are numbered from 1. Of equal counts min_element takes the first, so records of 4,
    // 2 and 2 choose lottery 2.
    const int leastDrawn = 1 + static_cast<int>(std::ranges::min_element(draws) - draws);
    DropList prizes;
    return me.diamond >= lotteryPrice(count) && me.beginLottery(leastDrawn, count, prizes);
}

// The ids of what is owned, the greatest first.
std::vector<int> ranked(const auto& owned, auto worth) {
    std::vector<int> ids;
    for (const auto& [id, record] : owned) ids.push_back(id);
    // Sorted by worth, descending. The stable sort leaves equals in the order of the container, so
    // that the same game gives the same choice.
    std::ranges::stable_sort(ids, std::greater(), [&](int id) { return worth(*owned.find(id)); });
    return ids;
}

// Ranks by the effect when worn, at the record's level and refinement. Each owned id needs a row
// in the table, since the result of find is dereferenced at once.
std::vector<int> bestToWear(const auto& owned, const auto& rows) {
    return ranked(owned, [&](const RefinedRecord& record) {
        const auto& row = *rows.find(record.id);
        return refinedEffect(effectAtLevel(row.wear_rate, row.wear_level_rate, record.level), record.advance_level);
    });
}

void wearTheBest() {
    constexpr std::size_t AnimalSlots = 6;
    PlyPlayer& me = player();
    const auto heroes = ranked(me.hero_array, [](const PlyHero& hero) { return hero.id; });
    const auto weapons = bestToWear(me.ancient_weapon_array, master().MstAncientWeaponDict);
    // Pairs the two rankings place by place and stops at the shorter: three heroes and five
    // weapons make three pairs. What is already in place is not put on again.
    for (std::size_t i = 0; i < std::min(heroes.size(), weapons.size()); ++i)
        if (me.hero_array[heroes[i]].wear_equip_id != weapons[i]) me.ancientWeaponWear(heroes[i], weapons[i]);

    const auto animals = bestToWear(me.animal_array, master().MstAnimalDict);
    for (std::size_t i = 0; i < std::min(AnimalSlots, animals.size()); ++i) {
        const int slot = static_cast<int>(i) + 1;
        if (me.animal_wear_array.valueOr(slot, {}).value != animals[i]) me.animalWear(slot, animals[i]);
    }
}

// Coins count as small change only up to a hundredth of what is held, so a price of 50 passes from
// 5000 coins on. Other currencies pass as soon as they cover the price.
bool isSmallChange(int itemId, const BigInt& price) {
    return price * (itemId == ItemConfigId::coin ? 100 : 1) <= player().getItemCount(itemId);
}

}  // namespace

void claimRewards() {
    PlyPlayer& me = player();
    me.signReward();
    for (const auto& [id, row] : master().MstTaskDict) me.getTaskReward(id);
    for (const auto& [id, row] : master().MstOnlineRewardDict)
        if (me.daily_online_time >= row.time) me.getOnlineReward(id);
    // Compares the next unclaimed level with the current one: with reward 5 claimed, map index 6
    // gives nothing yet, while 7 lets level 6 be collected.
    if (me.pass_map_reward_id + 1 < me.getMapIndex()) me.getAllPassMapReward();
}

void watchAdvert() {
    const PlyPlayer& me = player();
    // The advert triples the idle reward.
    const int idleGain = 2 * me.hook_reward_count / PlyPlayer::HookPointsPerDiamond;
    // Two parts, not three, are compared, since one part of the tripled reward comes without the
    // advert. A tie goes to the diamonds, and an energy buff not yet watched overrules both.
    int type = idleGain > me.getAdvertiseDiamonds() ? AdType::hook_reward : AdType::diamonds;
    if (me.advertise_info.energy_buff_watch_flag == 0) type = AdType::energy_buff;
    PlayerModule::WatchAdSuccess(false, "", type);
}

void spendDiamonds() {
    PlyPlayer& me = player();
    if (me.daily_diamond_hero_count == 0 && me.diamond >= PlyPlayer::DailyHeroPrice) me.buyDailyDiamondHero();
    // A full press in hand is used at once. Otherwise the recruits so far are weighed against the
    // rest of the history plus one small draw: 30 recruits in a history of 30 fail 30 <= 25 and
    // bring a draw, while a history of 40 gives 30 <= 50 and recruits again.
    const auto isRecruitsTurn = [&] {
        return me.getItemCount(PlyPlayer::RecruitItemId) >= RecruitsAPress ||
               me.hero_recruit_record <=
                   RecruitsADraw * (SmallDraw + me.history_lottery_count - me.hero_recruit_record);
    };
    // Stops as soon as the side whose turn it is fails, even if the other could still be paid.
    // Switching sides here would upset the split.
    while (isRecruitsTurn() ? recruit() : draw()) {
    }
}

void spendChips() {
    PlyPlayer& me = player();
    for (const auto& [id, row] : master().MstHeroDict) {
        if (me.getItemCount(id) >= row.unlock_need_chip) me.unlockHero(id);
        // Looked up after the unlocking, so that a hero gained just now can take stars in the same
        // pass. Null means that the hero is still not owned. The next star costs its number times
        // the base: from 2 stars, three times star_need_chip.
        const PlyHero* hero = me.hero_array.find(id);
        while (hero && me.getItemCount(id) >= row.star_need_chip * (hero->star + 1) && me.upgradeHeroStar(id)) {
        }
    }
    me.ancientWeaponUpgradeAll();
    me.animalUpgradeAll();
    me.artifactUpgradeAll();
    // Comes last because the upgrades above change the levels by which companions are ranked.
    wearTheBest();
}

void growRole() {
    PlyPlayer& me = player();
    for (const auto& [id, row] : master().MstShopDict)
        while (row.cost_id != ItemConfigId::diamond && row.buy_limit > 0 &&
               isSmallChange(row.cost_id, row.cost_count) && me.buyShopItem(id, 1)) {
        }
    for (const auto& [id, row] : master().MstGoldFingerDict)
        while (me.buyGoldFingerReward(id, 1)) {
        }

    // Points go to the first talent in the table until it refuses, then to the next.
    for (const auto& [id, row] : master().MstTalentDict)
        while (me.getRemainTalentPoint() > 0 && me.studyTalent(id)) {
        }
    for (const auto& [id, row] : master().MstRoleFormDict) me.unlockRoleForm(id);
    // The order is a priority: a sword step is tried only when the steps before it refuse, and
    // every success starts again from the star. The loop ends when all three refuse in one round.
    while (me.upgradeRoleStar() || me.upgradeSwordLevel() || me.upgradeSwordAdvance()) {
    }
}

}  // namespace wren
