// The driver's language: one command a line, one JSON object in reply.
#pragma once

#include "driver/driver.h"

namespace wren {

// {"ok":true,...} or {"ok":false,"error":"..."}.
Json runCommand(Driver& driver, std::string_view line);

}  // namespace wren
