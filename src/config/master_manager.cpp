/*
 * Answers questions about the configuration tables held in memory. The getters rest on a few
 * templates: findNested and rowAt follow the keys of an index and pass a missing step on as
 * nullptr, fieldOr replaces a missing row by a default, and rowsWith and drawId scan a whole table
 * for a field's value. Rows are handed out as pointers into the manager's own tables, so callers
 * neither own nor free them. The picture paths are worked out from the quality alone, without a
 * table.
 */
#include "config/master_manager.h"

#include <fmt/core.h>

#include "core/game_ids.h"
#include "util/common_util.h"
#include "util/logger.h"

namespace wren {
namespace {

// type_identity_t keeps the fallback out of deduction, so Field comes from the member pointer
// alone and a literal "" converts to std::string.
template <class Record, class Field>
Field fieldOr(const Record* row, Field Record::*field, std::type_identity_t<Field> fallback) {
    return row ? row->*field : fallback;
}

// What lies under two keys of an index.
template <class Inner>
auto findNested(const OrderedMap<int, Inner>& index, int outerKey, int innerKey) {
    // The result points to whatever the inner index stores, be it a row pointer or a further
    // index, which lets rowAt add a third key.
    const Inner* inner = index.find(outerKey);
    return inner ? inner->find(innerKey) : nullptr;
}

// Takes a null index so that it can be put straight around find or findNested.
template <class Record>
const Record* rowAt(const RowIndex<Record>* index, int key) {
    return index ? index->valueOr(key, nullptr) : nullptr;
}

template <class Record>
std::vector<const Record*> rowsWith(const OrderedMap<int, Record>& table, int Record::*field, int value) {
    std::vector<const Record*> rows;
    // The binding is a reference, so &row is the address of the table's own row. The pointers hold
    // only as long as the table is neither changed nor destroyed.
    for (const auto& [id, row] : table)
        if (row.*field == value) rows.push_back(&row);
    return rows;
}

template <class Record>
int drawId(const OrderedMap<int, Record>& table, int Record::*field, int value, std::string_view wanted) {
    const std::vector<const Record*> rows = rowsWith(table, field, value);
    // Must come before the draw, which needs at least one row to index. Callers get 0 when nothing
    // matches and have to expect it.
    if (rows.empty()) {
        Logger::LogError("no {0} {1}", wanted, value);
        return 0;
    }
    return rows[CommonUtil::RandomListIndex(static_cast<int>(rows.size()))]->id;
}

// Any quality outside 1 to highest becomes 1: with a highest of 5, both 0 and 6 give 1, while 5
// stays 5.
int picturedQuality(int quality, int highest) {
    return quality >= 1 && quality <= highest ? quality : 1;
}

std::string qualityPath(std::string_view stem, int quality, int highest) {
    return fmt::format("{}{}", stem, picturedQuality(quality, highest));
}

}  // namespace

MasterManager::MasterManager() = default;
MasterManager::~MasterManager() = default;

void MasterManager::Init() {
    Logger::Log("MasterManager init");
    load();
}

const UIConfig* MasterManager::GetUIConfig(std::string_view key) const {
    return uiConfigDict.find(std::string(key));
}

std::string MasterManager::getItemName(int id) const {
    return fieldOr(getItem(id), &MstItem::name, "");
}

// An unknown item gives an empty string without any colour around it.
std::string MasterManager::getItemNameWithColor(int id) const {
    const MstItem* item = getItem(id);
    return item ? CommonUtil::GetColorString(item->name, CommonUtil::getColorByQuality(item->quality)) : "";
}

std::string MasterManager::getItemPath(int id) const {
    return fieldOr(getItem(id), &MstItem::path, "");
}

// An unknown item counts as quality 1, the same value that picturedQuality falls back to.
int MasterManager::getItemQuality(int id) const {
    return fieldOr(getItem(id), &MstItem::quality, 1);
}

int MasterManager::getItemBagType(int id) const {
    return fieldOr(getItem(id), &MstItem::bag_type, 1);
}

std::string MasterManager::getHeroName(int id) const {
    return fieldOr(getHero(id), &MstHero::name, "");
}

const MstTalent* MasterManager::getTalentByGroup(int group, int floor, int pos) const {
    return rowAt(findNested(MstTalentDictByGroup, group, floor), pos);
}

// Null when either key is missing, so callers must test the result before walking the rows.
const RowIndex<MstHeroRecruit>* MasterManager::getHeroRecruitArrayByGroup(int group, int libId) const {
    return findNested(MstHeroRecruitDictByGroup, group, libId);
}

const RowIndex<MstLottery>* MasterManager::getLotteryArrayByGroup(int group, int libId) const {
    return findNested(MstLotteryDictByGroup, group, libId);
}

// The type is compared with the row's shop_id.
std::vector<const MstShop*> MasterManager::getShopArrayByType(int type) const {
    return rowsWith(MstShopDict, &MstShop::shop_id, type);
}

std::vector<const MstTask*> MasterManager::getTaskArrayByTaskType(int type) const {
    return rowsWith(MstTaskDict, &MstTask::task_type, type);
}

const MstEquipBase* MasterManager::getEquipBase(int level, int quality) const {
    return rowAt(MstEquipBaseDictByLevel.find(level), quality);
}

// The outer key is the affix's word id and the level is the inner one, despite the index's name.
const MstEquipProperty* MasterManager::getEquipProperty(int wordId, int level) const {
    return rowAt(MstEquipPropertyDictByLevel.find(wordId), level);
}

// Bands include both ends: with bands 1 to 10 and 11 to 20, level 10 falls in the first and 11 in
// the second. Should bands overlap, the first in table order wins; a level outside them all gives
// null.
const MstEquipUpgrade* MasterManager::getEquipUpgrade(int level) const {
    for (const auto& [id, band] : MstEquipUpgradeDict)
        if (band.min_level <= level && level <= band.max_level) return &band;
    return nullptr;
}

int MasterManager::getRandomEquipFirstName(int quality) const {
    return drawId(MstEquipFirstNameDict, &MstEquipFirstName::quality, quality, "equipment first name of quality");
}

int MasterManager::getRandomEquipModel(int type) const {
    return drawId(MstEquipModelDict, &MstEquipModel::equip_type, type, "equipment model of type");
}

// Two pairs of types share a word each; every other value, known or not, gets 1001.
int MasterManager::getBaseWordIdByType(int type) {
    switch (type) {
        case EquipType::yi:
        case EquipType::xie: return 1002;
        case EquipType::tou:
        case EquipType::yao: return 1003;
        default: return 1001;
    }
}

std::string MasterManager::getRecruitBg(int quality) {
    return qualityPath("Images/card/卡底", quality, 5);
}

std::string MasterManager::getRecruitQuality(int quality) {
    static constexpr const char* Grades[] = {"N", "R", "SR", "SSR", "UR"};
    // Qualities count from 1 and the array from 0: quality 4 gives "SSR", and 9 falls back to 1
    // and gives "N". The limit is the array's size, so a grade added there is accepted at once.
    return fmt::format("Images/card/Q_{}", Grades[picturedQuality(quality, std::size(Grades)) - 1]);
}

std::string MasterManager::getRecruitQualityLight(int quality) {
    return qualityPath("Images/card/渲染_", quality, 5);
}

std::string MasterManager::getItemQualityPath(int quality) {
    return qualityPath("Images/elm_harbor/quality_", quality, 7);
}

// The limit is 6 here against 7 for items, so quality 7 gets frame 1.
std::string MasterManager::getArtifactQualityPath(int quality) {
    return qualityPath("Images/xiangsu/teshu/ui/cell_frame_q_", quality, 6);
}

std::string MasterManager::getTalentQualityPath(int quality) {
    return qualityPath("Images/xiangsu/teshu/ui/talent_frame_quality_", quality, 6);
}

// Hands the instance out as const, so its users can look rows up but cannot call Init.
const MasterManager& master() {
    return MasterManager::Instance();
}

}  // namespace wren
