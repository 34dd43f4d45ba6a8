// Rolling new equipment, and washing one of a piece's advance words.
#include "player/rules/rule_kit.h"
#include "util/logger.h"

namespace wren {

namespace {

// Five bands of 2000 fill the range up to 10000 exactly.
constexpr int MaxQuality = 5;
// Each quality, and each tier of group values, rolls in its own fifth of 1 to 10000.
constexpr int BandWidth = 2000;

// A value between the two ends. The roll reaches `span` below the top of the band.
BigInt rollBetween(int low, int high, int band, int span = BandWidth - 1) {
    // Band 3 with the default span rolls 4001 to 6000, a share of 0.4001 to 0.6. Between 100 and
    // 200 that gives 140.01 to 160, rounded up to a whole number.
    const int top = band * BandWidth;
    const float share = static_cast<float>(CommonUtil::Random(top - span, top)) / 10000;
    // The difference is taken in 64 bits because two int ends can lie further apart than an int
    // can hold.
    return roundUp(static_cast<float>(low) + share * static_cast<float>(std::int64_t{high} - low));
}

// False, with nothing rolled, if the word has no values at the piece's level.
bool rollWord(const PlyEquip& equip, int wordId, int tier, std::int64_t& value, int& group) {
    // The piece's level picks the row, its quality the band of the value, and the tier the band of
    // the group value.
    const MstEquipProperty* row = master().getEquipProperty(wordId, equip.level);
    if (!row) return false;
    value = rollBetween(row->property_value1, row->property_value2, equip.quality).toInt64();
    group = rollBetween(row->group_rate_value1, row->group_rate_value2, tier).toInt();
    return true;
}

// Gives the piece up to two extra words. Both come from the same weights independently, so they
// can be the same word.
void rollExtraWords(PlyEquip& equip, const MstEquipBase& base, int tier) {
    const auto roll = [&](int& wordId, std::int64_t& value, int& group) {
        wordId = CommonUtil::randomWeightArray(base.word_type_array);
        rollWord(equip, wordId, tier, value, group);
    };
    const int count = CommonUtil::randomWeightArray(base.word_count_array);
    // A count of 2 passes both tests and fills both sets of fields.
    if (count >= 1) roll(equip.extra_word_id_1, equip.extra_word_value_1, equip.extra_word_group_1);
    if (count >= 2) roll(equip.extra_word_id_2, equip.extra_word_value_2, equip.extra_word_group_2);
}

// The quality sets the band, as for the other words. A word without a row at this level is kept
// with the value 0.
IdValuePairLong rollAdvanceWord(const PlyEquip& equip, const MstEquipBase& base, int span = BandWidth - 1) {
    const int wordId = CommonUtil::randomWeightArray(base.advance_word_array);
    const MstEquipProperty* row = master().getEquipProperty(wordId, equip.level);
    return {wordId, row ? rollBetween(row->property_value1, row->property_value2, equip.quality, span).toInt64() : 0};
}

// The order of the rolls matters: the type decides the models and the base word, the quality
// decides the first name and the bands, and the tier must be known before the base and extra
// words.
PlyEquip rollEquip(const MstEquipDrop& recipe, std::int64_t id, int level) {
    PlyEquip equip{.id = id, .level = level};
    equip.type = recipe.equip_type[CommonUtil::RandomListIndex(static_cast<int>(recipe.equip_type.size()))];
    equip.quality = CommonUtil::Random(1, MaxQuality);
    equip.model_id = master().getRandomEquipModel(equip.type);
    equip.img_id = master().getRandomEquipModel(equip.type);
    equip.first_name_id = master().getRandomEquipFirstName(equip.quality);
    // One tier serves the base word and the extra words alike.
    const int tier = CommonUtil::randomWeightArray(recipe.group_quality_pool);
    equip.base_word_id = master().getBaseWordIdByType(equip.type);
    const bool hasBaseWord = rollWord(equip, equip.base_word_id, tier, equip.base_word_value, equip.base_word_group);

    const MstEquipBase* base = master().getEquipBase(level, equip.quality);
    // Without a base row the piece is still handed out, with its base word but no extra or advance
    // words.
    if (!base) return equip;
    // Extra words are rolled only if the base word got its values.
    if (hasBaseWord) rollExtraWords(equip, *base, tier);
    // One advance word per point of quality: a piece of quality 3 gets three.
    for (int i = 0; i < equip.quality; ++i) equip.advance_property_array.push_back(rollAdvanceWord(equip, *base));
    return equip;
}

}  // namespace

// Builds pieces at the player's equip_level and leaves storing them to the caller. The result is
// empty for an unknown recipe, one without types, or a count of zero or less.
std::vector<PlyEquip> PlyPlayer::randomEquip(int equipConfigId, const BigInt& count) {
    const MstEquipDrop* recipe = master().getEquipDrop(equipConfigId);
    if (!recipe || recipe->equip_type.empty()) return {};
    // A count above the limit is refused whole, not cut down to it.
    if (count > MostEquipAtOnce) {
        Logger::LogError("a reward of {0} pieces of equipment is too large to be paid", count);
        return {};
    }

    std::vector<PlyEquip> pieces;
    while (pieces.size() < count) pieces.push_back(rollEquip(*recipe, generateId(), equip_level));
    return pieces;
}

// Replaces the advance word at place pos, counted from 1. Later places cost more, as pos is also
// the number of wash items: the third word takes three.
bool PlyPlayer::equipWash(std::int64_t id, int pos) {
    PlyEquip* equip = getEquip(id);
    if (!equip) return false;
    if (equip->is_lock == 1) return refuse(Refusal::Locked);
    const MstEquipBase* base = master().getEquipBase(equip->level, equip->quality);
    if (!base || pos < 1 || pos > std::ssize(equip->advance_property_array)) return false;
    // Charged after every other check, so a wash that cannot happen costs nothing.
    if (!charge({Cost::items(ItemConfigId::wash_equip, pos)})) return false;

    // The wider span adds one step at the bottom of the band: quality 3 rolls from 4000 here, not
    // 4001. The same word may come up again.
    equip->advance_property_array[pos - 1] = rollAdvanceWord(*equip, *base, BandWidth);
    return commitGrowth();
}

}  // namespace wren
