// The configuration tables whose numbers follow curves. docs/content.md explains the curves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/json.h"

namespace wren {

constexpr int EquipStages = 10;

struct GeneratedTable {
    // The record's name less "Mst".
    std::string record;
    Json::Array rows;

    std::string fileName() const;
    // A row a line, so that a change of the curves reads well as a diff.
    std::string text() const;
};
using GeneratedTables = std::vector<GeneratedTable>;

GeneratedTables generateTables();

void addItemTable(GeneratedTables& tables);
void addHeroTables(GeneratedTables& tables);
void addCompanionTables(GeneratedTables& tables);
void addMapTables(GeneratedTables& tables);
void addRoleTables(GeneratedTables& tables);
void addEquipTables(GeneratedTables& tables);

// The chip items that belong in the item table.
Json::Array heroChips();
Json::Array companionChips();
Json materialRow(int id, const std::string& name, const std::string& desc, int quality, const std::string& path);

// A row for every id from first to last: the id, then the columns.
Json::Array steps(int first, int last, const std::function<Json::Object(int id)>& columns);
// Appends a row whose id is its place in the table.
void appendNumbered(Json::Array& rows, const Json::Object& columns);
Json::Object operator+(Json::Object left, const Json::Object& right);

// Three significant digits and no fraction: easy on a player's eyes, and the same on every machine.
double tidy(double value);
std::int64_t tidyInteger(double value);

}  // namespace wren
