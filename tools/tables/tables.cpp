/*
 * Collects the generated tables in one list and turns them into JSON text. The add functions
 * append to that list in turn, building rows with the helpers here, which put the id before the
 * other columns. Rounding happens while rows are built, so text() writes the values as they stand.
 */
#include "tables/tables.h"

#include <fmt/format.h>

#include <cmath>

namespace wren {

std::string GeneratedTable::fileName() const {
    return "Mst" + record + "Config.json";
}

std::string GeneratedTable::text() const {
    std::string text = "[";
    // A size of 1 means only the bracket is there, so the first row gets no comma.
    for (const Json& row : rows) text += (text.size() == 1 ? "\n" : ",\n") + row.dump();
    return text + "\n]\n";
}

GeneratedTables generateTables() {
    GeneratedTables tables;
    for (auto add : {addItemTable, addHeroTables, addCompanionTables, addMapTables, addRoleTables, addEquipTables})
        add(tables);
    return tables;
}

Json::Array steps(int first, int last, const std::function<Json::Object(int id)>& columns) {
    Json::Array rows;
    for (int id = first; id <= last; ++id) rows.push_back(Json::Object{{"id", id}} + columns(id));
    return rows;
}

void appendNumbered(Json::Array& rows, const Json::Object& columns) {
    // The size is read before the push, so ids start at 1.
    rows.push_back(Json::Object{{"id", static_cast<int>(rows.size()) + 1}} + columns);
}

Json::Object operator+(Json::Object left, const Json::Object& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

double tidy(double value) {
    // The trip through decimal text does the rounding: 1234567 becomes 1.23e+06, then 1230000.
    return std::round(std::stod(fmt::format("{:.2e}", value)));
}

std::int64_t tidyInteger(double value) {
    return static_cast<std::int64_t>(tidy(value));
}

}  // namespace wren
