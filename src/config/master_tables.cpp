/*
 * Fills the configuration tables from their JSON assets and builds the indexes over them. One list
 * pairs each asset path with its table, and both the loading and the listing of paths walk it, so
 * the two keep the same order. A file's rows pass one at a time through a record's constructor
 * into the table, and the address of the stored row then goes into an index if its type has one.
 * Those addresses stay good only while a table does not move its rows, so room is reserved before
 * the first row. A std::runtime_error ends the whole load.
 */
#include "config/master_tables.h"

#include <fmt/core.h>

#include <functional>

#include "engine/engine.h"
#include "platform/json.h"

namespace wren {
namespace {

// Hands over the rows of one file. Whatever goes wrong, there or in `take`, is thrown with the file's path and the
// row's number.
void readRows(const char* path, const std::function<void(std::size_t count)>& expect,
              const std::function<void(const Column& row)>& take) {
    // Stays 0 until the first row is taken, so an earlier error, such as a missing file, is
    // reported with the path alone. Rows count from 1.
    std::size_t number = 0;
    try {
        const auto text = engine().assets().loadText(path, ".json");
        if (!text) throw std::runtime_error("expected a JSON file, found none");
        const Json root = Json::parse(*text);
        const std::vector<Column> rows = Column(root).entries();
        // Must come before the loop, as load() reserves the table's room here.
        expect(rows.size());
        for (const Column& row : rows) {
            ++number;
            take(row);
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(number == 0 ? fmt::format("{}: {}", path, error.what())
                                             : fmt::format("{}: row {}: {}", path, number, error.what()));
    }
}

// Thrown from within `take`, so readRows puts the path and the row number in front. The row it
// names is the later of the two.
[[noreturn]] void refuseRepeated(std::string_view column, const Json& key) {
    throw std::runtime_error(
        fmt::format("column \"{}\": expected a value that no earlier row has, found {}", column, key.describe()));
}

const UIConfig& addRow(OrderedMap<std::string, UIConfig>& table, const Column& row) {
    const UIConfig record{row};
    if (!table.add(record.name, record)) refuseRepeated("name", record.name);
    return *table.find(record.name);
}

template <class Record>
const Record& addRow(OrderedMap<int, Record>& table, const Column& row) {
    Record record{row};
    // Taken before the move, since the record must not be read after it, and the order in which a
    // call's arguments are evaluated is not fixed.
    const int id = record.id;
    if (!table.add(id, std::move(record))) refuseRepeated("id", id);
    // Gives the row inside the table, not the local record, because index() keeps its address.
    return *table.find(id);
}

}  // namespace

// A table left out of this list would stay empty after load() and be missing from assetPaths().
// The visitor must be generic, as the tables differ in type.
template <class Visitor>
void MasterTables::forEachTable(Visitor visit) {
    visit("Config/GameUIConfig", uiConfigDict);
    visit("Config/MstItemConfig", MstItemDict);
    visit("Config/MstLevelConfig", MstLevelDict);
    visit("Config/MstAccumulativeAdvertiseConfig", MstAccumulativeAdvertiseDict);
    visit("Config/MstArtifactConfig", MstArtifactDict);
    visit("Config/MstChallengeConfig", MstChallengeDict);
    visit("Config/MstGoldFingerConfig", MstGoldFingerDict);
    visit("Config/MstLotteryConfig", MstLotteryDict);
    visit("Config/MstHeroRecruitConfig", MstHeroRecruitDict);
    visit("Config/MstMapConfig", MstMapDict);
    visit("Config/MstMonsterRecordConfig", MstMonsterRecordDict);
    visit("Config/MstOnlineRewardConfig", MstOnlineRewardDict);
    visit("Config/MstParamConfig", MstParamDict);
    visit("Config/MstRoleFormConfig", MstRoleFormDict);
    visit("Config/MstRoleStarConfig", MstRoleStarDict);
    visit("Config/MstRoleTalentConfig", MstRoleTalentDict);
    visit("Config/MstShopConfig", MstShopDict);
    visit("Config/MstSignConfig", MstSignDict);
    visit("Config/MstSkillConfig", MstSkillDict);
    visit("Config/MstSkillUpgradeConfig", MstSkillUpgradeDict);
    visit("Config/MstSkillStarConfig", MstSkillStarDict);
    visit("Config/MstSwordStarConfig", MstSwordStarDict);
    visit("Config/MstSwordAdvanceConfig", MstSwordAdvanceDict);
    visit("Config/MstTalentConfig", MstTalentDict);
    visit("Config/MstTaskConfig", MstTaskDict);
    visit("Config/MstTowerConfig", MstTowerDict);
    visit("Config/MstEquipDropConfig", MstEquipDropDict);
    visit("Config/MstEquipBaseConfig", MstEquipBaseDict);
    visit("Config/MstEquipFirstNameConfig", MstEquipFirstNameDict);
    visit("Config/MstEquipModelConfig", MstEquipModelDict);
    visit("Config/MstEquipWordConfig", MstEquipWordDict);
    visit("Config/MstEquipPropertyConfig", MstEquipPropertyDict);
    visit("Config/MstEquipUpgradeConfig", MstEquipUpgradeDict);
    visit("Config/MstLevelNameConfig", MstLevelNameDict);
    visit("Config/MstEquipLevelConfig", MstEquipLevelDict);
    visit("Config/MstRolePropertyConfig", MstRolePropertyDict);
    visit("Config/MstLotteryLevelConfig", MstLotteryLevelDict);
    visit("Config/MstChipUpgradeConfig", MstChipUpgradeDict);
    visit("Config/MstAncientWeaponConfig", MstAncientWeaponDict);
    visit("Config/MstAnimalConfig", MstAnimalDict);
    visit("Config/MstAncientClothConfig", MstAncientClothDict);
    visit("Config/MstHeroConfig", MstHeroDict);
}

std::vector<std::string> MasterTables::assetPaths() {
    std::vector<std::string> paths;
    // A temporary, empty set of tables is enough, as only the paths are used and no asset is read.
    MasterTables().forEachTable([&](const char* path, const auto&) { paths.emplace_back(path); });
    return paths;
}

// Tables and indexes are emptied together, so a second load neither takes its own old ids for
// repeats nor keeps pointers to rows that are gone. If a row is refused, the tables before it stay
// filled and those after it stay empty.
void MasterTables::load() {
    *this = {};
    // The type of the row that addRow returns picks the index() overload. A record type without
    // its own overload falls to the empty one for TableRow.
    forEachTable([this](const char* path, auto& table) {
        // The indexes point at rows, so a table must not grow while it fills.
        readRows(
            path, [&](std::size_t count) { table.reserve(count); },
            [&](const Column& row) { index(addRow(table, row)); });
    });
}

// Each [] makes the level that is not there yet. A row with id 7, group 2 and lib_type 1 lands at
// [2][1][7].
void MasterTables::index(const MstLottery& row) {
    MstLotteryDictByGroup[row.group][row.lib_type][row.id] = &row;
}

void MasterTables::index(const MstHeroRecruit& row) {
    MstHeroRecruitDictByGroup[row.group][row.lib_type][row.id] = &row;
}

// The table checks only the id, so two talents may share group, floor and pos. The index then
// points at the later one, while both stay in MstTalentDict.
void MasterTables::index(const MstTalent& row) {
    MstTalentDictByGroup[row.group][row.floor][row.pos] = &row;
}

void MasterTables::index(const MstTask& row) {
    MstTaskDictByType[row.finish_type][row.id] = &row;
}

void MasterTables::index(const MstEquipBase& row) {
    MstEquipBaseDictByLevel[row.level][row.quality] = &row;
}

// The outer key is the word_id and the inner one the level.
void MasterTables::index(const MstEquipProperty& row) {
    MstEquipPropertyDictByLevel[row.word_id][row.level] = &row;
}

}  // namespace wren
