/*
 * Runs a unit as a small state machine, one step an update. It approaches its target, winds up,
 * strikes and goes back to approaching, and the skills can break in only while it approaches. An
 * ordinary unit dies in attack(), so it goes round once, while the boss overrides attack() to
 * shoot and keeps going round. The helper expires() resets its timer as it reports, so each stage
 * starts its count from zero.
 */
#include "battle/monster_object.h"

#include "battle/battle_module.h"
#include "battle/bullets.h"
#include "player/data_manager.h"
#include "player/drop_module.h"
#include "player/formulas.h"
#include "ui/ui_util.h"
#include "util/common_util.h"

namespace wren {
namespace {

constexpr float AttackRange = 3;
// In seconds. Both skills share their times.
constexpr float AttackAnimInterval = 0.05F;
constexpr float SkillInterval = 3;
constexpr float SkillAnimInterval = 0.63F;
// Only so many heroes, counting down from the highest id owned, show their damage.
constexpr int HeroesWithNumbers = 5;
// Hero 60012 has picture 12.
constexpr int PictureIdOffset = 60000;

// Restarts a timer that has reached the limit.
bool expires(float& timer, float limit) {
    if (timer < limit) return false;
    timer = 0;
    return true;
}

}  // namespace

MonsterObject::MonsterObject(Node& parent, Vec3 bornPos, int monsterConfigId, const MonsterProperty& property,
                             int heroCount)
    : BattleObject(BattleObjectType::creature, Team::heroes, "Prefabs/Game/Monsters/Monster1001"),
      monsterConfigId(monsterConfigId),
      moveSpeed(static_cast<float>(CommonUtil::Random(800, 1200)) / 100) {
    if (!takeFromPool(parent)) return;
    renderer = &UIUtil::FindImage(*gameObject, "Img");
    initMonoObjectProperty();
    OnCreateComplete(bornPos, property, heroCount);
}

void MonsterObject::OnCreateComplete(Vec3 bornPos, const MonsterProperty& property, int heroCount) {
    gameObject->setPosition(bornPos);
    findHealthBar();
    renderer->sprite =
        UIUtil::LoadSprite("Images/elm_harbor/hero/" + std::to_string(std::int64_t{monsterConfigId} - PictureIdOffset));
    // A lone unit shows no count.
    UIUtil::FindText(*gameObject, "Count").setText(heroCount == 1 ? "" : "x" + std::to_string(heroCount));
    initProperty(property);
    drawHealthBar();
    isInit = true;
}

// Health, armour and dodge are not taken over. They keep BattleObject's defaults, so a unit starts
// with 1 of 1 health and a full bar.
void MonsterObject::initProperty(const MonsterProperty& property) {
    attack_point = property.attack_point;
    attack_interval = property.attack_interval;
    critical_rate = property.critical_rate;
    critical_damage = property.critical_damage;
    // Units cast no wind spell, so its rate holds their coin rate.
    skill_feng = property.coin_rate;
}

void MonsterObject::onUpdate(float delta) {
    if (!isInit) return;
    // A living target is kept, even if another comes nearer.
    if (!living(target)) target = battle().getNearestEnemyByRadius(position(), team, AttackRange);
    if (!target) return;

    const Vec3 targetPos = target->position();
    Vec3 own = position();
    // Both skill timers run in every state, so time spent winding up counts towards the next
    // skill.
    skill1Timer += delta;
    skill2Timer += delta;
    switch (state) {
        case State::approach: own = approach(own, targetPos, delta); break;
        case State::windUp:
            if (expires(attackTimer += delta, getAttackInterval())) state = State::strike;
            break;
        case State::strike:
            if (expires(attackTimer += delta, AttackAnimInterval)) attack();
            break;
        case State::skill1:
            // approach() set this timer to zero on entering the state, so here it measures the
            // animation. It is reset again now, and the next wait of 3 seconds starts after the
            // skill.
            if (!expires(skill1Timer, SkillAnimInterval)) break;
            // The state is set before the skill runs, so an override of useSkill1 can still choose
            // another.
            state = State::approach;
            useSkill1();
            break;
        case State::skill2:
            if (!expires(skill2Timer, SkillAnimInterval)) break;
            state = State::approach;
            useSkill2();
            break;
    }
    renderer->style.flipX = own.x > targetPos.x;
}

Vec3 MonsterObject::approach(Vec3 own, Vec3 targetPos, float delta) {
    // Skills go before walking and striking, and the first before the second. When both are due at
    // 3 seconds, the second timer keeps running and has its turn after the first animation, at
    // about 3.63.
    if (expires(skill1Timer, SkillInterval)) {
        state = State::skill1;
    } else if (expires(skill2Timer, SkillInterval)) {
        state = State::skill2;
    } else if (distance(own, targetPos) <= AttackRange) {
        enter(State::windUp);
    } else {
        // The target is more than AttackRange away here, so the direction never comes from a zero
        // vector.
        own += (targetPos - own).normalized() * moveSpeed * delta;
        gameObject->setPosition(own);
    }
    return own;
}

void MonsterObject::enter(State next) {
    state = next;
    attackTimer = 0;
}

void MonsterObject::attack() {
    enter(State::approach);
    if (!target) return;
    // With 60010 as the highest id, the units of 60006 to 60010 pass true.
    target->onAttackHurt(this, monsterConfigId > player().getMaxHeroId() - HeroesWithNumbers, 1);
    // The coins follow the attack stat, not the damage done, so a dodged strike pays the same.
    DropModule::dropOne(GainItemType::item, ItemConfigId::coin,
                        CommonUtil::EnhanceMult(getAttackPoint(), bonusFactor(skill_feng)));
    onDeath();
}

// The empty property makes the attack interval zero, so the wind-up ends at the next update and
// shots follow each other quickly. Zero attack still leaves each hit the base damage of 1.
MonsterBoss2001::MonsterBoss2001(Node& parent, Vec3 bornPos, int monsterConfigId)
    : MonsterObject(parent, bornPos, monsterConfigId, {}, 1) {
    isBoss = true;
}

void MonsterBoss2001::attack() {
    enter(State::approach);
    if (!target) return;
    // The boss goes along as the owner, so the bullet takes its side and stats. The direction is
    // normalized because the bullet multiplies it by its speed.
    battle().spawn<BulletMonster>(battle().bulletArray, *this, position(),
                                  (target->position() - position()).normalized(), "Prefabs/Game/Bullets/BulletMonster");
}

}  // namespace wren
