// The puff that is left where something has died.
#pragma once

#include "battle/battle_element.h"
#include "core/interval_timer.h"

namespace wren {

class DeathEffect : public BattleElement {
public:
    DeathEffect(Node& parent, Vec3 bornPos);

    void onUpdate(float delta) override;

private:
    IntervalTimer lifeTimer{0.3F};
};

}  // namespace wren
