// Every view class that a row of the UI configuration may name.
#pragma once

#include "ui/view_table.h"

namespace wren {

ViewTable viewClasses();

}  // namespace wren
