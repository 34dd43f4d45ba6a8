/*
 * Holds the battle: one player object, five containers of other elements, and the current map. A
 * frame first checks whether the map is over, then drops the dead, then updates the player, the
 * containers in their fixed order and the map. The end of a map clears all containers and starts
 * over through initMap, which keeps the player object and resets it. The lookups below serve
 * targeting, and tell the two sides apart by team.
 */
#include "battle/battle_module.h"

#include "battle/monster_object.h"
#include "battle/player_object.h"
#include "core/game_ids.h"
#include "ui/ui_base_view.h"
#include "ui/ui_manager.h"
#include "util/common_util.h"
#include "util/logger.h"

namespace wren {
namespace {

constexpr float BossFightSeconds = 60;

BattleElement& elementOf(const std::unique_ptr<BattleElement>& entry) {
    return *entry;
}

// The maps keep their elements under an id, the plain lists hold just the pointer. The two
// overloads let one loop walk both.
template <class Object>
BattleElement& elementOf(const std::pair<const std::int64_t, std::unique_ptr<Object>>& entry) {
    return *entry.second;
}

void dropIf(auto& container, auto isOver) {
    std::erase_if(container, [&](const auto& entry) {
        BattleElement& element = elementOf(entry);
        if (!isOver(element)) return false;
        // Clear has to come before the entry is erased, as the scene object returns to the pool
        // through it.
        element.Clear();
        return true;
    });
}

BattleObject* findIn(const auto& objects, std::int64_t id) {
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second.get();
}

}  // namespace

BattleModule::BattleModule() = default;
BattleModule::~BattleModule() = default;

// Nothing adds to its own container as it updates, only to those that come later.
void BattleModule::forEachContainer(auto action) {
    action(monsterArray);
    action(bulletArray);
    action(skillArray);
    action(textArray);
    action(deathEffectArray);
}

void BattleModule::Init() {
    Logger::Log("BattleModule init");
    mapTransform = &UIUtil::FindObj(engine().scene().root(), "Map");
    initMap();
}

void BattleModule::initMap() {
    // The player object is made once and reused for every later map, so reset must bring it back
    // to its starting state.
    if (!battlePlayer) battlePlayer = std::make_unique<PlayerObject>(*mapTransform, "Prefabs/Game/Player");
    battlePlayer->reset();
    choose_map_id = choose_map_level = choose_map_type = 1;
    map = std::make_unique<MapDaily>(1, 1);
    battleTime = 0;
}

void BattleModule::onUpdate(float delta) {
    if (!battlePlayer) return;
    // The check works on what the last frame left behind. It may replace the map and empty the
    // containers, so it comes before anything is updated.
    checkMapOver();
    // Elements that die during the updates below stay in their containers until this line runs in
    // the next frame, so no container shrinks while it is being walked.
    forEachContainer([](auto& container) { dropIf(container, [](const auto& element) { return element.isDead; }); });

    battlePlayer->onUpdate(delta);
    forEachContainer([delta](auto& container) {
        for (const auto& entry : container) elementOf(entry).onUpdate(delta);
    });
    if (map) map->onUpdate(delta);
    battleTime += delta;
}

void BattleModule::checkMapOver() {
    // The player's death is tested first, so dying together with the last monster pays no reward.
    if (battlePlayer->isDead) return gameOver();
    if (!map) return;
    // A win is tested before the time limit: if the last monster is dead when battleTime reaches
    // 60, the reward is still paid.
    if (map->refresh_all && getMonsterCount() <= 0) {
        // The reward must be sent before gameOver, which replaces the map.
        map->sendWinReward();
        gameOver();
    } else if (map->hasRefreshBoss && battleTime >= BossFightSeconds) {
        gameOver();
    }
}

void BattleModule::gameOver() {
    // Clears living and dead elements alike. The player object is in none of these containers and
    // is handled by initMap.
    forEachContainer([](auto& container) { dropIf(container, [](const auto&) { return true; }); });
    initMap();
}

void BattleModule::changeMap(int mapType, int mapId, int mapLevel) {
    choose_map_type = mapType;
    choose_map_id = mapId;
    choose_map_level = mapLevel;
    gameOver();
}

void BattleModule::resetMonster() {
    // Touches no monster: only the player object is reset, and before Init there is none.
    if (battlePlayer) battlePlayer->reset();
}

MonsterObject& BattleModule::createMonster(int monsterId, Vec3 bornPos, const MonsterProperty& property,
                                           int heroCount) {
    return spawn<MonsterObject>(monsterArray, bornPos, monsterId, property, heroCount);
}

MonsterObject* BattleModule::createBoss(int monsterId, Vec3 bornPos) {
    // One boss id is known here. Any other gives null, which the caller has to expect.
    return monsterId == MonsterBoss2001::Id ? &spawn<MonsterBoss2001>(monsterArray, bornPos, monsterId) : nullptr;
}

int BattleModule::getMonsterCount() const {
    // The dead remain in the map until the next drop, so they are left out of the count.
    return static_cast<int>(std::ranges::count_if(monsterArray, [](const auto& unit) { return !unit.second->isDead; }));
}

int BattleModule::getMapRemainMonsterCount() const {
    return map ? map->getMapRemainMonsterCount() + getMonsterCount() : 0;
}

Node* BattleModule::getBattlePanelTransform() {
    // A view that is not there and one that is not a BattleView both come out as null.
    const auto* battleView = dynamic_cast<BattleView*>(UIManager::Instance().getUIView("UILobby"));
    return battleView ? &battleView->getDamagePanel() : nullptr;
}

BattleObject* BattleModule::getBattleObject(std::int64_t id, int type, int team) const {
    switch (type) {
        case BattleObjectType::skill: return findIn(skillArray, id);
        case BattleObjectType::bullet: return findIn(bulletArray, id);
        case BattleObjectType::creature:
            // Team::greatMonster is the player's side. The id is ignored there, as that side has a
            // single creature.
            return team == Team::greatMonster ? battlePlayer.get() : findIn(monsterArray, id);
        default: return nullptr;
    }
}

// `team` is the side that asks, not the side returned: Team::greatMonster gets the monsters, any
// other team gets the player object. Those that cannot be a target are left out, so the list may
// be empty.
std::vector<BattleObject*> BattleModule::enemiesOf(int team) const {
    std::vector<BattleObject*> enemies;
    if (team == Team::greatMonster) {
        for (const auto& [id, unit] : monsterArray)
            if (unit->canBeTarget()) enemies.push_back(unit.get());
    } else if (battlePlayer && battlePlayer->canBeTarget()) {
        enemies.push_back(battlePlayer.get());
    }
    return enemies;
}

std::vector<BattleObject*> BattleModule::getEnemyArrayByRadius(Vec3 pos, int team, float radius) const {
    std::vector<BattleObject*> enemies = enemiesOf(team);
    // The radius is inclusive: with a radius of 5, an enemy exactly 5 away stays in the list.
    std::erase_if(enemies, [&](const BattleObject* enemy) { return distance(enemy->position(), pos) > radius; });
    return enemies;
}

BattleObject* BattleModule::getRandomEnemy(int team) const {
    const std::vector<BattleObject*> enemies = enemiesOf(team);
    if (enemies.empty()) return nullptr;
    // Three monsters give the bounds 0 and 2. The other side has at most one enemy, so it takes
    // index 0 and draws no random number.
    return enemies[team == Team::greatMonster ? CommonUtil::Random(0, static_cast<int>(enemies.size()) - 1) : 0];
}

BattleObject* BattleModule::getNearestEnemyByRadius(Vec3 pos, int team, float /*radius*/) const {
    BattleObject* nearest = nullptr;
    // Zero also stands for no choice yet, so the first enemy is always taken. Distances of 7, 0
    // and 4 choose the 7, then the 0, then the 4; of two equal distances above zero, the earlier
    // enemy stays.
    float nearestDistance = 0;
    for (BattleObject* enemy : enemiesOf(team)) {
        const float enemyDistance = distance(enemy->position(), pos);
        // An enemy on the very spot gives no direction to aim in, so any later one takes its place.
        if (nearestDistance != 0 && enemyDistance >= nearestDistance) continue;
        nearest = enemy;
        nearestDistance = enemyDistance;
    }
    return nearest;
}

}  // namespace wren
