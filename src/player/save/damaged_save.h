// A save whose content makes no sense, as opposed to one that could not be fetched. The text says what is wrong.
#pragma once

#include <stdexcept>

namespace wren {

struct DamagedSave : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace wren
