// Gives its node the part of a list's view that the cells leave free, and shows its children only if they fit there.
#pragma once

#include "engine/graphic.h"

namespace wren {

// It shows nothing while the list is empty, which is the turn of an EmptyListNote.
class SpareRoom : public Arranger {
public:
    using Arranger::Arranger;

    void arrange() override;
};

}  // namespace wren
