// One role talent as all three of its screens show it: its name on the plaque of its quality.
#pragma once

#include "ui/ui_util.h"

namespace wren {

// A talent without a row gives false, and leaves the widgets as they were.
bool showRoleTalent(int id, Image& quality, Text& name);

// The plaque with the description under it.
struct RoleTalentCard {
    // The three widgets' paths are their names after the prefix.
    RoleTalentCard(const WidgetFinder& view, const std::string& prefix)
        : Quality(view.image(prefix + "Quality")), Name(view.text(prefix + "Name")), Desc(view.text(prefix + "Desc")) {}

    bool show(int id) const;
    void clear() const;

    Image& Quality;
    Text& Name;
    Text& Desc;
};

}  // namespace wren
