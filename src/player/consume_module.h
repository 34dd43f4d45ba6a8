// Charges costs to the live player: all of a list or none of it. It raises no toast.
#pragma once

#include "core/records.h"

namespace wren::ConsumeModule {

// Whether every cost can be paid. Those in the same item are added up.
bool preConsume(const DropList& costs);
[[nodiscard]] bool doConsume(const DropList& costs);
[[nodiscard]] bool consumeOne(int type, int id, const BigInt& count);

}  // namespace wren::ConsumeModule
