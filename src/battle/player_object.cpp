/*
 * Runs the great monster on the field: its creation, the hits it takes, its change of level, the
 * flash at a hit and the camera that follows it. The constructor finds the parts of the layout,
 * then OnCreateComplete places it and loads its state through reset. A hit enters at
 * onDamageHpEvent, which calls advanceLevel when the health runs out and passes the result to
 * hpChange. Health set through setHealthPoint is also written to the player's data.
 */
#include "battle/player_object.h"

#include "config/master_manager.h"
#include "core/game_event.h"
#include "player/data_manager.h"
#include "ui/ui_util.h"
#include "util/common_util.h"

namespace wren {
namespace {

constexpr Vec3 HomePosition{0, 2.5F, 0};
constexpr int PictureCount = 20;
constexpr float SlashOpacity = 0.4F;
// Half the width and half the height of where it may stand.
constexpr Vec2 FieldReach{12.9F, 15.1F};

}  // namespace

PlayerObject::PlayerObject(Node& parent, std::string path)
    : BattleObject(BattleObjectType::creature, Team::greatMonster, std::move(path)) {
    if (!instantiate(parent)) return;
    renderer = &UIUtil::FindImage(*gameObject, "Img");
    slashRenderer = &UIUtil::FindImage(*gameObject, "SlashImg");
    healthRateMesh = &UIUtil::FindText(*gameObject, "HealthRate");
    initMonoObjectProperty();
    OnCreateComplete();
}

void PlayerObject::OnCreateComplete() {
    gameObject->setPosition(HomePosition);
    findHealthBar();
    // Measured after the move to HomePosition, so x and y are the camera's distance from the
    // monster at home. The z is no difference but the camera's own z, which afterMove sets as it
    // is.
    if (const Camera* camera = Camera::main()) cameraOffset = {(camera->node().position() - position()).xy(), -10};
    reset();
    isInit = true;
}

void PlayerObject::reset() {
    setHealthPoint(player().now_health);
    setMaxHealthPoint(player().getMonsterMaxHealth());
    isDead = false;
    target = {};
    onHealthChange();
    skillArray.clear();
    refreshImg();
}

void PlayerObject::onUpdate(float delta) {
    if (isInit && isSlashing && slash_timer.tick(delta)) showSlash(false);
}

void PlayerObject::Clear() {
    BattleObject::Clear();
    for (const auto& weapon : weaponObjs)
        if (weapon) weapon->Clear();
}

void PlayerObject::setHealthPoint(const BigInt& value) {
    BattleObject::setHealthPoint(value);
    player().now_health = value;
}

void PlayerObject::onDamageHpEvent(const BigInt& damageValue, bool isCritical, BattleObject*, bool showText) {
    if (damageValue <= 0 || isDead) return;
    BigInt left = getHealthPoint() - damageValue;
    // Damage beyond the health left is not carried over: 50 on a health of 30 leaves -20, which
    // the next level's full health replaces.
    if (left <= 0) left = advanceLevel();
    if (showText) createDamageText(damageValue, isCritical);
    hpChange(left);
    startSlash();
}

BigInt PlayerObject::advanceLevel() {
    // The level must move first, because the picture and the health below are read from the
    // player's current level.
    player().advanceMapLevel();
    events().Broadcast(GameEvent::OnSavePlayerData);
    refreshImg();
    BigInt health = player().getMonsterMaxHealth();
    if (master().getMap(player().choose_map_id)) setMaxHealthPoint(health);
    return health;
}

void PlayerObject::onHealthChange() {
    if (drawHealthBar()) healthRateMesh->setText(CommonUtil::FormatNumber(getHealthPoint()));
}

void PlayerObject::refreshImg() {
    if (!renderer) return;
    // The pictures repeat after PictureCount maps: index 23 shows picture 3.
    renderer->sprite = slashRenderer->sprite =
        UIUtil::LoadSprite("Images/elm_harbor/monster/" + std::to_string(player().getMapIndex() % PictureCount));
}

void PlayerObject::startSlash() {
    // A hit during the flash neither restarts nor lengthens it.
    if (!isSlashing) showSlash(true);
}

void PlayerObject::showSlash(bool isShown) {
    isSlashing = isShown;
    if (slashRenderer) slashRenderer->color = {0, 0, 0, isShown ? SlashOpacity : 0};
}

void PlayerObject::afterMove() {
    const Camera* camera = Camera::main();
    if (!gameObject || !camera) return;

    const Vec2 halfView = Camera::pixelSize() * (0.5F / Camera::PixelsPerUnit);
    // How far the view may reach beyond the field. A view wider or taller than the design's may reach further.
    const Vec2 margin{halfView.x > 5.4F ? halfView.x + 5.2F : 10, halfView.y > 9.6F ? halfView.y + 0.4F : 10};
    Vec2 own = position().xy();
    Vec2 eye = camera->node().position().xy();
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        own.*axis = std::clamp(own.*axis, -(FieldReach.*axis), FieldReach.*axis);
        const float wanted = cameraOffset.xy().*axis + own.*axis;
        // Each axis follows or holds by itself, so the camera can still slide along an edge. When
        // it holds, it keeps its last place. For a half width of 5.4 the eye may go to 12.9 + 10 -
        // 5.4 = 17.5; above that the view's width cancels out and the limit is 12.9 + 5.2 = 18.1.
        if (std::abs(wanted) + halfView.*axis <= FieldReach.*axis + margin.*axis) eye.*axis = wanted;
    }
    gameObject->setPosition({own, position().z});
    camera->node().setPosition({eye, cameraOffset.z});
}

}  // namespace wren
