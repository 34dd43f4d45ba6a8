// The player and every rule that changes it. Each group below has its file in rules/.
// A rule that returns false has changed nothing, and has raised a toast if the player is owed a reason.
#pragma once

#include "core/game_ids.h"
#include "platform/json.h"
#include "player/links.h"
#include "player/player_state.h"
#include "util/multi_key_dictionary.h"

namespace wren {

// The save record: one JSON object.
using DBPlayer = Json;
// Amounts by hero id, then by BattleProperty.
using PropertyAdditions = MultiKeyDictionary<int, int, BigInt>;

class PlyPlayer : public PlayerState {
public:
    static constexpr int FirstHeroId = 60001;
    static constexpr int MaxOfflineSeconds = 43200;
    static constexpr int TowerPeriod = 300;
    static constexpr int HookPeriod = 600;
    static constexpr int HookPointsPerDiamond = 100;
    static constexpr int AdvertHookRewardRate = 3;
    static constexpr int PassRewardDiamonds = 50;
    static constexpr int MaxPassRewardId = 4000;
    static constexpr int SignCycleDays = 30;
    static constexpr int RoleTalentCount = 6;
    static constexpr int RecruitItemId = ItemConfigId::sword;
    // In diamonds.
    static constexpr int RecruitItemPrice = 10;
    static constexpr int DailyHeroPrice = 1000;
    static constexpr const char* MapLockedText = "请先通关上一地图的最大层数";

    // What recalculate derives from the saved state.
    BigInt battle_point;
    OrderedMap<int, BigInt> hero_battle_point_array;
    MultiKeyDictionary<int, int, PlyProperty> hero_property_array;
    // The player's own properties, to which nothing adds.
    OrderedMap<int, PlyProperty> property_array;
    // The redeem code whose reply is awaited.
    std::string tmp_active_code;

    static PlyPlayer Create();
    std::int64_t generateId() { return record_id++; }

    // The record as it would be written now.
    DBPlayer saveToData() const;
    // All or nothing: throws DamagedSave and leaves the player as it was.
    void loadFromData(const DBPlayer& data);

    // Wallet. Only addItem and a level-up request a save.
    void addCoin(const BigInt& value);
    void reduceCoin(const BigInt& value);
    void addDiamond(const BigInt& value);
    void reduceDiamond(const BigInt& value);
    // Raises the realm by one level at most.
    void addExp(const BigInt& value);
    void onLevelUpgrade();
    void addItem(int id, const BigInt& count);
    // Coins and diamonds count as items too.
    BigInt getItemCount(int id) const;
    void removeItem(int id, const BigInt& count);
    bool usePacketItem(int id, std::int64_t count);

    // Properties. With tips, the player is told how the income has changed.
    void recalculate(bool needTips);
    // Property type 1 adds a value, any other a rate.
    static void addPropertyToVal(int heroId, int propertyType, int propertyId, const BigInt& addVal,
                                 PropertyAdditions& addValByTypeArray, PropertyAdditions& addValByRateArray);
    BigInt getHeroPropertyValue(int heroId, int id) const;
    BigInt getPropertyValue(int id) const;
    static BigInt getPropertyBattlePoint(int id, const BigInt& value);
    // The owned artifacts' bonus of one ArtifactType, in ten-thousandths.
    int getArtifactValue(int type) const;
    int getArtifactLevel() const;
    // The hero who wears the weapon, if any.
    const PlyHero* hasAncientWeaponWear(int weaponId) const;
    bool isAnimalWorn(int id) const;
    bool isEnergyBuffActive() const;
    // Recalculates if the buff has begun or ended since the last time.
    void checkEnergyBuff();

    // Offline
    void reculateOfflineTime();
    void getOfflineReward();
    void calOfflineMap(const BigInt& totalAttackPoint);

    // Kill records
    void addMonsterRecord(int id, int count);
    bool upgradeMonsterRecord(int id);

    // Day change
    void checkOnCrossDay();
    void onCrossDay();
    void checkTaskOnCrossDay();

    // Maps
    bool changeMap(int mapId, int mapLevel);
    // The current level, counted through all the maps.
    int getMapIndex() const;
    // The great monster's full health at the current level; 1 past the last map.
    BigInt getMonsterMaxHealth() const;
    // On to the next level, or to the first of the next map. Past the last map there is nowhere to go.
    void advanceMapLevel();
    bool getPassMapReward();
    bool getAllPassMapReward();

    // Fights
    bool startChallenge(int id);
    bool startTower();
    bool challengeEquipLevel();
    void onMonsterDead(bool isWin, const MapInfo& mapInfo, bool hasRefreshBoss, int monsterConfigId);
    void checkMonsterDeadEvent(int count, int monsterConfigId);

    // Timed incomes
    void checkTowerReward();
    void checkSkillItemReward();
    // The idle points that the heroes gather in so many periods, and the diamonds that those in store would pay.
    BigInt getHookPoints(std::int64_t periods) const;
    BigInt getHookDiamonds(int rewardRate) const;
    void checkHookReward();
    bool getHookReward(int rewardRate);

    // Equipment: generation
    // Pieces are rolled one by one, so a count without a limit could hang the game.
    static constexpr int MostEquipAtOnce = 10000;
    std::vector<PlyEquip> randomEquip(int equipConfigId, const BigInt& count);
    bool equipWash(std::int64_t id, int pos);

    // Equipment: the bag and the slots
    void dropEquip(int equipConfigId, const BigInt& count);
    int getBagRule(int quality) const;
    bool setBagRule(int quality, int isOpen);
    static int getEquipBagLimit() { return 500; }
    int getEquipCount() const { return static_cast<int>(equip_array.size()); }
    OrderedMap<int, int> getEquipCountArray() const;
    void addEquip(const PlyEquip& equip);
    PlyEquip* getEquip(std::int64_t id);
    void removeEquip(std::int64_t id);
    void lockEquip(std::int64_t id, int isLock);
    bool equipWear(std::int64_t id);
    bool equipTakeOff(int type);
    bool isEquipInWear(std::int64_t id) const;

    // Equipment: trade in upgrade stones
    bool equipUpgrade(std::int64_t id);
    bool equipUpgradeAll(std::int64_t id);
    static bool sellEquip(const std::vector<PlyEquip>& equipArray);
    bool sellPlayerEquip(const std::vector<std::int64_t>& equipIdArray);
    bool sellPlayerEquip(std::int64_t equipId);
    bool sellAllEquipByRule();

    // Heroes
    bool unlockHero(int id);
    // As many of the levels as the coins and the cap allow.
    bool buyHero(int id, int count);
    bool rebornHero(int id);
    bool upgradeHeroStar(int id);
    int getMaxHeroId() const;

    // Advances, whose price rises by a fixed rate with every level
    static BigInt calBuyHeroNeedCoin(int nowLevel, int count, const BigInt& coin, float rate);
    bool advanceHero(int id, int count);
    bool advanceAncientWeapon(int id, int count);
    bool advanceAnimal(int id, int count);

    // Collections. A piece's chips are the item with its id, and its first upgrade acquires it.
    struct ChipOffer {
        int levels = 0;
        BigInt chips;
    };
    // What the chips in the bag would buy for a piece at that level.
    ChipOffer getChipOffer(int id, int fromLevel) const;
    bool ancientWeaponUpgrade(int id);
    bool ancientClothUpgrade(int id);
    bool skillUpgrade(int id);
    bool artifactUpgrade(int id);
    bool animalUpgrade(int id);
    bool ancientWeaponUpgradeAll();
    bool artifactUpgradeAll();
    bool animalUpgradeAll();

    // Wearing
    bool ancientWeaponWear(int heroId, int weaponId);
    bool ancientWeaponTakeoff(int heroId);
    bool ancientClothWear(int id);
    bool skillWear(int pos, int id);
    bool artifactWear(int pos, int id);
    bool animalWear(int pos, int id);
    // The map index that opens the slot.
    static int getAnimalPosRequire(int pos);

    // Talents
    int getMaxTalentPoint() const;
    int getRemainTalentPoint() const;
    int getTalentStudyPointByGroup(int group) const;
    OrderedMap<int, int> getTalentStudyPointByGroupAndFloor(int group) const;
    bool studyTalent(int id);
    bool resetTalent();

    // Role talents. The type is the refresh stone's grade, 1 to 3.
    bool refreshRoleTalent();
    bool refreshRoleTalentByPos(int pos, int type);
    bool replaceRoleTalentByPos(int pos);
    bool removeRoleTalentByPos(int pos);

    // Role growth
    bool unlockRoleForm(int id);
    bool useRoleForm(int id);
    bool removeRoleForm();
    bool upgradeSwordLevel();
    bool upgradeSwordAdvance();
    bool upgradeRoleStar();
    bool upgradeRoleProperty(int type);

    // Adverts
    // What the next advert pays, unless an artifact doubles it.
    int getAdvertiseDiamonds() const;
    bool getAdvertiseReward(bool isFree);
    bool getEnergyBuff();
    bool getFirstReward();
    bool getAccumulativeAdvertiseReward(int id);

    // Claims
    // A sign-in reward with the artifacts' bonus.
    BigInt getSignRewardCount(const BigInt& count) const;
    bool signReward();
    bool getOnlineReward(int id);
    bool getTaskReward(int id);
    bool getTapReward();
    bool canUseActiveCode(const std::string& code) const;
    void useActiveCode(const std::string& code);

    // Shops
    bool buyShopItem(int id, int count);
    bool buyGoldFingerReward(int id, int count);
    bool buyHeroRecruitItem(int count);
    bool buyDailyDiamondHero();

    // Draws. The list receives the prizes.
    bool beginLottery(int group, int count, DropList& rewardArray);
    // The pool's weight by quality, 1 to 7.
    static OrderedMap<int, int> getLotteryWeightArray(int group, int libId, int level);
    bool beginHeroRecruit(int group, int count, DropList& rewardArray);

private:
    // How a rule ends that may have changed the heroes' strength: recalculates, requests a save and gives true.
    bool commitGrowth();

    void winDailyLevel(int mapId, bool hasRefreshBoss);
    bool claimPassMapRewards(int lastWanted);
    bool advance(auto* record, const auto* row, int count);
    bool upgradeWithChips(auto& collection, const auto* row);
    bool wearInSlot(WearSlots& slots, int pos, int id);
    bool climbOneLevel(int& field, int itemId, const auto& nextRow);
    void countLotteryDraws(int group, int count);

    bool isEnergyBuffCounted_ = false;
};

}  // namespace wren
