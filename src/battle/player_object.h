// The great monster, which stands for the player's current level. It never dies: emptied, it returns one level on.
// Its health is the player's saved health, and its stats are the player's overall properties.
#pragma once

#include <array>

#include "battle/battle_object.h"
#include "core/interval_timer.h"

namespace wren {

class Image;
class Text;

// One skill's cooldown, in seconds.
struct SkillInfo {
    int skill_id = 0;
    float skill_cd = 0;
    float use_timer = 0;
};

class PlayerObject : public BattleObject {
public:
    PlayerObject(Node& parent, std::string path);

    std::vector<SkillInfo> skillArray;
    // Whoever fills a slot also updates its weapon.
    std::array<std::unique_ptr<BattleObject>, 6> weaponObjs;

    // Takes its level, health and picture from the player again.
    void reset();
    void onUpdate(float delta) override;
    void Clear() override;
    void setHealthPoint(const BigInt& value) override;
    void onDamageHpEvent(const BigInt& damageValue, bool isCritical, BattleObject* attacker, bool showText) override;
    // Keeps it inside the field, and has the camera follow it as far as the field's edge.
    void afterMove();

    // It has no strike of its own.
    void attack() {}
    // Casts each of an element's spells at a random unit.
    void useSkill(int skillId);
    // In seconds. Skill 1 is the plain attack.
    float getSkillCd(int skillId) const;

    BigInt getAttackPoint() const override;
    BigInt getArmorPoint() const override;
    BigInt getCriticalRate() const override;
    float getCriticalDamage() const override;
    float getFinalDamage() const override;
    float getAttackSpeed() const override;
    BigInt getDodgePoint() const override;
    float getVampirePoint() const override;
    float getHealRate() const override;
    float getSkillFeng() const override;
    float getSkillHuo() const override;
    float getSkillBing() const override;
    float getSkillLei() const override;
    float getSkillFengSpeed() const override;
    float getSkillHuoSpeed() const override;
    float getSkillBingSpeed() const override;
    float getSkillLeiSpeed() const override;
    std::int64_t getSkillFengCount() const override;
    std::int64_t getSkillHuoCount() const override;
    std::int64_t getSkillBingCount() const override;
    std::int64_t getSkillLeiCount() const override;
    static std::int64_t getAttackCount();
    static std::int64_t getSwordCount();
    static bool canDoubleSkill();

private:
    void OnCreateComplete();
    void onHealthChange() override;
    // Gives the new level's health.
    BigInt advanceLevel();
    void refreshImg();
    void startSlash();
    void showSlash(bool isShown);

    Handle<Image> renderer;
    // The same picture in black, laid over it for a moment at every hit.
    Handle<Image> slashRenderer;
    Handle<Text> healthRateMesh;
    Vec3 cameraOffset;
    bool isSlashing = false;
    IntervalTimer slash_timer{0.1F};
};

}  // namespace wren
