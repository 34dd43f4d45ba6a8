/*
 * Drives the waves of each kind of map from one timer in MapObject. The daily map answers a wave
 * with a unit for each hero and leaves refresh_all unset, so its waves go on. The other maps only
 * count, and set refresh_all once the count is full. Their constructors look up the enemy stats by
 * map id.
 */
#include "battle/maps.h"

#include "battle/battle_module.h"
#include "config/master_manager.h"
#include "player/data_manager.h"
#include "player/formulas.h"
#include "util/common_util.h"

namespace wren {
namespace {

using CommonUtil::Random;

constexpr int TapHeroId = 1;

// In hundredths of a unit.
struct SpawnBox {
    int left, bottom, width, height;
};
// In the order left, right, below. The left box reaches from -12 to -9 units across and from -9 to
// 1 upwards.
constexpr SpawnBox SpawnBoxes[] = {{-1200, -900, 300, 1000}, {900, -900, 300, 1000}, {-600, -1800, 1200, 300}};

// Zeros without a row.
MonsterProperty statsOf(const auto* row) {
    // The values go in by position, so their order must be that of MonsterProperty's fields. The
    // coin rate, last there, stays zero.
    if (!row) return {};
    return {row->health_point,  row->attack_point, row->armor_point,   row->attack_interval, row->attack_speed,
            row->vampire_point, row->dodge_point,  row->critical_rate, row->critical_damage, row->heal_rate};
}

// Replaces whatever attack interval the caller gave with 200 to 500 ms, so that units sent
// together do not all strike in step.
void sendUnit(int heroId, MonsterProperty property) {
    const Vec3 bornPos = MapObject::randomMonsterPos();
    property.attack_interval = Random(200, 500);
    battle().createMonster(heroId, bornPos, property, 1);
}

}  // namespace

void MapObject::onUpdate(float delta) {
    if (!refresh_all && refreshMonsterTimer.tick(delta)) onWave();
}

Vec3 MapObject::randomMonsterPos() {
    constexpr int FirstSide = 2;
    // The draw less FirstSide is the index: a 4 gives 2, the box below.
    const SpawnBox& box = SpawnBoxes[Random(FirstSide, 4) - FirstSide];
    const int x = box.left + Random(0, box.width);
    const int y = box.bottom + Random(0, box.height);
    return {static_cast<float>(x) / 100, static_cast<float>(y) / 100, 0};
}

MapDaily::MapDaily(int mapId, int mapLevel) : MapObject({MapType::daily, mapId, mapLevel}, 10, 10) {
    monsterProperty = monsterProperty_boss = statsOf(master().getMap(mapId));
}

void MapDaily::onWave() {
    PlyPlayer& owner = player();
    // The star adds no bodies to the field. One unit goes out, and the star only reaches the
    // record, through oneMore.
    for (const auto& [id, hero] : owner.hero_array) {
        sendUnit(id, {.attack_point = owner.getHeroPropertyValue(id, BattleProperty::attack_point),
                      .coin_rate = owner.getHeroPropertyValue(id, BattleProperty::coin_rate)});
        owner.addMonsterRecord(id, oneMore(hero.star));
    }
}

void MapDaily::createMonster() {
    // In ten-thousandths, that is a 5% chance of a critical, which then does 1.1 times the damage.
    // Without a row the tap sends nothing.
    if (const MstHero* row = master().getHero(TapHeroId))
        sendUnit(TapHeroId, {.attack_point = row->attack_point, .critical_rate = 500, .critical_damage = 1000});
}

// The flag comes one call after the last count: with 20 waves, the 21st call sets it.
void WaveMap::onWave() {
    if (now_wave < total_waves)
        ++now_wave;
    else
        refresh_all = true;
}

void WaveMap::sendWinReward() {
    // A copy, since the rule may change the map, which is the end of this one.
    player().onMonsterDead(true, MapInfo(mapInfo), hasRefreshBoss, DefaultMonsterId);
}

MapChallenge::MapChallenge(int mapId, int mapLevel) : WaveMap(MapType::challenge, mapId, mapLevel) {
    const MstChallenge* row = master().getChallenge(mapId);
    monsterProperty = monsterProperty_boss = statsOf(row);
    // Without a row, DefaultMonsterId stays.
    if (row) monster_id = row->monster_id;
}

MapTower::MapTower(int mapId, int mapLevel) : WaveMap(MapType::tower, mapId, mapLevel) {
    monsterProperty = statsOf(master().getTower(mapId));
}

MapEquip::MapEquip(int mapId, int mapLevel) : WaveMap(MapType::equip, mapId, mapLevel) {
    monsterProperty = statsOf(master().getEquipLevel(mapId));
}

MapForm::MapForm(int mapId, int mapLevel) : WaveMap(MapType::form, mapId, mapLevel) {}

}  // namespace wren
