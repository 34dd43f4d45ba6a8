// The one holder of the configuration tables. A lookup gives null for a row that is not there, unless it says
// otherwise.
#pragma once

#include "config/master_tables.h"
#include "core/singleton.h"

namespace wren {

class MasterManager : public Singleton<MasterManager>, public MasterTables {
public:
    // Out of line, so that no other file compiles the making and freeing of 48 dictionaries.
    MasterManager();
    MasterManager(const MasterManager&) = delete;
    ~MasterManager() override;

    // Loads every table. The first bad row stops it with a std::runtime_error, whose one line gives the table, the
    // row, the column, what was expected and what was found.
    void Init() override;

    const UIConfig* GetUIConfig(std::string_view key) const;
    const MstParam* getParam() const { return MstParamDict.find(1); }
    const MstLevel* getLevel(int id) const { return MstLevelDict.find(id); }
    const MstLevelName* getLevelName(int id) const { return MstLevelNameDict.find(id); }
    const MstItem* getItem(int id) const { return MstItemDict.find(id); }
    // These give "" for an unknown item.
    std::string getItemName(int id) const;
    std::string getItemNameWithColor(int id) const;
    std::string getItemPath(int id) const;
    // These give 1 for an unknown item.
    int getItemQuality(int id) const;
    int getItemBagType(int id) const;

    const OrderedMap<int, MstMap>& getMapArray() const { return MstMapDict; }
    const MstMap* getMap(int id) const { return MstMapDict.find(id); }
    const MstChallenge* getChallenge(int id) const { return MstChallengeDict.find(id); }
    const MstTower* getTower(int id) const { return MstTowerDict.find(id); }
    const MstEquipLevel* getEquipLevel(int id) const { return MstEquipLevelDict.find(id); }
    const MstMonsterRecord* getMonsterRecord(int id) const { return MstMonsterRecordDict.find(id); }

    const MstHero* getHero(int id) const { return MstHeroDict.find(id); }
    // "" for an unknown hero.
    std::string getHeroName(int id) const;
    const MstChipUpgrade* getChipUpgrade(int id) const { return MstChipUpgradeDict.find(id); }
    const MstAncientWeapon* getAncientWeapon(int id) const { return MstAncientWeaponDict.find(id); }
    const MstAnimal* getAnimal(int id) const { return MstAnimalDict.find(id); }
    const MstAncientCloth* getAncientCloth(int id) const { return MstAncientClothDict.find(id); }
    const MstArtifact* getArtifact(int id) const { return MstArtifactDict.find(id); }
    const MstSkill* getSkill(int id) const { return MstSkillDict.find(id); }
    const MstSkillStar* getSkillStar(int id) const { return MstSkillStarDict.find(id); }
    const MstSkillUpgrade* getSkillUpgrade(int id) const { return MstSkillUpgradeDict.find(id); }

    const MstTalent* getTalent(int id) const { return MstTalentDict.find(id); }
    const MstTalent* getTalentByGroup(int group, int floor, int pos) const;
    const MstRoleTalent* getRoleTalent(int id) const { return MstRoleTalentDict.find(id); }
    const MstRoleForm* getRoleForm(int id) const { return MstRoleFormDict.find(id); }
    const MstRoleStar* getRoleStar(int id) const { return MstRoleStarDict.find(id); }
    const MstRoleProperty* getRoleProperty(int id) const { return MstRolePropertyDict.find(id); }
    const MstSwordStar* getSwordStar(int id) const { return MstSwordStarDict.find(id); }
    const MstSwordAdvance* getSwordAdvance(int id) const { return MstSwordAdvanceDict.find(id); }

    const MstAccumulativeAdvertise* getAccumulativeAdvertise(int id) const {
        return MstAccumulativeAdvertiseDict.find(id);
    }
    const MstGoldFinger* getGoldFinger(int id) const { return MstGoldFingerDict.find(id); }
    const MstHeroRecruit* getHeroRecruit(int id) const { return MstHeroRecruitDict.find(id); }
    const RowIndex<MstHeroRecruit>* getHeroRecruitArrayByGroup(int group, int libId) const;
    const MstLottery* getLottery(int id) const { return MstLotteryDict.find(id); }
    const RowIndex<MstLottery>* getLotteryArrayByGroup(int group, int libId) const;
    const MstLotteryLevel* getLotteryLevel(int id) const { return MstLotteryLevelDict.find(id); }
    const MstOnlineReward* getOnlineReward(int id) const { return MstOnlineRewardDict.find(id); }
    const MstShop* getShop(int id) const { return MstShopDict.find(id); }
    std::vector<const MstShop*> getShopArrayByType(int type) const;
    const MstSign* getSign(int id) const { return MstSignDict.find(id); }
    const MstTask* getTask(int id) const { return MstTaskDict.find(id); }
    const RowIndex<MstTask>* getTaskArrayByFinishType(int type) const { return MstTaskDictByType.find(type); }
    std::vector<const MstTask*> getTaskArrayByTaskType(int type) const;

    const MstEquipDrop* getEquipDrop(int id) const { return MstEquipDropDict.find(id); }
    const MstEquipFirstName* getEquipFirstName(int id) const { return MstEquipFirstNameDict.find(id); }
    const MstEquipModel* getEquipModel(int id) const { return MstEquipModelDict.find(id); }
    const MstEquipWord* getEquipWord(int id) const { return MstEquipWordDict.find(id); }
    const MstEquipBase* getEquipBase(int level, int quality) const;
    const MstEquipProperty* getEquipProperty(int wordId, int level) const;
    const MstEquipUpgrade* getEquipUpgradeById(int id) const { return MstEquipUpgradeDict.find(id); }
    // The first band that holds the level.
    const MstEquipUpgrade* getEquipUpgrade(int level) const;
    // The id of a matching row, drawn evenly. With no such row, these log an error and give 0.
    int getRandomEquipFirstName(int quality) const;
    int getRandomEquipModel(int type) const;
    // The affix that every piece of that EquipType has.
    static int getBaseWordIdByType(int type);

    // Sprite paths. A quality that has no picture gets that of quality 1.
    static std::string getRecruitBg(int quality);
    static std::string getRecruitQuality(int quality);
    static std::string getRecruitQualityLight(int quality);
    static std::string getItemQualityPath(int quality);
    static std::string getArtifactQualityPath(int quality);
    static std::string getTalentQualityPath(int quality);
};

const MasterManager& master();

}  // namespace wren
