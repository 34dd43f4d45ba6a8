// The save's compact texts: decimal numbers joined by underscores. Reading a faulty one throws DamagedSave.
#pragma once

#include <string>
#include <string_view>

#include "player/player_records.h"

namespace wren {

std::string pack(const BigInt& number);
std::string pack(const PlyItem& item);
// All but the advance words, which have a text of their own.
std::string pack(const PlyEquip& equip);
std::string pack(const std::vector<IdValuePairLong>& advanceWords);

void unpack(std::string_view text, BigInt& number);
void unpack(std::string_view text, PlyItem& item);
void unpack(std::string_view text, PlyEquip& equip);
void unpack(std::string_view text, std::vector<IdValuePairLong>& advanceWords);

}  // namespace wren
