/*
 * Drives the sword through a cycle of three states: rest, attacking and returning. When the rest
 * is over it draws a random enemy and chases it, then draws another after each strike until its
 * strikes are used up. Without a living target, or after LongestSortie, it turns back and settles
 * once it is near its place. The sword has no team of its own, so enemies are sought by the
 * owner's.
 */
#include "battle/sword_object.h"

#include "battle/battle_module.h"
#include "player/data_manager.h"
#include "player/formulas.h"

namespace wren {
namespace {

// In units a second.
constexpr float MoveSpeed = 50;
constexpr float BackSpeed = 15;
constexpr float Reach = 0.5F;
constexpr float LongestSortie = 10;
constexpr Vec3 IdleDir{0, -1, 0};

}  // namespace

SwordObject::SwordObject(Node& parent, BattleObject& owner, Vec3 bornPos, std::string path)
    : BattleObject(0, Team::none, std::move(path)), owner(&owner), leftBornPos(bornPos) {
    if (!instantiate(parent)) return;
    initMonoObjectProperty();
    settle();
    isInit = true;
}

void SwordObject::setHidden(bool hidden) {
    isHide = hidden;
    if (gameObject) gameObject->setActive(!hidden);
}

// A speed of 300 gives 1.2 - 0.3 = 0.9 seconds. One of 1300 would give -0.1, so 0.01 is used
// instead.
float SwordObject::getAttackInterval() const {
    const float seconds = 1.2F - player().getPropertyValue(BattleProperty::sword_speed).toFloat() / 1000;
    return seconds < 0 ? 0.01F : seconds;
}

float SwordObject::getAttackRate() {
    return summedBonusFactor(player().getPropertyValue(BattleProperty::sword_attack_rate));
}

void SwordObject::onUpdate(float delta) {
    if (isHide || !gameObject || !living(owner)) return;
    if (swordState == State::rest)
        rest(delta);
    else if (swordState == State::attacking)
        chase(delta);
    else if (flyTowards(leftBornPos, BackSpeed * delta))
        settle();
}

void SwordObject::rest(float delta) {
    attackTimer += delta;
    if (attackTimer < getAttackInterval()) return;
    swordState = State::attacking;
    // The timer stands still until the sword rests again, so the time in flight does not shorten
    // the next rest.
    attackTimer = moveTimer = 0;
    attackCount = 0;
    target = battle().getRandomEnemy(owner->team);
}

void SwordObject::chase(float delta) {
    moveTimer += delta;
    if (moveTimer >= LongestSortie || !living(target) || !target->gameObject) return backToPlayer();
    if (!flyTowards(target->position(), MoveSpeed * delta)) return;

    target->onAttackHurt(owner.get(), true, getAttackRate());
    // The property counts the strikes after the first: with 2, strikes 1 and 2 go on, and strike 3
    // sends the sword home.
    const bool goesOn = ++attackCount <= player().getPropertyValue(BattleProperty::sword_attack_count);
    target = goesOn ? battle().getRandomEnemy(owner->team) : nullptr;
    if (!target) backToPlayer();
}

bool SwordObject::flyTowards(Vec3 goal, float length) {
    fly((goal - position()).normalized(), length);
    return distance(position(), goal) <= Reach;
}

void SwordObject::settle() {
    swordState = State::rest;
    // The flight ends anywhere within Reach, so the exact place is set here to keep small errors
    // from adding up.
    gameObject->setPosition(leftBornPos);
    gameObject->setUp(IdleDir);
}

}  // namespace wren
