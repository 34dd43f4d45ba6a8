// Every configuration table, each walked in the order of its file, and the indexes that group their rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/activity_records.h"
#include "config/battle_records.h"
#include "config/equip_records.h"
#include "config/general_records.h"
#include "config/hero_records.h"
#include "config/role_records.h"
#include "platform/ordered_map.h"

namespace wren {

// Some rows of a table, which stay in the table.
template <class Record>
using RowIndex = OrderedMap<int, const Record*>;

class MasterTables {
public:
    // The asset paths of the tables, such as "Config/MstItemConfig", in the order in which they are loaded.
    static std::vector<std::string> assetPaths();

    OrderedMap<std::string, UIConfig> uiConfigDict;
    OrderedMap<int, MstItem> MstItemDict;
    OrderedMap<int, MstLevel> MstLevelDict;
    OrderedMap<int, MstAccumulativeAdvertise> MstAccumulativeAdvertiseDict;
    OrderedMap<int, MstArtifact> MstArtifactDict;
    OrderedMap<int, MstChallenge> MstChallengeDict;
    OrderedMap<int, MstGoldFinger> MstGoldFingerDict;
    OrderedMap<int, MstLottery> MstLotteryDict;
    OrderedMap<int, MstHeroRecruit> MstHeroRecruitDict;
    OrderedMap<int, MstMap> MstMapDict;
    OrderedMap<int, MstMonsterRecord> MstMonsterRecordDict;
    OrderedMap<int, MstOnlineReward> MstOnlineRewardDict;
    OrderedMap<int, MstParam> MstParamDict;
    OrderedMap<int, MstRoleForm> MstRoleFormDict;
    OrderedMap<int, MstRoleStar> MstRoleStarDict;
    OrderedMap<int, MstRoleTalent> MstRoleTalentDict;
    OrderedMap<int, MstShop> MstShopDict;
    OrderedMap<int, MstSign> MstSignDict;
    OrderedMap<int, MstSkill> MstSkillDict;
    OrderedMap<int, MstSkillUpgrade> MstSkillUpgradeDict;
    OrderedMap<int, MstSkillStar> MstSkillStarDict;
    OrderedMap<int, MstSwordStar> MstSwordStarDict;
    OrderedMap<int, MstSwordAdvance> MstSwordAdvanceDict;
    OrderedMap<int, MstTalent> MstTalentDict;
    OrderedMap<int, MstTask> MstTaskDict;
    OrderedMap<int, MstTower> MstTowerDict;
    OrderedMap<int, MstEquipDrop> MstEquipDropDict;
    OrderedMap<int, MstEquipBase> MstEquipBaseDict;
    OrderedMap<int, MstEquipFirstName> MstEquipFirstNameDict;
    OrderedMap<int, MstEquipModel> MstEquipModelDict;
    OrderedMap<int, MstEquipWord> MstEquipWordDict;
    OrderedMap<int, MstEquipProperty> MstEquipPropertyDict;
    OrderedMap<int, MstEquipUpgrade> MstEquipUpgradeDict;
    OrderedMap<int, MstLevelName> MstLevelNameDict;
    OrderedMap<int, MstEquipLevel> MstEquipLevelDict;
    OrderedMap<int, MstRoleProperty> MstRolePropertyDict;
    OrderedMap<int, MstLotteryLevel> MstLotteryLevelDict;
    OrderedMap<int, MstChipUpgrade> MstChipUpgradeDict;
    OrderedMap<int, MstAncientWeapon> MstAncientWeaponDict;
    OrderedMap<int, MstAnimal> MstAnimalDict;
    OrderedMap<int, MstAncientCloth> MstAncientClothDict;
    OrderedMap<int, MstHero> MstHeroDict;

    // Where two rows have the same keys, an index holds the later one.
    OrderedMap<int, OrderedMap<int, RowIndex<MstLottery>>> MstLotteryDictByGroup;          // group, lib_type, id
    OrderedMap<int, OrderedMap<int, RowIndex<MstHeroRecruit>>> MstHeroRecruitDictByGroup;  // group, lib_type, id
    OrderedMap<int, OrderedMap<int, RowIndex<MstTalent>>> MstTalentDictByGroup;            // group, floor, pos
    OrderedMap<int, RowIndex<MstTask>> MstTaskDictByType;                                  // finish_type, id
    OrderedMap<int, RowIndex<MstEquipBase>> MstEquipBaseDictByLevel;                       // level, quality
    OrderedMap<int, RowIndex<MstEquipProperty>> MstEquipPropertyDictByLevel;               // word_id, level

protected:
    // Empties every table, then reads them from the assets.
    void load();

private:
    template <class Visitor>
    void forEachTable(Visitor visit);

    void index(const MstLottery& row);
    void index(const MstHeroRecruit& row);
    void index(const MstTalent& row);
    void index(const MstTask& row);
    void index(const MstEquipBase& row);
    void index(const MstEquipProperty& row);
    // The rows of the other tables are not grouped.
    void index(const TableRow&) {}
};

}  // namespace wren
