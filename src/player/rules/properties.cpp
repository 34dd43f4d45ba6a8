// The heroes' properties and battle points, rebuilt from everything that strengthens them.
#include "core/game_const.h"
#include "player/player_module.h"
#include "player/rules/rule_kit.h"

namespace wren {

namespace {

// These two choose the table in addPropertyToVal: fixed amounts or rates.
constexpr int ValueAddition = 1;
constexpr int RateAddition = 2;

// What the sources of strength add up to. Every rate is one of attack.
struct Bonuses {
    PropertyAdditions values;
    PropertyAdditions rates;
    // Gathered apart from the tables and added to each hero's own attack rate in recalculate.
    BigInt rateOfEveryHero;

    // Amounts for the same hero and property add up, so the sources can run in any order.
    void addValue(int heroId, int propertyId, const BigInt& value) {
        PlyPlayer::addPropertyToVal(heroId, ValueAddition, propertyId, value, values, rates);
    }
    void addRate(int heroId, const BigInt& rate) {
        PlyPlayer::addPropertyToVal(heroId, RateAddition, BattleProperty::attack_point, rate, values, rates);
    }
};

// What an item gives just by being owned, as opposed to wornEffect, which asks for it to be worn.
std::int64_t ownedEffect(const auto& row, int level) {
    return effectAtLevel(row.normal_rate, row.normal_level_rate, level);
}

std::int64_t wornEffect(const auto& row, int level) {
    return effectAtLevel(row.wear_rate, row.wear_level_rate, level);
}

// Gives each hero its base attack and own rate, and shares part of its awakening with all heroes.
void addHeroes(const PlyPlayer& owner, Bonuses& bonuses) {
    for (const auto& [id, hero] : owner.hero_array) {
        const MstHero* row = master().getHero(id);
        if (!row) continue;
        const std::int64_t awakening = std::max(hero.advance_level, 0);
        // Comes before the level test, so a hero below level 1 still strengthens the others.
        bonuses.rateOfEveryHero += awakening * row->advance_rate;
        if (hero.level < 1) continue;

        // Each star adds 5 percent and each rebirth doubles. At level 10 with base_attack 20, two
        // stars and one rebirth, 200 attack gets a factor of 1.1 x 2 = 2.2.
        const float starFactor = 1 + 0.05F * static_cast<float>(std::max(hero.star, 0));
        const float rebirthFactor = power(2, std::max(hero.reborn_level, 0));
        const std::int64_t attack = std::int64_t{hero.level} * row->base_attack;
        bonuses.addValue(id, BattleProperty::attack_point, CommonUtil::EnhanceMult(attack, starFactor * rebirthFactor));
        bonuses.addRate(id, awakening * row->advance_wear_rate);
    }
}

// The same coin rate for each hero, set by the energy_buff artifacts. It goes in as an amount,
// since the property is itself a rate.
void addEnergyBuff(const PlyPlayer& owner, Bonuses& bonuses) {
    const BigInt coinRate = energyBuffCoinRate(owner.getArtifactValue(ArtifactType::energy_buff));
    for (const auto& [id, hero] : owner.hero_array) bonuses.addValue(id, BattleProperty::coin_rate, coinRate);
}

void addAncientWeapons(const PlyPlayer& owner, Bonuses& bonuses) {
    for (const auto& [id, weapon] : owner.ancient_weapon_array) {
        const MstAncientWeapon* row = master().getAncientWeapon(id);
        if (!row) continue;
        // Owning the weapon helps every hero; the worn part below goes to its wearer alone.
        bonuses.rateOfEveryHero += refinedEffect(ownedEffect(*row, weapon.level), weapon.advance_level);
        if (const PlyHero* wearer = owner.hasAncientWeaponWear(id))
            bonuses.addRate(wearer->id, refinedEffect(wornEffect(*row, weapon.level), weapon.advance_level));
    }
}

void addAnimals(const PlyPlayer& owner, Bonuses& bonuses) {
    for (const auto& [id, animal] : owner.animal_array) {
        const MstAnimal* row = master().getAnimal(id);
        if (!row) continue;
        const std::int64_t worn = owner.isAnimalWorn(id) ? wornEffect(*row, animal.level) : 0;
        // Unlike a weapon, a worn animal helps every hero, so both parts are summed and refined
        // together.
        bonuses.rateOfEveryHero += refinedEffect(worn + ownedEffect(*row, animal.level), animal.advance_level);
    }
}

void addArtifacts(const PlyPlayer& owner, Bonuses& bonuses) {
    for (const auto& [id, artifact] : owner.artifact_array)
        if (const MstArtifact* row = master().getArtifact(id))
            bonuses.rateOfEveryHero += ownedEffect(*row, artifact.level);
}

// A kill record strengthens all heroes through normal_rate and its own hero also through
// wear_rate. Below level 1 it gives nothing.
void addKillRecords(const PlyPlayer& owner, Bonuses& bonuses) {
    for (const auto& [heroId, record] : owner.monster_record_array) {
        const MstMonsterRecord* row = master().getMonsterRecord(record.level);
        if (record.level < 1 || !row) continue;
        bonuses.rateOfEveryHero += row->normal_rate;
        bonuses.addRate(heroId, row->wear_rate);
    }
}

// A missing table or property counts as 0, so heroes that have not been calculated yet can be
// asked about.
BigInt valueOf(const OrderedMap<int, PlyProperty>* properties, int id) {
    const PlyProperty* property = properties ? properties->find(id) : nullptr;
    return property ? property->value : 0;
}

}  // namespace

// Rebuilds everything from nothing: the sources fill the bonuses, then each hero's properties and
// points are worked out from them. Whatever changes a source must lead here, or the stored figures
// go stale.
void PlyPlayer::recalculate(bool needTips) {
    // Must come before the reset below, while battle_point still holds the old total.
    if (needTips) PlayerModule::Instance().battlePointChange();

    Bonuses bonuses;
    for (const auto addSource : {addHeroes, addAncientWeapons, addAnimals, addArtifacts, addKillRecords})
        addSource(*this, bonuses);
    // Remembers which state went into the figures, for checkEnergyBuff to compare with.
    isEnergyBuffCounted_ = isEnergyBuffActive();
    if (isEnergyBuffCounted_) addEnergyBuff(*this, bonuses);

    // The loop adds to the total and fills the tables, so the old contents have to go first.
    battle_point = 0;
    hero_battle_point_array.clear();
    hero_property_array.clear();
    for (const auto& [heroId, hero] : hero_array) {
        // The shared rate is folded in before the rates are read, so it is applied together with
        // the hero's own rate in one factor.
        bonuses.addRate(heroId, bonuses.rateOfEveryHero);
        const auto& values = bonuses.values[heroId];
        const auto& rates = bonuses.rates[heroId];
        auto& properties = hero_property_array[heroId];
        BigInt points;
        // Each property in the range gets an entry, even at 0.
        for (int id = BattleProperty::min; id <= BattleProperty::max; ++id) {
            BigInt value = values.valueOr(id, {});
            if (const BigInt* rate = rates.find(id)) value = CommonUtil::EnhanceMult(value, bonusFactor(*rate));
            // Points are taken before the value is moved away in the next line.
            points += getPropertyBattlePoint(id, value);
            properties.add(id, PlyProperty::Create(id, std::move(value)));
        }
        // Points are weighted by level: a final attack of 500 at level 10 counts 5000.
        points *= hero.level;
        battle_point += points;
        hero_battle_point_array.add(heroId, std::move(points));
    }
}

void PlyPlayer::addPropertyToVal(int heroId, int propertyType, int propertyId, const BigInt& addVal,
                                 PropertyAdditions& addValByTypeArray, PropertyAdditions& addValByRateArray) {
    (propertyType == ValueAddition ? addValByTypeArray : addValByRateArray)[heroId][propertyId] += addVal;
}

// Reads what recalculate stored for this hero.
BigInt PlyPlayer::getHeroPropertyValue(int heroId, int id) const {
    return valueOf(hero_property_array.find(heroId), id);
}

// Reads the player's own property_array, which recalculate does not touch, not the sum of the
// heroes.
BigInt PlyPlayer::getPropertyValue(int id) const {
    return valueOf(&property_array, id);
}

// Attack is the one property that counts towards battle points.
BigInt PlyPlayer::getPropertyBattlePoint(int id, const BigInt& value) {
    return id == BattleProperty::attack_point ? value : BigInt();
}

// Sums the values of the owned artifacts of one type. The level only has to be above 0; it does
// not scale the value.
int PlyPlayer::getArtifactValue(int type) const {
    std::int64_t sum = 0;
    for (const auto& [id, artifact] : artifact_array) {
        const MstArtifact* row = master().getArtifact(id);
        if (row && row->type == type && artifact.level > 0) sum += row->value;
    }
    // Summed in 64 bits and narrowed once at the end.
    return capped(sum);
}

int PlyPlayer::getArtifactLevel() const {
    int sum = 0;
    for (const auto& [id, artifact] : artifact_array) addCapped(sum, artifact.level);
    return sum;
}

// Searches the heroes, since the weapon does not record its wearer. Null if nobody wears it.
const PlyHero* PlyPlayer::hasAncientWeaponWear(int weaponId) const {
    for (const auto& [id, hero] : hero_array)
        if (hero.wear_equip_id == weaponId) return &hero;
    return nullptr;
}

bool PlyPlayer::isAnimalWorn(int id) const {
    return std::ranges::any_of(animal_wear_array, [id](const auto& slot) { return slot.second.value == id; });
}

bool PlyPlayer::isEnergyBuffActive() const {
    // In the very second of the end time the buff is already over.
    return CommonUtil::GetCurrentTime() < advertise_info.energy_buff_end_time;
}

// Rebuilds only when the buff has started or run out since the last recalculate, so it costs
// little to call often.
void PlyPlayer::checkEnergyBuff() {
    if (isEnergyBuffActive() != isEnergyBuffCounted_) recalculate(true);
}

}  // namespace wren
