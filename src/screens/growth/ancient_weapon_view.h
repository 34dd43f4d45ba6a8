// The ancient weapon screen. The weapons are handed out on the hero screen.
#pragma once

#include "screens/growth/companion_view.h"

namespace wren {

class UIAncientWeaponView : public CompanionView {
public:
    explicit UIAncientWeaponView(Node& node);

    void onRefresh() override;

private:
    void initList() override;
};

}  // namespace wren
