// Pays rewards to the live player. Every gain of the game passes through here.
#pragma once

#include "core/records.h"

namespace wren::DropModule {

// Replaces each random group by the alternative that a roll picks, if it picks one.
DropList preDrop(const DropList& rewards);
// The map, if there is one, adds up the items that were paid.
void doDrop(const DropList& rewards, OrderedMap<int, BigInt>* finalDropArray = nullptr, bool skipTips = false);
void dropOne(int type, int id, const BigInt& count);

}  // namespace wren::DropModule
