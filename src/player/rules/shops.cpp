// Goods for a price: the shop, the gold finger's offers and the two purchases that go with recruiting.
#include <array>

#include "player/rules/rule_kit.h"

namespace wren {

bool PlyPlayer::buyShopItem(int id, int count) {
    const MstShop* row = master().getShop(id);
    if (!row) return false;
    const bool isLimited = row->buy_limit > 0;
    const int boughtToday = shop_item_array.valueOr(id, {}).count;
    // A limited item is cut down to what is left today: with a limit of 5 and 3 bought, a request
    // for 10 becomes 2. Once the limit is used up, the result is 0 or less and the next line
    // refuses it.
    if (isLimited) count = std::min(count, capped(std::int64_t{row->buy_limit} - boughtToday));
    if (count <= 0) return refuse(Refusal::NoTriesLeft);
    // The count becomes a BigInt before it is multiplied, so a large order cannot overflow an int.
    if (!ConsumeModule::consumeOne(row->cost_type, row->cost_id, BigInt(count) * row->cost_count))
        return refuse(Refusal::LacksCurrency);

    DropModule::dropOne(row->reward_type, row->reward_id, BigInt(count) * row->reward_count);
    // An item without a limit leaves no daily record, but still adds to the history.
    if (isLimited) shop_item_array[id] = PlyShopItem::Create(id, boughtToday + count);
    addCapped(history_shop_buy_count, count);
    return commit();
}

bool PlyPlayer::buyGoldFingerReward(int id, int count) {
    const MstGoldFinger* row = master().getGoldFinger(id);
    if (!row || count < 1) return false;
    const BigInt times = count;
    // Both costs share one charge, so the item is not taken when the coins fall short.
    if (!charge({Cost::items(row->cost_item_id, times * row->cost_count), Cost::coins(times * row->cost_coin)}))
        return false;

    // Each purchase is a drop of its own rather than one drop of multiplied amounts.
    for (int i = 0; i < count; ++i) DropModule::doDrop(row->rewardArray);
    const std::array history{&history_finger_count_1, &history_finger_count_2, &history_finger_count_3,
                             &history_finger_count_4};
    // Offer 3 uses history[2]. An offer with an id outside the four counters is still sold, but
    // not counted.
    if (id >= 1 && id <= std::ssize(history)) addCapped(*history[id - 1], count);
    return commit();
}

bool PlyPlayer::buyHeroRecruitItem(int count) {
    if (count < 1 || !charge({Cost::diamonds(BigInt(count) * RecruitItemPrice)})) return false;

    grantItem(RecruitItemId, count);
    return commit();
}

bool PlyPlayer::buyDailyDiamondHero() {
    constexpr int Chips = 50;
    // The count works as a flag: one purchase sets it to 1, which blocks the next until it is set
    // back.
    if (daily_diamond_hero_count > 0) return refuse(Refusal::NoTriesLeft);
    if (!charge({Cost::diamonds(DailyHeroPrice)})) return false;

    // The random part picks the item and the amount is fixed: a roll of 23 grants 50 of item
    // 60023.
    grantItem(60000 + CommonUtil::Random(21, 25), Chips);
    daily_diamond_hero_count = 1;
    return commit();
}

}  // namespace wren
